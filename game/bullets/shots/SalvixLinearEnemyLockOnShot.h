#pragma once

#include <memory>

#include "game/bullets/shots/SalvixLinearEnemyShot.h"

// The enemy stream aimed at a player unit before every bullet (m_aiming);
// with no unit it flies at 90 and the burst stops holding its pattern busy.
class SalvixLinearEnemyLockOnShot : public SalvixLinearEnemyShot {
  public:
    TYPE_FIND_PLAYER typeFindPlayer = TYPE_FIND_PLAYER::NEAREST;
    std::shared_ptr<IFindPlayer> findPlayer;
    bool m_aiming = false;

    void Init(IObject* unit, int index) override;
    void Shoot() override;

  protected:
    void AimTarget() override;
};
