#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/core/SingletonDontDestroy.h"

class SalvixBullet;

// Releases bullets to their pool once their lifetime of scaled game time has
// passed. A lifetime belongs to one life of a bullet: when a hit or the
// bounds end that life first, or the bullet is handed out again, the due
// release is dropped. A time scale of 0 holds every lifetime. Kept in a
// heap ordered by due time; no allocation once warm.
class BulletAutoRelease : public SingletonDontDestroy<BulletAutoRelease> {
  public:
    // Releases bullet after seconds (0: at the next check) unless its life ends first.
    void ReleaseAfter(SalvixBullet* bullet, float seconds);
    // Releases every due bullet (run each frame).
    void Tick();
    std::size_t PendingCount() const { return m_heap.size(); }

  protected:
    void Update() override { Tick(); }

  private:
    struct Entry {
        double due = 0.0;
        engine::Ref<SalvixBullet> bullet;
        std::uint32_t life = 0;
    };
    std::vector<Entry> m_heap;
};
