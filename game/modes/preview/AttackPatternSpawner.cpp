/*
 * Keeps one hero firing at a fixed set of dummies and swaps that hero on request. Start sets the
 * dummies up first and then hands itself to the pass list, whose Init needs the spawner. Each hero
 * change destroys the old unit, builds another through TeamSpawner and starts its attack. Hero and
 * dummies meet through listEnemy, which the unit receives as its targets.
 */
#include "game/modes/preview/AttackPatternSpawner.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "game/battle/AbsAttackPlayerController.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/HeroBaseStat.h"
#include "game/battle/IShootWave.h"
#include "game/battle/PlayerParameter.h"
#include "game/battle/StateParameterPlayer.h"
#include "game/modes/field/TeamSpawner.h"
#include "game/modes/preview/BulletUpdateInAttackPattern.h"
#include "game/ui/GUIManager.h"

AttackPatternSpawner::AttackPatternSpawner() : baseStat(std::make_shared<HeroBaseStat>()) {}

void AttackPatternSpawner::Awake() {
    current_ = this;
    // Ready at creation: the screen may ask for the hero before the first frame.
    baseStat->ClearData();
    baseStat->HP = kHeroHp;
}

void AttackPatternSpawner::Start() {
    if (GUIManager* gui = GUIManager::Peek()) gui->ReloadCamera();
    SpawnEnemy();
    if (updateBullet) {
        updateBullet->spawner = this;
        updateBullet->Init();
    }
}

void AttackPatternSpawner::OnDestroy() {
    // A spawner destroyed after another one has registered must leave that newer entry alone.
    if (current_.get() == this) current_ = nullptr;
}

void AttackPatternSpawner::SpawnEnemy() {
    // The loop writes to front(), which is undefined on an empty vector, so one point is made
    // first.
    if (pathData.pathArray.empty()) pathData.pathArray.emplace_back();
    for (engine::Ref<IObject>& entry : *listEnemy) {
        auto* dummy = dynamic_cast<AbsEnemyController*>(entry.get());
        if (!dummy) continue;
        pathData.pathArray.front() = dummy->transform()->position();
        // No attack of the preview gets through this defence: every hit deals 0.
        dummy->Init(0, pathData, 0.0f, kDummyHp, 0.0f, kDummyDefense, false, kDummyShotDelay, ELEMENT::FIRE);
    }
}

void AttackPatternSpawner::SpawnPlayer() {
    if (player) engine::Object::Destroy(player->gameObject());
    // Cleared before the spawn, so a hero code that yields no unit leaves null here and not the
    // destroyed hero.
    player = nullptr;
    AbsPlayerController* unit = Spawn();
    if (!unit) return;
    player = unit;
    if (unit->playerParameter) {
        unit->playerParameter->controller = unit;
        unit->playerParameter->Init(baseStat, star);
    }
    if (unit->attackController) unit->attackController->Init();
    if (unit->statePlayerParameter) unit->statePlayerParameter->SetIsAttack(true);
    // A missing attack controller, or one of another type, fails the cast and the animation start
    // is skipped.
    if (auto* attack = dynamic_cast<AbsAttackPlayerController*>(unit->attackController))
        attack->StartAttackAnim();
}

AbsPlayerController* AttackPatternSpawner::Spawn() {
    return TeamSpawner::Spawn(hero, {posSpawn.x, posSpawn.y, 0.0f}, engine::Quaternion::identity(), nullptr,
                              listEnemy, 0, false);
}

void AttackPatternSpawner::OnChangeHero() {
    SpawnPlayer();
}
