#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/bullets/pipeline/IUpdateBullet.h"

// The first pass of every mode: asks each bullet for its homing point (main
// thread, list order), moves every bullet in one parallel job over the live
// list, then, from the last bullet to the first, hands each its new speed
// and angle and calls its per-step hook. Its step columns are kept across
// steps, so a warm pass allocates nothing.
class BulletMoveManager : public IUpdateBullet {
  public:
    void Init() override;
    void Update(BulletList& bullets) override;
    void OnDestroy() override;

    bool isInit() const { return m_isInit; }

  private:
    std::vector<engine::Vector3> m_homingTarget;
    std::vector<std::uint8_t> m_homing;  // the flag before the target query
    std::vector<float> m_speed;
    std::vector<float> m_angle;
    bool m_isInit = false;
};
