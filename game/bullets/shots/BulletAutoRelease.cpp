/*
 * Keeps pending releases in a heap with the earliest due time at the front, so Tick can stop at
 * the first entry that is not yet due.
 */
#include "game/bullets/shots/BulletAutoRelease.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"

namespace {
// The greater-than order turns the standard max-heap into a min-heap; push and pop must both use
// it.
bool Later(const auto& a, const auto& b) {
    return a.due > b.due;
}
}  // namespace

void BulletAutoRelease::ReleaseAfter(SalvixBullet* bullet, float seconds) {
    if (!bullet) return;
    m_heap.push_back({engine::Time::time() + seconds, bullet, bullet->lifeCount()});
    std::push_heap(m_heap.begin(), m_heap.end(), Later<Entry, Entry>);
}

void BulletAutoRelease::Tick() {
    const double now = engine::Time::time();
    while (!m_heap.empty() && m_heap.front().due <= now) {
        std::pop_heap(m_heap.begin(), m_heap.end(), Later<Entry, Entry>);
        Entry e = std::move(m_heap.back());
        m_heap.pop_back();
        SalvixBullet* b = e.bullet.get();
        // A life count other than the one stored by ReleaseAfter marks an entry from an earlier
        // life.
        if (!b || b->lifeCount() != e.life || !b->gameObject() || !b->gameObject()->activeSelf()) continue;
        SalvixObjectPool::Instance()->ReleaseBullet(b, false);
    }
}
