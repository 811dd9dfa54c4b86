/*
 * Runs a bullet's life on scale tweens and fires a nested shot at each Init. OnEnable starts the
 * flight, and SetSacle starts it afresh with a new target scale. The final tween hands the bullet
 * back to the pool, while OnDisable stops the tweens and spawns the hide effect.
 */
#include "game/bullets/shots/SalvixBulletBlackHawk.h"

#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/ShotEffects.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/bullets/shots/NestedShot.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

namespace {
constexpr float kGrowTime = 0.5f;
constexpr float kShrinkDelay = 1.0f;
constexpr float kShrinkTime = 1.0f;
constexpr float kShrinkTo = 0.3f;
}  // namespace

void SalvixBulletBlackHawk::InitFisrt() {
    SalvixBulletPlayer::InitFisrt();
    if (!salvixPlayerLockOn) salvixPlayerLockOn = GetComponent<SalvixBulletPlayerShot>();
}

void SalvixBulletBlackHawk::OnEnable() {
    SalvixBulletPlayer::OnEnable();
    StartFlight();
}

void SalvixBulletBlackHawk::StartFlight() {
    engine::Transform* t = cachedTransform();
    // Both OnEnable and SetSacle come here, so the earlier tweens must go first, or their
    // completion would release the bullet ahead of the new flight.
    engine::Tweens::Kill(t);
    engine::Tweens::Scale(t, scale, kGrowTime);
    engine::Tweens::Scale(t, kShrinkTo, kShrinkTime).SetDelay(kShrinkDelay).OnComplete([this] {
        SalvixObjectPool::Instance()->ReleaseBullet(this, false);
    });
}

void SalvixBulletBlackHawk::SetSacle(float amount) {
    scale = amount;
    StartFlight();
}

void SalvixBulletBlackHawk::Init(engine::GameObject* shooter, std::int32_t side) {
    SalvixBulletPlayer::Init(shooter, side);
    cachedTransform()->SetLocalScale({startScaleValue, startScaleValue, startScaleValue});
    AbsPlayerController* owner = playerController.get();
    if (!salvixPlayerLockOn || !owner) return;
    if (!NestedShot::Bind(salvixPlayerLockOn, owner, 0, nullptr)) return;
    // Set after the bind and before the shot is fired, from the damage held at this Init: 20 gives
    // 10.
    salvixPlayerLockOn->m_Damage = damage * 0.5f;
    NestedShot::Fire(salvixPlayerLockOn, owner);
    salvixPlayerLockOn->SetEnabled(true);
}

void SalvixBulletBlackHawk::OnDisable() {
    engine::Tweens::Kill(cachedTransform());
    SalvixBulletPlayer::OnDisable();
    ShotEffects::Spawn(fxHide, cachedTransform()->position(), engine::Quaternion::identity());
}
