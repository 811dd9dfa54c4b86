#pragma once

#include <memory>
#include <string>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"
#include "game/bullets/shots/SalvixPaintData.h"

// An enemy's text picture: the rows of m_paintDataText fired as lines of
// bullets, the text's last row first, each '*' a bullet whose angle
// follows its column m_betweenAngle apart (columns grow counter-clockwise,
// so a picture fired downwards reads as written).
class SalvixPaintEnemyShot : public SalvixBaseEnemyShot {
  public:
    TYPE_FIND_PLAYER typeFindPlayer = TYPE_FIND_PLAYER::NEAREST;
    IObject* enemyController = nullptr;
    std::shared_ptr<IFindPlayer> findPlayer;
    static constexpr const std::string_view* SPLIT_VAL = SalvixPaintData::SPLIT_VAL;
    std::shared_ptr<const std::string> m_paintDataText;  // none: not set
    float m_paintCenterAngle = 180.0f;
    float m_betweenAngle = 3.0f;
    float m_nextLineDelay = 0.1f;
    bool m_aiming = false;
    bool isUseParentAngle = false;
    float angleAnim = 0.0f;
    float m_delayFirstWave = 0.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    // Parses the picture anew; false (with a warning) when the text is missing or empty.
    bool LoadPaintData();
    const SalvixPaintData& paintData() const { return m_paint; }

  private:
    engine::Routine ShotRoutine();
    SalvixPaintData m_paint;
};
