#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/render/Gradient.h"
#include "game/battle/fx/AutoDestroy.h"

namespace engine {
class LineRenderer;
}

// Fades out and removes a line-drawn effect: opaque for timeOut seconds,
// then its lines' alpha runs linearly from 1 to 0 over timeFade (0: no
// fade, removed at once), then it is removed as typeDestroy says; being
// disabled by anything removes it too. Runs once per activation.
class LightningFade : public engine::Behaviour {
  public:
    float timeOut = 0.5f;
    TYPE_DESTROY typeDestroy = TYPE_DESTROY::DISABLE;
    float timeFade = 0.0f;
    std::vector<engine::LineRenderer*> lineRenderers;

    // The alpha the lines are drawn with now.
    float alpha() const { return m_alpha; }

  protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Remove(); }

  private:
    void SetAlpha(float a);
    void Remove();
    float _countTime = 0.0f;
    float _countFadeTime = 0.0f;
    float m_alpha = 1.0f;
    bool m_removing = false;
};
