#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/bullets/pipeline/IUpdateBullet.h"

// The first pass of every mode: opens the step's packed rows (one visit of
// every bullet), asks each homing bullet for its homing point (main thread,
// list order), moves every bullet in one parallel job over the rows (the
// transform, speed and angle written back there), then, from the last bullet
// to the first, calls the per-step hook of the bullets that have one. The
// rows belong to the manager, so a warm pass allocates nothing.
class BulletMoveManager : public IUpdateBullet {
  public:
    void Init() override;
    void Update(BulletList& bullets) override;
    void OnDestroy() override;

    bool isInit() const { return m_isInit; }

  private:
    bool m_isInit = false;
};
