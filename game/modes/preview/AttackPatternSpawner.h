#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/battle/IObject.h"
#include "game/config/PathData.h"
#include "game/config/enums/HERO.h"

class AbsPlayerController;
class BulletUpdateInAttackPattern;
class HeroBaseStat;

// The attack-pattern preview's field: one hero of a chosen code and star
// stands at posSpawn and fires its shot waves at a row of dummies that
// neither move, shoot nor take damage, its bullets run by the preview's own
// pass list. The hero appears only through OnChangeHero.
class AttackPatternSpawner : public engine::Behaviour {
  public:
    static constexpr float kDummyHp = 1000.0f;
    static constexpr float kDummyDefense = 1e9f;
    static constexpr float kDummyShotDelay = 99999.0f;
    static constexpr float kHeroHp = 1000.0f;

    // The dummies' path: its first point becomes each dummy's place.
    PathData pathData;
    // The dummies on the field; one list for the spawner's life (the passes hold it).
    std::shared_ptr<IObjectList> listEnemy = std::make_shared<IObjectList>();
    BulletUpdateInAttackPattern* updateBullet = nullptr;
    engine::Vector2 posSpawn{-5.0f, 0.0f};
    std::shared_ptr<HeroBaseStat> baseStat;
    engine::Ref<AbsPlayerController> player;
    HERO hero = HERO::AGENT_K;
    int star = 4;

    AttackPatternSpawner();

    // The scene's spawner, or null.
    static AttackPatternSpawner* Peek() { return current_.get(); }

    // Every dummy of listEnemy set up in place: no motion, no shots, no damage taken.
    void SpawnEnemy();
    // Replaces the hero on the field with one of hero at star, attacking.
    void SpawnPlayer();
    // A new unit of hero at posSpawn, standing, with no manager, aiming at listEnemy.
    AbsPlayerController* Spawn();
    // After hero or star changed: the hero is put on the field again.
    void OnChangeHero();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static inline engine::Ref<AttackPatternSpawner> current_;
};
