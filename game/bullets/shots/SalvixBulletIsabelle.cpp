/*
 * Moves a sinking bullet from opponent to opponent. Each overlap report goes through the base
 * strike first, then is counted, and the count decides between homing on a new target and
 * returning to the pool. The finder is created once per instance and bound again to the owner at
 * each firing, while the count restarts at each enable.
 */
#include "game/bullets/shots/SalvixBulletIsabelle.h"

#include "engine/objects/Transform.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IFindEnemy.h"
#include "game/battle/find/FindEnemyFactory.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/bullets/pipeline/SalvixTimer.h"

SalvixBulletIsabelle::SalvixBulletIsabelle() = default;
SalvixBulletIsabelle::~SalvixBulletIsabelle() = default;

void SalvixBulletIsabelle::CreateEnemyFinder() {
    if (!enemyFinder) enemyFinder = FindEnemyFactory::Create(typeFindEnemy);
}

void SalvixBulletIsabelle::OnEnable() {
    SalvixBulletPlayer::OnEnable();
    CreateEnemyFinder();
    jumpedTime = 0;
}

void SalvixBulletIsabelle::Init(engine::GameObject* shooter, std::int32_t side) {
    SalvixBulletPlayer::Init(shooter, side);
    // A pooled bullet serves many units: measure from this firing's owner.
    CreateEnemyFinder();
    enemyFinder->Init(playerController.get());
}

void SalvixBulletIsabelle::UpdateDragon() {
    SalvixBulletPlayer::UpdateDragon();
    engine::Transform* t = cachedTransform();
    // This is a fixed sinking speed added to the base movement, with no build-up: at 9.8 and a
    // 0.02 s step the bullet drops 0.196 units every step.
    t->SetPosition(t->position() -
                   engine::Vector3::up() * (FallingAcceleration * SalvixTimer::Instance()->deltaTime()));
}

void SalvixBulletIsabelle::OnCollider(IObject* unit) {
    SalvixBulletPlayer::OnCollider(unit);
    if (!isActiveAndEnabled()) return;  // released by its strike
    ++jumpedTime;
    // The count is raised before the test, so with maxJumpTime 4 reports 1 to 3 each jump and the
    // fourth releases.
    if (jumpedTime < maxJumpTime)
        JumpToNextTarget();
    else
        SalvixObjectPool::Instance()->ReleaseBullet(this, false);
}

void SalvixBulletIsabelle::JumpToNextTarget() {
    m_homing = true;
    AbsPlayerController* owner = playerController.get();
    IObject* target =
        enemyFinder && owner && owner->Competitor ? enemyFinder->Find(*owner->Competitor) : nullptr;
    SetHommingTarget(target ? target->transform() : nullptr);
}
