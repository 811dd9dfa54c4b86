#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "game/battle/IObject.h"
#include "game/battle/IPlayerManager.h"
#include "game/config/enums/HERO.h"

namespace engine {
class Camera;
}
class AbsPlayerController;
struct DamageInTraining;

// One side of a duel of heroes (a training team, the element team): its
// living heroes in order, the same units as the target list the other side
// shares, the side's hit points and its fight tallies. Side 0 stands on the
// left, side 1 on the right. Units belong to the scene: a removed unit is
// destroyed.
class TeamSide : public IPlayerManager {
  public:
    PlayerList lsPlayer;  // the living heroes, in team order
    PlayerList lsNormal;  // always empty: a duel has no novices
    // Every unit of the other side aims at this very list; refilled in place.
    std::shared_ptr<IObjectList> lsObject = std::make_shared<IObjectList>();
    double hpMax = 0.0;
    double hpCurrent = 0.0;

    explicit TeamSide(int side) : side_(side) {}

    int GetIdGroup() const { return side_; }
    const PlayerList& GetPlayerNormal() const override { return lsNormal; }
    const PlayerList& GetPlayerElite() const override { return lsPlayer; }
    // No unit with hit points left (also for an empty side).
    bool IsLose() const override;
    // Summed current over summed maximum hit points; 0 for a side without any.
    float PercentHp();
    // Every unit may attack.
    void StartAttack();
    // The target list and hpMax from lsPlayer, and a new tally record per
    // unit into tallies (with the unit's instance id when withIds).
    void BuildSide(std::vector<DamageInTraining>& tallies, bool withIds);
    // The target list and hpMax from lsPlayer.
    void BuildTargets();
    // Takes a unit of this side off both lists and destroys it; false when it is not here.
    bool Remove(AbsPlayerController* unit);
    // A unit of this side died `elapsed` seconds into the fight: its tally's
    // time, the hero-death effect where it stood, off the field; the first
    // unit left moves to `front` over frontSeconds. True when none is left;
    // false also for a unit not of this side.
    bool OnUnitDied(AbsPlayerController* unit, std::vector<DamageInTraining>& tallies, bool byId,
                    engine::Vector3 front, float frontSeconds, float elapsed);
    // A unit of this side died: the hero-death effect where it stood, off
    // the field. False (nothing done) for a unit not of this side.
    bool Die(AbsPlayerController* unit);
    // Destroys every unit; both lists empty.
    void DestroyAll();
    // The first unit of this side under the world point other than `skip`
    // (every body under it, in hit order); null when none.
    AbsPlayerController* PickAt(engine::Vector3 p, HERO skip);
    // The pointer as a world point of the camera (z 0); false without a camera.
    static bool PointerWorld(engine::Camera* camera, engine::Vector3& out);
    // The first tally record of the unit (by code, or by instance id when byId); null when none.
    static DamageInTraining* TallyOf(std::vector<DamageInTraining>& tallies, const AbsPlayerController& unit,
                                     bool byId);

  private:
    int side_;
    std::vector<engine::RaycastHit2D> hits_;
};
