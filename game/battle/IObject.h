#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/battle/IHealth.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Transform;
}  // namespace engine

class IObject;

// A list of battle units as spawners keep them; entries read as null once
// their object is destroyed.
using IObjectList = std::vector<engine::Ref<IObject>>;

// Base of every fighting unit on a battlefield (player units, enemies, the
// training opponent). Everything that hurts, tallies or aims at units reads
// them through this class only.
//
// A unit lives many lives: the one-time set-up runs once per object
// (isInitFirst), the per-life set-up on every spawn (isInit). It is killed
// only by bringing its hit points to 0; its state machine runs the death.
class IObject : public engine::Behaviour, public IHealth {
  public:
    // The one-time set-up of this object has run.
    bool isInitFirst = false;
    // Set up for its current life; while false the unit neither steps its
    // state machine nor takes damage.
    bool isInit = false;
    // The HERO code of a player or training unit, the enemy id of an enemy.
    int id = 0;

    // The side: 0 the player's squad, 1 enemies and the training opponent.
    // Spawners set it before the one-time set-up.
    int IdGroup = 0;
    // While true the damage entry ignores every hit; cleared at every set-up.
    bool InterruptTakeDamage = false;
    // The opposing units a player unit's shots, finders and homing search.
    // The spawner owns the list and shares it; enemies leave it empty.
    std::shared_ptr<IObjectList> Competitor;
    // The unit's own object, transform and hit box, cached at one-time set-up.
    engine::GameObject* mGameObj = nullptr;
    engine::Transform* mTrans = nullptr;
    engine::BoxCollider2D* mBoxs = nullptr;

    int ID() const { return id; }
    // True when Competitor is unset or holds no entry.
    bool HasNoCompetitor() const { return !Competitor || Competitor->empty(); }

    virtual double HpCurrent() const = 0;
    virtual double HpMax() const = 0;
    // The attack value: a player unit's ATK, an enemy's damage.
    virtual float DPS() const = 0;
    // Current hit points <= 0.
    virtual bool IsDie() const = 0;
    // The attack flag of the unit's state parameters.
    virtual bool IsAttack() const = 0;
    // Current hit points to 0; the state machine runs the death on its next step.
    virtual void AutoDie() = 0;
    // The damage entry; the base ignores the hit.
    void HP(float atk, ELEMENT elementAttack, float extraDmg, bool isArmorNegation, float critDmg,
            HERO heroShoot, int id) override;

  protected:
    IObject() = default;
};
