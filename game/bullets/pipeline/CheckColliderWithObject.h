#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/bullets/pipeline/OverlapBox.h"

// The box test of the overlap passes over one step's targets. Each bullet's
// hits come out in ascending target order, either by testing every target
// (all pairs) or through a uniform grid over the targets built once per step
// (the broad phase): both give the same hits. Building allocates only while
// the targets outgrow the room of earlier steps.
class CheckColliderWithObject {
  public:
    // Which search Build prepares.
    enum class Search { Auto, AllPairs, Grid };

    // Takes the step's targets (canCheck 0: the target may not be hit). The
    // arrays must outlive the queries.
    void Build(const OverlapBox* targets, const std::uint8_t* canCheck, std::size_t count, Search search);
    // Calls fn(j) for every target j whose box overlaps the bullet box, in
    // ascending j. Thread-safe between Builds.
    template <typename Fn>
    void ForEachHit(const OverlapBox& bullet, Fn&& fn) const;
    // The same, all pairs whatever Build prepared.
    template <typename Fn>
    void ForEachHitAllPairs(const OverlapBox& bullet, Fn&& fn) const;

    bool usesGrid() const { return m_useGrid; }

  private:
    // Clamped in float first, so far-off values never overflow the int; the
    // cast truncates, which is the floor once the value is positive.
    static int CellOf(float v, float origin, float invCell, int cells) {
        const float c = (v - origin) * invCell;
        if (!(c > 0.0f)) return 0;
        if (c >= static_cast<float>(cells - 1)) return cells - 1;
        return static_cast<int>(c);
    }
    int CellX(float x) const { return CellOf(x, m_minX, m_invCell, m_nx); }
    int CellY(float y) const { return CellOf(y, m_minY, m_invCell, m_ny); }

    const OverlapBox* m_targets = nullptr;
    const std::uint8_t* m_canCheck = nullptr;
    std::size_t m_count = 0;
    bool m_useGrid = false;
    // A target as a cell lists it: its edges and the cell of its lower-left
    // corner (where a pair is counted when the overlap starts there too).
    struct Item {
        float left, right, bottom, top;
        std::uint32_t target;
        std::int32_t cellX, cellY;
    };
    // Grid: cells of m_cell x m_cell from (m_minX, m_minY); m_cellStart[c]..
    // m_cellStart[c + 1] index m_cellItems, the targets touching cell c in
    // ascending order.
    float m_minX = 0.0f, m_minY = 0.0f, m_maxX = 0.0f, m_maxY = 0.0f;
    float m_invCell = 1.0f;
    int m_nx = 0, m_ny = 0;
    std::vector<std::uint32_t> m_cellStart;
    std::vector<Item> m_cellItems;
    std::vector<std::uint32_t> m_cellFill;
};

template <typename Fn>
void CheckColliderWithObject::ForEachHitAllPairs(const OverlapBox& bullet, Fn&& fn) const {
    for (std::size_t j = 0; j < m_count; ++j)
        if (m_canCheck[j] == 1 && BoxesOverlap(bullet, m_targets[j])) fn(j);
}

template <typename Fn>
void CheckColliderWithObject::ForEachHit(const OverlapBox& bullet, Fn&& fn) const {
    if (!m_useGrid) {
        ForEachHitAllPairs(bullet, fn);
        return;
    }
    if (bullet.right() < m_minX || bullet.left() > m_maxX || bullet.top() < m_minY ||
        bullet.bottom() > m_maxY)
        return;
    const int x0 = CellX(bullet.left()), x1 = CellX(bullet.right());
    const int y0 = CellY(bullet.bottom()), y1 = CellY(bullet.top());
    // Few hits per bullet: gather, then order by target index.
    constexpr int kRoom = 32;
    std::uint32_t found[kRoom];
    std::uint32_t* out = found;
    std::uint32_t* const full = found + kRoom;
    const float bl = bullet.left(), br = bullet.right(), bb = bullet.bottom(), bt = bullet.top();
    for (int cy = y0; cy <= y1; ++cy) {
        for (int cx = x0; cx <= x1; ++cx) {
            const std::size_t c = static_cast<std::size_t>(cy) * static_cast<std::size_t>(m_nx) + cx;
            const Item* item = m_cellItems.data() + m_cellStart[c];
            const Item* const last = m_cellItems.data() + m_cellStart[c + 1];
            // A pair counts only in the cell of its overlap's lower-left
            // corner, the larger of the two corner cells in each axis: in
            // the bullet's first column (row) any target counts, further on
            // only one whose corner is in that column (row).
            const bool firstX = cx == x0, firstY = cy == y0;
            for (; item != last; ++item) {
                // BoxesOverlap on the edges kept at Build, tested without
                // branches: half the candidates hit, no predictor guesses that.
                const bool hit = !(item->top < bb) & !(br < item->left) & !(bl > item->right) &
                                 !(bt < item->bottom) & ((item->cellX == cx) | firstX) &
                                 ((item->cellY == cy) | firstY);
                if (out == full) {
                    if (!hit) continue;
                    ForEachHitAllPairs(bullet, fn);  // more pairs than room
                    return;
                }
                *out = item->target;
                out += hit ? 1 : 0;
            }
        }
    }
    const int n = static_cast<int>(out - found);
    for (int a = 1; a < n; ++a)
        for (int b = a; b > 0 && found[b - 1] > found[b]; --b) std::swap(found[b - 1], found[b]);
    for (int a = 0; a < n; ++a) fn(static_cast<std::size_t>(found[a]));
}
