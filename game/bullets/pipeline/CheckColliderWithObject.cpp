#include "game/bullets/pipeline/CheckColliderWithObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Below this many targets testing all of them costs less than the grid.
constexpr std::size_t kGridFrom = 24;
constexpr int kMaxCellsPerAxis = 256;
// Items past the last, so four at a time may read beyond a run.
constexpr std::size_t kPad = 3;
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
        if (!t.finite()) continue;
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
    // Each checkable target's cells, found once for the count and the fill.
    m_spans.resize(count);
    for (std::size_t j = 0; j < count; ++j) {
        const OverlapBox& t = targets[j];
        Span& span = m_spans[j];
        if (canCheck[j] != 1 || !t.finite()) {
            span = {0, -1, 0, -1};
            continue;
        }
        span = {CellX(t.left()), CellX(t.right()), CellY(t.bottom()), CellY(t.top())};
        for (int cy = span.y0; cy <= span.y1; ++cy) {
            std::uint32_t* row = m_cellStart.data() + static_cast<std::size_t>(cy) * m_nx + 1;
            for (int cx = span.x0; cx <= span.x1; ++cx) ++row[cx];
        }
    }
    for (std::size_t c = 0; c < cells; ++c) m_cellStart[c + 1] += m_cellStart[c];
    const std::size_t items = m_cellStart[cells];
    // The fill below writes every item; the padding never hits (and is
    // masked off anyway).
    for (auto* column : {&m_left, &m_right, &m_bottom, &m_top}) column->resize(items + kPad);
    m_item.resize(items + kPad);
    m_corner.resize(items + kPad);
    const float far = std::numeric_limits<float>::infinity();
    for (std::size_t k = items; k < items + kPad; ++k) {
        m_left[k] = m_bottom[k] = far, m_right[k] = m_top[k] = -far;
        m_item[k] = m_corner[k] = 0;
    }
    // Fill in ascending target order, using the next free place of each cell.
    std::vector<std::uint32_t>& next = m_cellFill;
    next.assign(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t j = 0; j < count; ++j) {
        const Span& span = m_spans[j];
        if (span.x1 < span.x0) continue;
        const OverlapBox& t = targets[j];
        const float left = t.left(), right = t.right(), bottom = t.bottom(), top = t.top();
        for (int cy = span.y0; cy <= span.y1; ++cy) {
            std::uint32_t* row = next.data() + static_cast<std::size_t>(cy) * m_nx;
            for (int cx = span.x0; cx <= span.x1; ++cx) {
                const std::uint32_t k = row[cx]++;
                m_left[k] = left, m_right[k] = right, m_bottom[k] = bottom, m_top[k] = top;
                m_item[k] = static_cast<std::uint32_t>(j);
                m_corner[k] = static_cast<std::uint32_t>((cx == span.x0 ? 1 : 0) | (cy == span.y0 ? 2 : 0));
            }
        }
    }
}

std::size_t CheckColliderWithObject::Gather(const OverlapBox& bullet, std::uint32_t* out) const {
    const int x0 = CellX(bullet.left()), x1 = CellX(bullet.right());
    const int y0 = CellY(bullet.bottom()), y1 = CellY(bullet.top());
    const float bl = bullet.left(), br = bullet.right(), bb = bullet.bottom(), bt = bullet.top();
    const float* const left = m_left.data();
    const float* const right = m_right.data();
    const float* const bottom = m_bottom.data();
    const float* const top = m_top.data();
    const std::uint32_t* const item = m_item.data();
    const std::uint32_t* const corner = m_corner.data();
    std::uint32_t* o = out;
    std::uint32_t* const full = out + kRoom;
    // The sort below reads four entries whatever the count: those past the
    // hits hold the largest index.
    for (std::size_t a = 0; a < 4; ++a) out[a] = UINT32_MAX;
    for (int cy = y0; cy <= y1; ++cy) {
        // The row's cells x0..x1 are one run. A pair counts in the first
        // column (row) of the bullet's whatever the target's corner, further
        // on only in the column (row) of the target's corner.
        const std::size_t row = static_cast<std::size_t>(cy) * static_cast<std::size_t>(m_nx);
        std::size_t k = m_cellStart[row + x0];
        const std::size_t firstEnd = m_cellStart[row + x0 + 1], end = m_cellStart[row + x1 + 1];
        const unsigned yFirst = cy == y0 ? 2u : 0u;
        // Tested without branches: half the candidates hit, no predictor
        // guesses that.
        auto hit = [&](std::size_t c) {
            const unsigned counts = corner[c] | yFirst | (c < firstEnd ? 1u : 0u);
            return !(top[c] < bb) & !(br < left[c]) & !(bl > right[c]) & !(bt < bottom[c]) & (counts == 3u);
        };
#if defined(__SSE2__)
        // Four candidates at a time while the room holds a whole run.
        if (end - k + kPad <= static_cast<std::size_t>(full - o)) {
            const __m128 vbl = _mm_set1_ps(bl), vbr = _mm_set1_ps(br), vbb = _mm_set1_ps(bb),
                         vbt = _mm_set1_ps(bt);
            const __m128i vEnd = _mm_set1_epi32(static_cast<int>(end));
            const __m128i vFirstEnd = _mm_set1_epi32(static_cast<int>(firstEnd));
            const __m128i vY = _mm_set1_epi32(static_cast<int>(yFirst)), vOne = _mm_set1_epi32(1),
                          vBoth = _mm_set1_epi32(3);
            for (; k < end; k += 4) {
                const __m128i idx =
                    _mm_add_epi32(_mm_set1_epi32(static_cast<int>(k)), _mm_setr_epi32(0, 1, 2, 3));
                // !(a < b) as the scalar test writes it, so NaN edges behave alike.
                __m128 m = _mm_cmpnlt_ps(_mm_loadu_ps(top + k), vbb);
                m = _mm_and_ps(m, _mm_cmpnlt_ps(vbr, _mm_loadu_ps(left + k)));
                m = _mm_and_ps(m, _mm_cmpnlt_ps(_mm_loadu_ps(right + k), vbl));
                m = _mm_and_ps(m, _mm_cmpnlt_ps(vbt, _mm_loadu_ps(bottom + k)));
                __m128i counts =
                    _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(corner + k)), vY);
                counts = _mm_or_si128(counts, _mm_and_si128(_mm_cmplt_epi32(idx, vFirstEnd), vOne));
                const __m128i keep =
                    _mm_and_si128(_mm_cmpeq_epi32(counts, vBoth), _mm_cmplt_epi32(idx, vEnd));
                m = _mm_and_ps(m, _mm_castsi128_ps(keep));
                const int bits = _mm_movemask_ps(m);
                o[0] = item[k];
                o += bits & 1;
                o[0] = item[k + 1];
                o += (bits >> 1) & 1;
                o[0] = item[k + 2];
                o += (bits >> 2) & 1;
                o[0] = item[k + 3];
                o += (bits >> 3) & 1;
            }
            continue;
        }
#else
        if (end - k <= static_cast<std::size_t>(full - o)) {
            for (; k < end; ++k) {
                *o = item[k];
                o += hit(k) ? 1 : 0;
            }
            continue;
        }
#endif
        for (; k < end; ++k) {
            if (!hit(k)) continue;
            if (o == full) return kRoom + 1;  // more pairs than room
            *o++ = item[k];
        }
    }
    const std::size_t n = static_cast<std::size_t>(o - out);
    if (n <= 4) {
        // Four or fewer (nearly every bullet): a sorting network of min and
        // max over the hits padded with the largest index, without a branch
        // on the count (the four-wide test may have left a candidate just
        // past the hits).
        if (n < 4) out[n] = UINT32_MAX;
        std::uint32_t v[4] = {out[0], out[1], out[2], out[3]};
        auto order = [&](int a, int b) {
            const std::uint32_t lo = std::min(v[a], v[b]), hi = std::max(v[a], v[b]);
            v[a] = lo, v[b] = hi;
        };
        order(0, 1), order(2, 3), order(0, 2), order(1, 3), order(1, 2);
        for (std::size_t a = 0; a < 4; ++a) out[a] = v[a];
        return n;
    }
    for (std::size_t a = 1; a < n; ++a)
        for (std::size_t b = a; b > 0 && out[b - 1] > out[b]; --b) std::swap(out[b - 1], out[b]);
    return n;
}
