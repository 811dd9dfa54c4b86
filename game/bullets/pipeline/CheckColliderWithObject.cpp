#include "game/bullets/pipeline/CheckColliderWithObject.h"

#include <algorithm>
#include <cmath>

namespace {
// Below this many targets testing all of them costs less than the grid.
constexpr std::size_t kGridFrom = 24;
constexpr int kMaxCellsPerAxis = 256;
}  // namespace

void CheckColliderWithObject::Build(const OverlapBox* targets, const std::uint8_t* canCheck,
                                    std::size_t count, Search search) {
    m_targets = targets;
    m_canCheck = canCheck;
    m_count = count;
    m_useGrid = search == Search::Grid || (search == Search::Auto && count >= kGridFrom);
    if (!m_useGrid) return;

    // Extent of the checkable targets and their mean size.
    bool any = false;
    double sumExtent = 0.0;
    std::size_t live = 0;
    for (std::size_t j = 0; j < count; ++j) {
        if (canCheck[j] != 1) continue;
        const OverlapBox& t = targets[j];
        if (!std::isfinite(t.cx) || !std::isfinite(t.cy) || !std::isfinite(t.hx) || !std::isfinite(t.hy))
            continue;
        if (!any) {
            m_minX = t.left(), m_maxX = t.right(), m_minY = t.bottom(), m_maxY = t.top();
            any = true;
        } else {
            m_minX = std::min(m_minX, t.left()), m_maxX = std::max(m_maxX, t.right());
            m_minY = std::min(m_minY, t.bottom()), m_maxY = std::max(m_maxY, t.top());
        }
        sumExtent += 2.0 * std::max(std::fabs(t.hx), std::fabs(t.hy));
        ++live;
    }
    if (!any) {
        // Nothing to hit: one empty cell far away.
        m_minX = m_minY = 1.0f, m_maxX = m_maxY = -1.0f;
        m_nx = m_ny = 1;
        m_invCell = 1.0f;
        m_cellStart.assign(2, 0);
        return;
    }
    const float w = std::max(m_maxX - m_minX, 1e-3f), h = std::max(m_maxY - m_minY, 1e-3f);
    // About one target per cell, and cells no smaller than a mean target.
    float cell = std::max(static_cast<float>(sumExtent / static_cast<double>(live)),
                          std::sqrt(w * h / static_cast<float>(live)));
    cell = std::max({cell, w / kMaxCellsPerAxis, h / kMaxCellsPerAxis, 1e-3f});
    m_invCell = 1.0f / cell;
    m_nx = std::clamp(static_cast<int>(w * m_invCell) + 1, 1, kMaxCellsPerAxis);
    m_ny = std::clamp(static_cast<int>(h * m_invCell) + 1, 1, kMaxCellsPerAxis);

    const std::size_t cells = static_cast<std::size_t>(m_nx) * static_cast<std::size_t>(m_ny);
    m_cellStart.assign(cells + 1, 0);
    auto forCells = [&](const OverlapBox& t, auto&& fn) {
        const int x0 = CellX(t.left()), x1 = CellX(t.right()), y0 = CellY(t.bottom()), y1 = CellY(t.top());
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                fn(static_cast<std::size_t>(cy) * static_cast<std::size_t>(m_nx) + cx);
    };
    auto checkable = [&](std::size_t j) {
        const OverlapBox& t = targets[j];
        return canCheck[j] == 1 && std::isfinite(t.cx) && std::isfinite(t.cy) && std::isfinite(t.hx) &&
               std::isfinite(t.hy);
    };
    for (std::size_t j = 0; j < count; ++j)
        if (checkable(j)) forCells(targets[j], [&](std::size_t c) { ++m_cellStart[c + 1]; });
    for (std::size_t c = 0; c < cells; ++c) m_cellStart[c + 1] += m_cellStart[c];
    m_cellItems.resize(m_cellStart[cells]);
    // Fill in ascending target order, using the next free place of each cell.
    std::vector<std::uint32_t>& next = m_cellFill;
    next.assign(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t j = 0; j < count; ++j) {
        if (!checkable(j)) continue;
        const OverlapBox& t = targets[j];
        const Item item{t.left(),        t.right(),        t.bottom(), t.top(), static_cast<std::uint32_t>(j),
                        CellX(t.left()), CellY(t.bottom())};
        forCells(t, [&](std::size_t c) { m_cellItems[next[c]++] = item; });
    }
}
