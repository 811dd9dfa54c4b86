/*
 * Flies as a player bullet until its delay has passed, then sets its heading once toward a random
 * opponent. OnEnable clears the aimed flag and Init binds the finder, both of which UpdateDragon
 * relies on.
 */
#include "game/bullets/shots/SalvixBulletAngelRina.h"

#include "engine/objects/Transform.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IFindEnemy.h"
#include "game/battle/find/FindEnemyFactory.h"
#include "game/bullets/pipeline/SalvixUtil.h"

// Defined here, where IFindEnemy is a complete type, as the unique_ptr needs that to delete it.
SalvixBulletAngelRina::SalvixBulletAngelRina() = default;
SalvixBulletAngelRina::~SalvixBulletAngelRina() = default;

void SalvixBulletAngelRina::Init(engine::GameObject* shooter, std::int32_t side) {
    SalvixBulletPlayer::Init(shooter, side);
    // One finder for the instance, bound to this firing's owner (no allocation per shot).
    if (!findEnemy) findEnemy = FindEnemyFactory::Create(TYPE_FIND_ENEMY::RANDOM);
    findEnemy->Init(playerController.get());
}

void SalvixBulletAngelRina::OnEnable() {
    SalvixBulletPlayer::OnEnable();
    isAimed = false;
}

void SalvixBulletAngelRina::UpdateDragon() {
    SalvixBulletPlayer::UpdateDragon();
    AbsPlayerController* owner = playerController.get();
    if (isAimed || SelfTimeCount() <= timeDelayHoming || !findEnemy || !owner || !owner->Competitor) return;
    IObject* target = findEnemy->Find(*owner->Competitor);
    if (!target || !target->transform()) return;
    const float angle = SalvixUtil::GetAngleFromTwoPosition(
        cachedTransform()->position(), target->transform()->position(), SalvixUtil::AXIS::X_AND_Y);
    SetAngle(angle);
    cachedTransform()->SetEulerAngles({0.0f, 0.0f, angle});
    // Set only after a target was found, so a step without one leaves the bullet free to try
    // again.
    isAimed = true;
}
