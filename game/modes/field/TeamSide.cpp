/*
 * Keeps one side of a battle: its units in line order, the target list built from them and the
 * total health they started with. BuildSide() or BuildTargets() has to run once the units are in
 * lsPlayer, since targets, tally rows and the health share all derive from it. A death then flows
 * through OnUnitDied(), which stamps the tally, plays the effect, removes the unit and brings the
 * next one to the front.
 */
#include "game/modes/field/TeamSide.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Input.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/PoolObjectManager.h"
#include "game/battle/StateParameterPlayer.h"
#include "game/battle/UnitLayers.h"
#include "game/core/DamageInTraining.h"
#include "game/core/SimplePool.h"

// An empty side counts as lost, and null entries count as dead.
bool TeamSide::IsLose() const {
    return std::none_of(lsPlayer.begin(), lsPlayer.end(),
                        [](const AbsPlayerController* u) { return u && u->HpCurrent() > 0.0; });
}

// Measured against the total taken in BuildTargets(), which removals don't lower. With two units
// of 100 and one of them gone, the other at 50 gives 50 / 200 = 0.25.
float TeamSide::PercentHp() {
    hpCurrent = 0.0;
    for (const AbsPlayerController* u : lsPlayer)
        if (u) hpCurrent += std::max(0.0, u->HpCurrent());
    return hpMax > 0.0 ? static_cast<float>(hpCurrent / hpMax) : 0.0f;
}

void TeamSide::StartAttack() {
    for (AbsPlayerController* u : lsPlayer)
        if (u && u->statePlayerParameter) u->statePlayerParameter->SetIsAttack(true);
}

// The list is refilled in place, so holders of the same list see the new targets. Entries of
// lsPlayer must not be null here.
void TeamSide::BuildTargets() {
    lsObject->clear();
    hpMax = 0.0;
    for (AbsPlayerController* u : lsPlayer) {
        lsObject->emplace_back(u);
        hpMax += u->HpMax();
    }
}

// Makes one row per unit in line order. Rows get an id only when withIds is set, which a later
// lookup by id needs.
void TeamSide::BuildSide(std::vector<DamageInTraining>& tallies, bool withIds) {
    BuildTargets();
    tallies.clear();
    for (AbsPlayerController* u : lsPlayer) {
        DamageInTraining& row = tallies.emplace_back();
        row.codeName = u->codeName;
        if (withIds) row.id = u->gameObject()->GetInstanceID();
    }
}

// Leaves both lists before the object is destroyed, so neither keeps a dead unit, and kills its
// tweens so none goes on moving it. A null unit, or one not on this side, gives false.
bool TeamSide::Remove(AbsPlayerController* unit) {
    auto it = std::find(lsPlayer.begin(), lsPlayer.end(), unit);
    if (!unit || unit->IdGroup != side_ || it == lsPlayer.end()) return false;
    lsPlayer.erase(it);
    lsObject->erase(std::remove_if(lsObject->begin(), lsObject->end(),
                                   [unit](const engine::Ref<IObject>& o) { return o.get() == unit; }),
                    lsObject->end());
    engine::Tweens::Kill(unit->gameObject());
    engine::Object::Destroy(unit->gameObject());
    return true;
}

// True only when this death emptied the side; an unknown unit also gives false.
bool TeamSide::OnUnitDied(AbsPlayerController* unit, std::vector<DamageInTraining>& tallies, bool byId,
                          engine::Vector3 front, float frontSeconds, float elapsed) {
    if (!unit || unit->IdGroup != side_ ||
        std::find(lsPlayer.begin(), lsPlayer.end(), unit) == lsPlayer.end())
        return false;
    // The tally is looked up before Die(), because the lookup reads the unit that Die() destroys.
    if (DamageInTraining* row = TallyOf(tallies, *unit, byId)) row->time = elapsed;
    Die(unit);
    if (lsPlayer.empty()) return true;
    // The next in line takes the front, even when it stands there already.
    engine::Tweens::Move(lsPlayer.front()->transform(), front, frontSeconds);
    return false;
}

// The effect is spawned before the removal, while the unit's position can still be read.
bool TeamSide::Die(AbsPlayerController* unit) {
    if (!unit || unit->IdGroup != side_ ||
        std::find(lsPlayer.begin(), lsPlayer.end(), unit) == lsPlayer.end())
        return false;
    if (PoolObjectManager* pool = PoolObjectManager::Peek())
        if (engine::GameObject* fx = pool->FxHeroDie.get())
            SimplePool::Spawn(fx, unit->transform()->position(), engine::Quaternion::identity(), true);
    return Remove(unit);
}

AbsPlayerController* TeamSide::PickAt(engine::Vector3 p, HERO skip) {
    constexpr float kPickDistance = 100.0f;
    // With a zero direction the ray covers no ground, so it tests just the point, whatever the
    // distance.
    engine::Physics2D::RaycastAll({p.x, p.y}, {0.0f, 0.0f}, kPickDistance, UnitLayers::PlayerMask, hits_);
    for (const engine::RaycastHit2D& hit : hits_) {
        auto* u = hit.collider ? hit.collider->GetComponent<AbsPlayerController>() : nullptr;
        if (u && u->IdGroup == side_ && u->codeName != skip) return u;
    }
    return nullptr;
}

// On false, when there is no camera at all, out is left untouched.
bool TeamSide::PointerWorld(engine::Camera* camera, engine::Vector3& out) {
    engine::Camera* cam = camera ? camera : engine::Camera::main();
    if (!cam) return false;
    const engine::Vector2 screen = engine::ui::Input::mousePosition();
    out = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    out.z = 0.0f;
    return true;
}

void TeamSide::DestroyAll() {
    for (AbsPlayerController* u : lsPlayer)
        if (u) {
            engine::Tweens::Kill(u->gameObject());
            engine::Object::Destroy(u->gameObject());
        }
    lsPlayer.clear();
    lsObject->clear();
}

// By code, the first matching row wins, so units sharing a code share that row. The pointer holds
// only until the vector is changed.
DamageInTraining* TeamSide::TallyOf(std::vector<DamageInTraining>& tallies, const AbsPlayerController& unit,
                                    bool byId) {
    const int id = byId ? unit.gameObject()->GetInstanceID() : 0;
    for (DamageInTraining& row : tallies)
        if (byId ? row.id == id : row.codeName == unit.codeName) return &row;
    return nullptr;
}
