#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/core/SingletonDestroy.h"

class LabelCombine;
class TextDamage;

// The battle's pooled effects of the current scene: the templates every
// spawner takes copies from through SimplePool (built from the authored
// assets/effects/PoolObjects.json and kept inactive under this object), and
// the damage numbers. A template the file lacks stays null: nothing spawns.
//
//   SimplePool::Spawn(PoolObjectManager::Instance()->effHitEnemy.get(), at, rotation);
class PoolObjectManager : public SingletonDestroy<PoolObjectManager> {
  public:
    using Prefab = engine::Ref<engine::GameObject>;

    engine::Ref<TextDamage> textDamage;
    Prefab effHitEnemy;
    Prefab effMerge;
    std::vector<Prefab> mergeSpecialFx;  // six merge effects
    Prefab fxSameTier;
    Prefab labelNew;
    Prefab effDieEnemy;
    Prefab FxBossDie;
    Prefab FxHeroDie;
    Prefab infoHero;
    engine::Ref<LabelCombine> labelCombine;
    Prefab fxRush;
    Prefab fxReturn;
    std::vector<Prefab> fxReturnBackround;  // by zone: entry zone - 1
    Prefab fxTut;
    Prefab infoHeroTest;
    Prefab infoEnemyTest;
    engine::Ref<TextDamage> text;  // the damage number spawned last

    // A damage number at the world position showing damage in colour (its own alpha).
    void GetTakeDamage(int damage, engine::Vector3 position, engine::Color color);
    // The same; nothing for a damage of 0 or less.
    void GetCritDamage(int damage, engine::Vector3 position, engine::Color color);
    // An active, unrotated copy of the scene's template `field` at the world
    // position; null when the scene has no effect pool or no such template.
    static engine::GameObject* Spawn(Prefab PoolObjectManager::*field, engine::Vector3 position);
    // The zone's return background (zones count from 1); null outside the list.
    engine::GameObject* ReturnBackground(int zone) const;

  protected:
    // Builds the templates and fills each pool with its authored number of copies.
    void OnCreated() override;

  private:
    engine::GameObject* Make(std::string_view field, std::size_t index = 0);
    std::vector<Prefab> MakeList(std::string_view field);
    engine::Ref<engine::GameObject> holder_;  // inactive parent of the templates
};
