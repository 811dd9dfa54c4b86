/*
 * Draws a beam from the muzzle to the current target and places damage bullets on that target.
 * Update does the search: it refreshes _target when the old one is gone or dead, while Shoot only
 * reads it and fires nothing as long as it is unset. _isAttacking switches Update on, and
 * _isChangeTarget remembers that the beam has been faded out between targets. Init must come
 * first, as it builds the finder and the line.
 */
#include "game/bullets/shots/SalvixMonkShot.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/AbsPlayerMusicController.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/shots/LaserBeam.h"

namespace {
constexpr float kRed = 1.0f, kGreen = 0.27f, kBlue = 0.0f;
}

void SalvixMonkShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
    InitAlgorithmFindEnemy();
    if (!lineRender) {
        lineRender = LaserBeam::MakeLine(*gameObject(), "MonkBeam", kRed, kGreen, kBlue);
        SetAlpha(0.0f);
        lineRender->gameObject()->SetActive(false);
    }
}

void SalvixMonkShot::InitAlgorithmFindEnemy() {
    if (playerController)
        MakeFinder(findEnemy, typeFindEnemy);
    else
        findEnemy.reset();
}

void SalvixMonkShot::SetAlpha(float alpha) {
    if (!lineRender) return;
    lineRender->SetStartColor({kRed, kGreen, kBlue, alpha});
    lineRender->SetEndColor({kRed, kGreen, kBlue, alpha});
}

// The start colour is enough, as SetAlpha writes the same alpha to both ends.
float SalvixMonkShot::BeamAlpha() const {
    return lineRender ? lineRender->startColor().a : 0.0f;
}

void SalvixMonkShot::Fade(float from, float to) {
    engine::Tweens::Kill(this);  // one fade at a time: a new one takes over
    engine::Tweens::Float(from, to, kFadeTime, [this](float a) { SetAlpha(a); }).SetTarget(this);
}

// Given the muzzle position as end, both points coincide and the line has no length.
void SalvixMonkShot::PlaceBeam(engine::Vector3 end) {
    if (!lineRender) return;
    lineRender->SetPositionCount(2);
    lineRender->SetPosition(0, MuzzlePosition());
    lineRender->SetPosition(1, end);
}

void SalvixMonkShot::ActiveLaser() {
    _isAttacking = true;
    Fade(0.0f, 1.0f);
    if (lineRender) {
        // Placed before the object is switched on, so the line does not appear with the end points
        // of its last use.
        PlaceBeam(MuzzlePosition());
        lineRender->gameObject()->SetActive(true);
    }
    if (m_music) m_music->PlayLoop();
}

void SalvixMonkShot::DisableLaser() {
    Fade(1.0f, 0.0f);
    _isAttacking = false;
    if (lineRender) {
        PlaceBeam(MuzzlePosition());
        lineRender->gameObject()->SetActive(false);
    }
    if (m_music) m_music->StopPlay();
}

void SalvixMonkShot::Update() {
    if (!_isAttacking || !Bound()) return;
    IObject* target = _target.get();
    if (target && !target->IsDie() && target->transform()) {
        // Fades in once after a gap; without the flag every frame would restart the fade from 0.
        if (_isChangeTarget) {
            Fade(0.0f, 1.0f);
            _isChangeTarget = false;
        }
        PlaceBeam(target->transform()->position());
        return;
    }
    // Between targets: the beam collapses onto the shot, fades out once and
    // looks again every frame.
    PlaceBeam(MuzzlePosition());
    // A target found here is drawn from the next Update on, as this frame has already collapsed
    // the beam.
    _target = FindTarget(findEnemy.get());
    if (!_isChangeTarget) {
        engine::Tweens::Complete(this);
        Fade(1.0f, 0.0f);
    }
    _isChangeTarget = true;
}

void SalvixMonkShot::Shoot() {
    _isAttacking = true;
    IObject* target = _target.get();
    if (!Bound() || !target || !target->transform()) return;
    SalvixBullet* b = GetBullet(target->transform()->position(), ShotRotation(), false);
    if (!b) return;
    b->damage = m_Damage;
    ShotBullet(b, 0.0f, 0.0f, false, 100.0f, nullptr, 0.0f, false, 0.0f, 0.0f, 0.0f);
    AutoReleaseBullet(b);
}
