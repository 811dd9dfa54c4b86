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

    // Room of Gather; a bullet with more hits goes through all pairs.
    static constexpr std::size_t kRoom = 32;
    // False when the bullet box can hit nothing (not finite, or off the
    // grid's targets); true says only that it may. Branch-free, so a pass
    // can sort its bullets out before querying any.
    bool MayHit(const OverlapBox& bullet) const {
        const bool finite = bullet.finite(), reaches = m_useGrid ? OnGrid(bullet) : m_count > 0;
        return finite & reaches;
    }
    // Grid only: writes the targets the bullet box overlaps to out (room for
    // kRoom) in ascending order and returns their count, or kRoom + 1 when
    // there are more (then nothing in out counts).
    std::size_t Gather(const OverlapBox& bullet, std::uint32_t* out) const;

  private:
    // Whether the box reaches the extent of the grid's targets.
    bool OnGrid(const OverlapBox& b) const {
        const float left = b.left(), right = b.right(), bottom = b.bottom(), top = b.top();
        return !(right < m_minX) & !(left > m_maxX) & !(top < m_minY) & !(bottom > m_maxY);
    }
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
    // Grid: cells of m_cell x m_cell from (m_minX, m_minY), row by row;
    // m_cellStart[c]..m_cellStart[c + 1] index the items of cell c, the
    // targets touching it, so the cells of one row in a bullet's columns are
    // one run of items. Items in columns: the target's edges, its index and
    // whether the cell holds its lower-left corner in x (bit 0) and y (bit 1):
    // a pair counts only in the cell of its overlap's lower-left corner.
    float m_minX = 0.0f, m_minY = 0.0f, m_maxX = 0.0f, m_maxY = 0.0f;
    float m_invCell = 1.0f;
    int m_nx = 0, m_ny = 0;
    std::vector<std::uint32_t> m_cellStart;
    std::vector<float> m_left, m_right, m_bottom, m_top;
    std::vector<std::uint32_t> m_item;
    std::vector<std::uint32_t> m_corner;
    std::vector<std::uint32_t> m_cellFill;
    // Build's cells of each target (x1 < x0: not on the grid).
    struct Span {
        int x0, x1, y0, y1;
    };
    std::vector<Span> m_spans;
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
    if (!OnGrid(bullet)) return;
    std::uint32_t found[kRoom];
    const std::size_t n = Gather(bullet, found);
    if (n > kRoom) {
        ForEachHitAllPairs(bullet, fn);
        return;
    }
    for (std::size_t a = 0; a < n; ++a) fn(static_cast<std::size_t>(found[a]));
}
