/*
 * Update runs two counters in turn, _countTime past timeOut and then _countFadeTime past timeFade,
 * and OnEnable resets both for reuse.
 */
#include "game/battle/fx/LightningFade.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"

void LightningFade::OnEnable() {
    _countTime = 0.0f;
    _countFadeTime = 0.0f;
    if (timeFade != 0.0f) SetAlpha(1.0f);
}

void LightningFade::SetAlpha(float a) {
    m_alpha = a;
    for (engine::LineRenderer* line : lineRenderers) {
        if (!line) continue;
        engine::Gradient g;
        // The colour keys are kept; equal alpha keys at both ends make the whole line evenly
        // transparent.
        g.SetKeys(line->colorGradient().colorKeys(), {{a, 0.0f}, {a, 1.0f}});
        line->SetColorGradient(std::move(g));
    }
}

void LightningFade::Update() {
    const float dt = engine::Time::deltaTime();
    if (_countTime <= timeOut) {
        _countTime += dt;
        return;
    }
    if (timeFade == 0.0f) {
        Remove();
        return;
    }
    _countFadeTime += dt;
    // With timeFade 0.5, a count of 0.2 gives alpha 0.6; the clamp catches the last frame, which
    // overshoots.
    SetAlpha(std::max(0.0f, 1.0f - _countFadeTime / timeFade));
    if (_countFadeTime > timeFade) Remove();
}

void LightningFade::Remove() {
    // Removing disables this component, which removes again: once is enough.
    if (m_removing) return;
    m_removing = true;
    AutoDestroy::RemoveObject(gameObject(), typeDestroy);
    m_removing = false;
}
