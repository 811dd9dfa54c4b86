#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/bullets/pipeline/IUpdateBullet.h"
#include "game/bullets/pipeline/SlotChunks.h"

// The first pass of every mode: opens the step's packed rows and moves every
// bullet that does not home in one parallel visit (the transform, speed and
// angle written back there), asks each homing bullet for its homing point
// (main thread, list order) and moves those, then, from the last bullet to
// the first, calls the per-step hook of the bullets that have one. The rows
// and slot lists are kept, so a warm pass allocates nothing.
class BulletMoveManager : public IUpdateBullet {
  public:
    void Init() override;
    void Update(BulletList& bullets) override;
    void OnDestroy() override;

    bool isInit() const { return m_isInit; }

  private:
    bool m_isInit = false;
    // Per chunk of slots: the homing bullets and those with a hook.
    static constexpr std::size_t kHoming = 0, kHooks = 1;
    SlotChunks m_chunks{512, 2};  // 512 slots a chunk
};
