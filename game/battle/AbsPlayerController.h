#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "game/battle/IObject.h"
#include "game/config/enums/HERO.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine
namespace Tolvane::FSM::Player {
class AbsPlayerStateController;
}
class AbsPlayerAniController;
class AbsPlayerMusicController;
class IDirectionHelper;
class IPlayerManager;
class IShootWave;
class InterfacePlayerController;
class MovePlayerController;
class PlayerParameter;
class StateParameterPlayer;

// The one class of every hero and novice on a battlefield (the main field's
// squad, the element team, both training teams), assembled at its first
// set-up from the parts on its template.
//
// Spawning: the spawner sets TypeAppear (and IdGroup in training), calls
// InitFirst (hero code), then Init (its unit lists, isTraining), then sets
// Competitor.
class AbsPlayerController : public IObject {
  public:
    IPlayerManager* playerManager = nullptr;
    // How the unit enters the field: 1 ship drop, 2 merge result, 3 placed,
    // 4 newly obtained, other restored.
    int typeAppear = 0;
    bool canMerge = false;
    int star = 1;
    HERO codeName = HERO::NONE;
    std::unique_ptr<PlayerParameter> playerParameter;
    std::unique_ptr<StateParameterPlayer> statePlayerParameter;
    std::unique_ptr<IDirectionHelper> direction;
    // Shown while the unit flies in from the ship.
    engine::Ref<engine::GameObject> effectSpawnHero;
    Tolvane::FSM::Player::AbsPlayerStateController* stateController = nullptr;
    AbsPlayerAniController* aniController = nullptr;
    InterfacePlayerController* interfaceController = nullptr;
    IShootWave* attackController = nullptr;
    MovePlayerController* moveController = nullptr;
    AbsPlayerMusicController* musicController = nullptr;
    // Highlights the merge controls and tutorials attach and remove.
    engine::Ref<engine::GameObject> effectSameTier;
    engine::Ref<engine::GameObject> effectTut;
    // A beam weapon's hit box; off while the unit does not attack.
    engine::BoxCollider2D* boxLazer = nullptr;
    // Freshly obtained (the first 5 s of a type-4 entry).
    bool isNew = false;
    // Label when the entry ends: 1 double merge, 2 second tier dropped at once.
    int typeCombine = 0;
    // Training tally rows found by the last hit; -1 when none.
    int indexListDmg = -1;
    int indexCache = -1;
    // Damage of the last hit taken.
    float dmg = 0.0f;
    // Position saved by the fly-out; -30 means nothing saved.
    float tempY_Start = -30.0f;
    float tempX_Start = 0.0f;
    // Effect attached during the return feature.
    engine::Ref<engine::GameObject> fxReturn;

    // Fixed-step order of units: before anything at the default order 0.
    static constexpr int kExecutionOrder = -100;

    AbsPlayerController();
    ~AbsPlayerController() override;

    IPlayerManager* PlayerManager() const { return playerManager; }
    int TypeAppear() const { return typeAppear; }
    void SetTypeAppear(int v) { typeAppear = v; }
    bool CanMerge() const { return canMerge; }
    void SetCanMerge(bool v) { canMerge = v; }
    int Star() const { return star; }
    void SetStar(int v) { star = v; }

    double HpCurrent() const override;
    double HpMax() const override;
    float DPS() const override;
    bool IsDie() const override;
    bool IsAttack() const override;
    void AutoDie() override;
    // Ignored before Init, while appearing or returning, and while
    // InterruptTakeDamage; else the shared damage formula against the unit's
    // stats (twice the loss in the training duel, with its tallies), then the
    // health bar.
    void HP(float atk, ELEMENT elementAttack, float extraDmg, bool isArmorNegation, float critDmg,
            HERO heroShoot, int id) override;

    // Once per object: caches its object, transform and box, makes its state
    // records and sets up its parts.
    virtual void InitFirst(int id);
    // Adds and sets up the state machine.
    virtual void InitFistOther();
    // Every spawn: stats, flags, the state machine from the appear state, the
    // view, the attacks.
    virtual void Init(IPlayerManager* dragonManager, bool isTraining);
    // Each fixed step while isInit: the state machine, then the view.
    virtual void UpdateState();
    // The box's world size times 0.4: the hit box for enemy bullets.
    virtual engine::Vector2 GetBoxSizePlayer() const;

    // The next stage was spawned: full hit points, dead or alive.
    void ResetHp();
    // The hero's stats changed: re-read them (refilling hit points) and the
    // attacks, when the code is this unit's.
    void ReInitBullet(HERO code);
    void ReInitBullet2(HERO code);
    // The return feature: fly out upward, and fly back in.
    void OnStartReturn();
    void OnEndReturn();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override { UpdateState(); }

  private:
    void ReInitStats();
    void DespawnFxReturn();
};
