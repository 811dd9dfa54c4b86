/*
 * Carries an enemy through its pooled lives. InitFirst looks up the parts on the object once, Init
 * resets state, stats and parts for each life, UpdateState steps the state machine and HP takes
 * the hits. Hit points live in enemyParameter, which HP, IsDie and AutoDie share, while isInit
 * holds back both stepping and damage. View, animation, attack, sound and state parts may be
 * missing, so calls to them are guarded.
 */
#include "game/battle/AbsEnemyController.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AbsEnemyAniController.h"
#include "game/battle/AbsEnemyMusicController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/EnemyParameter.h"
#include "game/battle/EnemyPool.h"
#include "game/battle/IShootWave.h"
#include "game/battle/InterfaceEnemyController.h"
#include "game/battle/PoolObjectManager.h"
#include "game/battle/StateParameterEnemy.h"
#include "game/battle/TextDamage.h"
#include "game/battle/UnitLayers.h"
#include "game/battle/fsm/enemy/AbsEnemyStateController.h"
#include "game/battle/fsm/enemy/DieEnemyAction.h"
#include "game/battle/fsm/enemy/MovingEnemyAction.h"
#include "game/core/Context.h"
#include "game/data/CampaignData.h"
#include "game/data/UserProfile.h"

// Both parameter objects exist from construction on, which is why the getters below use them
// unchecked.
AbsEnemyController::AbsEnemyController()
    : enemyParameter(std::make_unique<EnemyParameter>()),
      stateEnemyParameter(std::make_unique<StateParameterEnemy>()) {}
// Defined here because the header only forward declares the types held by unique_ptr, and deleting
// them needs the complete types.
AbsEnemyController::~AbsEnemyController() = default;

double AbsEnemyController::HpCurrent() const {
    return enemyParameter->HpCurrent;
}
double AbsEnemyController::HpMax() const {
    return enemyParameter->HpMax();
}
float AbsEnemyController::DPS() const {
    return enemyParameter->Damage();
}
bool AbsEnemyController::IsDie() const {
    return enemyParameter->HpCurrent <= 0;
}
bool AbsEnemyController::IsAttack() const {
    return stateEnemyParameter->IsAttack();
}
// Goes around HP, so neither isInit nor InterruptTakeDamage can hold it back, and nothing is added
// to a damage tally.
void AbsEnemyController::AutoDie() {
    enemyParameter->SetHpCurrent(0);
}

void AbsEnemyController::InitFirst(int enemyId) {
    id = enemyId;
    mGameObj = gameObject();
    mTrans = transform();
    mBoxs = mGameObj->GetComponent<engine::BoxCollider2D>();
    UnitLayers::Name();
    mGameObj->SetLayer(UnitLayers::Enemy);
    // The view is set up before the animation part, which is handed the animator that the view
    // exposes.
    interfaceController = mGameObj->GetComponent<InterfaceEnemyController>();
    if (interfaceController) interfaceController->InitFirst(this);
    aniController = mGameObj->GetComponent<AbsEnemyAniController>();
    if (aniController)
        aniController->InitFisrt(enemyId, this,
                                 interfaceController ? interfaceController->AnimatorEnemy() : nullptr);
    attackController = mGameObj->GetComponent<IShootWave>();
    if (attackController) attackController->InitFirst(this);
    musicController = mGameObj->GetComponent<AbsEnemyMusicController>();
    if (musicController) musicController->InitFirst(this);
    // Comes after the other parts, so they are in place when the state controller's own Init runs.
    InitState();
    isInitFirst = true;
}

void AbsEnemyController::ReservePaths(std::size_t points, std::size_t curveKeys) {
    pathData.Reserve(points, curveKeys);
    if (auto* move = GetComponent<Tolvane::FSM::Enemy::MovingEnemyAction>()) move->Reserve(points, curveKeys);
}

void AbsEnemyController::InitState() {
    stateController = mGameObj->GetComponent<AbsEnemyStateController>();
    if (!stateController) return;
    // The back pointer is set first, so the state controller can already reach its enemy during
    // Init.
    stateController->enemyController = this;
    stateController->Init();
}

void AbsEnemyController::Init(int idEnemy, const PathData& path, float speed, float hp, float damage,
                              float defense, bool rotateAlongPath, float delayShoot, ELEMENT element) {
    // An enemy not prepared beforehand is set up on its first life; later lives skip the component
    // lookups.
    if (!isInitFirst) InitFirst(idEnemy);
    id = idEnemy;
    InterruptTakeDamage = false;
    // Path, speed and rotation have to be stored before StartState below, which begins the new
    // life in the moving state.
    pathData = path;
    speedMove = speed;
    rotate = rotateAlongPath;
    timeDelayShoot = delayShoot;
    dmg = 0.0f;
    // The flags of the last life are cleared before the moving state reads them.
    stateEnemyParameter->Init();
    if (stateController) stateController->StartState();
    if (element == ELEMENT::NONE) {
        UserProfile* profile = UserProfile::Peek();
        // Without a profile or campaign the element simply stays NONE.
        element = profile && profile->Campaign ? profile->Campaign->GetElementByZone() : ELEMENT::NONE;
    }
    // Stats come before the attacks, because AbsAttackEnemyController::Init multiplies Damage()
    // into each pattern and would otherwise use the last life's value.
    enemyParameter->Init(hp, damage, defense, element);
    if (aniController) aniController->Init();
    if (interfaceController) interfaceController->Init();
    if (attackController) attackController->Init();
    // Set last, once everything is reset. A mini-boss stays off until SetInitState(true), and
    // until then UpdateState and HP ignore it.
    isInit = !isMiniBoss;
}

void AbsEnemyController::UpdateState() {
    if (isInit && stateController) stateController->UpdateState();
}

void AbsEnemyController::HP(float atk, ELEMENT elementAttack, float extraDmg, bool isArmorNegation,
                            float critDmg, HERO heroShoot, int) {
    if (!isInit || InterruptTakeDamage) return;
    float d = Context::CompareDamage(atk, enemyParameter->Defense(), elementAttack, enemyParameter->Element(),
                                     extraDmg, 0.0f, isArmorNegation, critDmg);
    dmg = d;
    // The hit points go down before the view is told, so the bar shows what is left after this
    // hit.
    enemyParameter->TakeDamage(d);
    if (interfaceController)
        interfaceController->TakeDamage(enemyParameter->HpCurrent, enemyParameter->HpMax());
    // Codes up to 11 still hurt the enemy, but show no number and enter no tally.
    if (EnumToInt(heroShoot) <= 11) return;
    if (Context::selectedHero && heroShoot == Context::selectedHero->codeName)
        SpawnTakeDamage(d, critDmg, isArmorNegation);
    switch (Context::modePlay) {
        case MODE_PLAY::NORMAL_MODE:
            // The tally takes the whole of d, even beyond the hit points left: a d of 50 on an
            // enemy with 10 left adds 50.
            Context::listDmgTeam[heroShoot] += d;
            break;
        case MODE_PLAY::ELEMENT_MODE:
            // Hits landing before or after the fight itself do not count.
            if (Context::stateElement == STATE_ELEMENT::START_BATTLE)
                Context::listDmgElementPlayer[heroShoot] += d;
            break;
        default:
            break;
    }
}

void AbsEnemyController::SpawnTakeDamage(float damage, float critDmg, bool isArmorNegation) {
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // damage.
    if (!(damage > 0)) return;
    PoolObjectManager* pool = PoolObjectManager::Peek();
    if (!pool) return;
    const engine::Color color = critDmg > 0       ? Context::colorCrit
                                : isArmorNegation ? Context::colorArmorNegation
                                                  : engine::Color::white();
    pool->GetTakeDamage(TextDamage::ToShown(damage), transform()->position(), color);
}

// With hit points at 0, whoever still holds this enemy sees it as dead. Tweens are killed and the
// list entry removed before the object goes back to the pool; otherwise a tween could go on moving
// an object already in its next life, and the battle would still list a pooled enemy.
void AbsEnemyController::DespawnQuietly() {
    AutoDie();
    engine::Tweens::Kill(transform());
    Tolvane::FSM::Enemy::RemoveFromEnemyList(this);
    EnemyPool::Despawn(gameObject());
}

const std::vector<engine::Transform*>& AbsEnemyController::ShotMuzzles() const {
    // The function returns a reference, so the empty fallback must outlive the call; a plain local
    // would dangle.
    static const std::vector<engine::Transform*> none;
    return interfaceController ? interfaceController->PositionAttack() : none;
}

ELEMENT AbsEnemyController::ShotElement() const {
    return enemyParameter->Element();
}

float AbsEnemyController::ShotAnimatorAngle() const {
    engine::Animator* animator = interfaceController ? interfaceController->AnimatorEnemy() : nullptr;
    engine::Transform* t = animator ? animator->transform() : nullptr;
    // GetChild(0) needs at least one child, so a missing view, animator or child gives an angle of
    // 0.
    if (!t || t->childCount() == 0) return 0.0f;
    return t->GetChild(0)->localEulerAngles().z;
}
