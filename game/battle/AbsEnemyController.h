#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/battle/IEnemyShotOwner.h"
#include "game/battle/IObject.h"
#include "game/config/EnemyMoveSave.h"
#include "game/config/HouseMoveData.h"
#include "game/config/PathData.h"

class AbsEnemyAniController;
class AbsEnemyMusicController;
class AbsEnemyStateController;
class EnemyParameter;
class IShootWave;
class InterfaceEnemyController;
class StateParameterEnemy;

// Every enemy of a battlefield: wave enemies, mini-bosses and the element
// boss. Made from an enemy template (its view, animation, attack and sound
// parts and its state controller on it), drawn from a pool by a spawner,
// then Init with its path and stats each life.
//
// Spawning: IdGroup 1 and enemyMoveType (for GO_HOUSE also houseMoveData
// and housePosition), then Init, then the battle's enemy list.
class AbsEnemyController : public IObject, public IEnemyShotOwner {
  public:
    std::unique_ptr<EnemyParameter> enemyParameter;
    std::unique_ptr<StateParameterEnemy> stateEnemyParameter;
    bool isMiniBoss = false;
    AbsEnemyStateController* stateController = nullptr;
    AbsEnemyAniController* aniController = nullptr;
    InterfaceEnemyController* interfaceController = nullptr;
    IShootWave* attackController = nullptr;
    PathData pathData;
    HouseMoveData houseMoveData;
    engine::Vector3 housePosition;
    EnemyMove enemyMoveType = EnemyMove::GO_HOUSE;
    float speedMove = 5.0f;
    bool rotate = false;
    float timeDelayShoot = 0.0f;
    AbsEnemyMusicController* musicController = nullptr;
    float dmg = 0.0f;

    AbsEnemyController();
    ~AbsEnemyController() override;

    double HpCurrent() const override;
    double HpMax() const override;
    float DPS() const override;
    bool IsDie() const override;
    bool IsAttack() const override;
    void AutoDie() override;
    // Ignored until isInit and while InterruptTakeDamage; else the shared
    // formula against the enemy's defence and element, the view's flash and
    // bar; a hero's hit (code above 11) shows a number while that hero is
    // selected and adds to the mode's damage tally.
    void HP(float atk, ELEMENT elementAttack, float extraDmg, bool isArmorNegation, float critDmg,
            HERO heroShoot, int id) override;

    // Once per object: caches, parts, the state machine.
    virtual void InitFirst(int enemyId);
    // Room for paths of up to that many way points and ease keys in its own
    // copy and its flight's (after InitFirst), so no spawn allocates for them.
    void ReservePaths(std::size_t points, std::size_t curveKeys);
    virtual void InitState();
    // Every life: the state machine from the moving state, stats (element
    // NONE takes the campaign zone's), view and attacks; a mini-boss stays
    // uninitialised until its entry is over.
    virtual void Init(int idEnemy, const PathData& path, float speed, float hp, float damage, float defense,
                      bool rotateAlongPath, float delayShoot, ELEMENT element);
    // Steps the state machine while isInit.
    virtual void UpdateState();
    void SetInitState(bool value) { isInit = value; }
    // Off the battle's list and back to the pool without a death: no
    // OnEnemyDie, no arrival (a mini-boss cleared during its entry).
    void DespawnQuietly();

    // A damage number over the enemy (damage > 0): the critical colour when
    // critDmg > 0, else the armour-negation colour when isArmorNegation, else white.
    void SpawnTakeDamage(float damage, float critDmg, bool isArmorNegation);

    // What the enemy's shots read: the view's muzzles, the enemy's element,
    // the animator's first child's z angle and the sound part.
    const std::vector<engine::Transform*>& ShotMuzzles() const override;
    ELEMENT ShotElement() const override;
    float ShotAnimatorAngle() const override;
    AbsEnemyMusicController* ShotSound() const override { return musicController; }

  protected:
    void Update() override { UpdateState(); }
};
