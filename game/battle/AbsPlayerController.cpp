/*
 * Assembles a battlefield unit, steps it and applies damage to it. InitFirst builds the parts
 * once, Init resets them at each spawn, and isInit then lets UpdateState and HP do their work.
 * Hits go through the shared damage formula into playerParameter, which holds the hit points that
 * the life queries read, and then on to the view. While the unit is enabled, events from the
 * global hub refill its hit points or re-read its stats. The return flight moves the transform
 * with tweens, and a flag in statePlayerParameter keeps hits out until the unit is back.
 */
#include "game/battle/AbsPlayerController.h"

#include "engine/objects/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AbsPlayerAniController.h"
#include "game/battle/AbsPlayerMusicController.h"
#include "game/battle/DirectionObject.h"
#include "game/battle/HeroBaseStat.h"
#include "game/battle/IShootWave.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/battle/MovePlayerController.h"
#include "game/battle/PlayerParameter.h"
#include "game/battle/StateParameterPlayer.h"
#include "game/battle/UnitLayers.h"
#include "game/battle/fsm/player/AbsPlayerStateController.h"
#include "game/core/Context.h"
#include "game/core/DamageInTraining.h"
#include "game/core/EventGlobalManager.h"

using Tolvane::FSM::Player::AbsPlayerStateController;

// Units step their state machines (and fire) before the bullet passes of the
// same fixed step.
AbsPlayerController::AbsPlayerController() {
    SetExecutionOrder(kExecutionOrder);
}
AbsPlayerController::~AbsPlayerController() = default;

double AbsPlayerController::HpCurrent() const {
    return playerParameter ? playerParameter->HPCurrent : 0.0;
}

double AbsPlayerController::HpMax() const {
    return playerParameter ? playerParameter->statAll->HP : 0.0;
}

float AbsPlayerController::DPS() const {
    return playerParameter ? playerParameter->statAll->ATK : 0.0f;
}

bool AbsPlayerController::IsDie() const {
    // Without playerParameter, which InitFirst creates, the hit points read as 0, so a unit that
    // is not assembled yet counts as dead.
    return HpCurrent() <= 0.0;
}

bool AbsPlayerController::IsAttack() const {
    return statePlayerParameter && statePlayerParameter->IsAttack();
}

void AbsPlayerController::AutoDie() {
    if (playerParameter) playerParameter->SetHPCurrent(0.0);
}

namespace {

// The index of the first row that matches, or -1.
template <typename Pred>
int FindRow(const std::vector<DamageInTraining>& rows, Pred match) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (match(rows[i])) return static_cast<int>(i);
    // Callers test for >= 0 before indexing; with duplicate rows the lowest index wins.
    return -1;
}

}  // namespace

void AbsPlayerController::HP(float atk, ELEMENT elementAttack, float extraDmg, bool isArmorNegation,
                             float critDmg, HERO heroShoot, int shooterId) {
    if (!isInit || !playerParameter || !statePlayerParameter) return;
    if (statePlayerParameter->IsAppear() || statePlayerParameter->IsReturn() || InterruptTakeDamage) return;
    const HeroBaseStat& stat = *playerParameter->statAll;
    // The formula weighs the attack against this unit's defence, element and damage reduction; the
    // result is kept in dmg before it is applied.
    float d = Context::CompareDamage(atk, stat.DEF, elementAttack, playerParameter->elementType, extraDmg,
                                     stat.DmgReduce, isArmorNegation, critDmg);
    dmg = d;
    playerParameter->TakeDamage(d);
    if (Context::stateTraining == STATE_TRAINING::START_BATTLE) {
        // In the duel a hit costs twice its damage; the tallies count it once.
        playerParameter->TakeDamage(d);
        auto byCode = [](HERO code) {
            return [code](const DamageInTraining& r) { return r.codeName == code; };
        };
        auto byId = [](int rowId) { return [rowId](const DamageInTraining& r) { return r.id == rowId; }; };
        // Side 0 finds its own row by hero code and the shooter's by id; the other side does the
        // reverse. With d = 30, TakeDamage receives 30 twice, while totalHP of the unit hit and
        // totalDamage of the shooter each grow by 30.
        if (IdGroup == 0) {
            indexListDmg = FindRow(Context::listDmgPlayer, byCode(codeName));
            indexCache = FindRow(Context::listDmgCompetitor, byId(shooterId));
            // Both rows must exist, or neither tally changes; this keeps damage dealt and damage
            // taken in step.
            if (indexListDmg >= 0 && indexCache >= 0) {
                Context::listDmgPlayer[indexListDmg].totalHP += d;
                Context::listDmgCompetitor[indexCache].totalDamage += d;
            }
        } else {
            // Competitor rows are keyed by the object's instance id, so a competitor that shoots
            // must pass that same id as shooterId.
            indexListDmg = FindRow(Context::listDmgCompetitor, byId(gameObject()->GetInstanceID()));
            indexCache = FindRow(Context::listDmgPlayer, byCode(heroShoot));
            if (indexListDmg >= 0 && indexCache >= 0) {
                Context::listDmgCompetitor[indexListDmg].totalHP += d;
                Context::listDmgPlayer[indexCache].totalDamage += d;
            }
        }
    }
    // Read after the deductions, so the bar shows what is left, including the doubled loss of a
    // duel.
    if (interfaceController) interfaceController->TakeDamage(HpCurrent(), HpMax());
}

void AbsPlayerController::InitFirst(int heroId) {
    id = heroId;
    mGameObj = gameObject();
    mTrans = transform();
    mBoxs = GetComponent<engine::BoxCollider2D>();
    UnitLayers::Name();
    mGameObj->SetLayer(UnitLayers::ForPlayer(static_cast<HERO>(heroId)));
    playerParameter = std::make_unique<PlayerParameter>();
    playerParameter->controller = this;
    statePlayerParameter = std::make_unique<StateParameterPlayer>();
    statePlayerParameter->playerController = this;
    // The helper reads IdGroup in its constructor, so the side must be set before InitFirst; a
    // later change of IdGroup does not turn the shots.
    direction = std::make_unique<DirectionObject>(this);
    interfaceController = GetComponent<InterfacePlayerController>();
    if (interfaceController) interfaceController->InitFirst(this);
    aniController = mGameObj->AddComponent<AbsPlayerAniController>();
    // The view has to be set up by now because its animator is handed over here. Without a view
    // the animation part gets null and its calls do nothing.
    aniController->InitFisrt(heroId, this,
                             interfaceController ? interfaceController->AnimatorPlayer() : nullptr);
    attackController = GetComponent<IShootWave>();
    if (attackController) attackController->InitFirst(this);
    moveController = GetComponent<MovePlayerController>();
    if (moveController) moveController->InitFirst(this);
    musicController = GetComponent<AbsPlayerMusicController>();
    if (musicController) musicController->InitFirst(this);
    // A subclass can put in another state machine here, but it must set stateController: Init and
    // UpdateState use it without a null check.
    InitFistOther();
    isInitFirst = true;
}

void AbsPlayerController::InitFistOther() {
    stateController = mGameObj->AddComponent<AbsPlayerStateController>();
    stateController->playerController = this;
    stateController->Init();
}

void AbsPlayerController::Init(IPlayerManager* dragonManager, bool isTraining) {
    playerManager = dragonManager;
    // Needs InitFirst to have run, since the records and the state machine are used unchecked.
    // Stats and flags are reset before StartState so that the first state does not see values from
    // an earlier spawn.
    playerParameter->Init(this, isTraining);
    statePlayerParameter->Init(this);
    stateController->StartState();
    aniController->Init();
    if (interfaceController) interfaceController->Init();
    if (attackController) attackController->Init();
    if (mBoxs) mBoxs->SetEnabled(true);
    InterruptTakeDamage = false;
    // An effect from an earlier return may still be attached when the object is spawned again.
    DespawnFxReturn();
    // Set after the parts are ready, because it opens the unit to fixed steps and to hits.
    isInit = true;
    indexListDmg = -1;
}

void AbsPlayerController::UpdateState() {
    if (!isInit) return;
    stateController->UpdateState();
    if (interfaceController) interfaceController->UpdateFrame();
}

engine::Vector2 AbsPlayerController::GetBoxSizePlayer() const {
    if (!mBoxs) return engine::Vector2::zero();
    const engine::Vector2 s = mBoxs->worldSize();
    // A box of 2 by 1 world units gives a hit box of 0.8 by 0.4.
    return {s.x * 0.4f, s.y * 0.4f};
}

void AbsPlayerController::ResetHp() {
    if (playerParameter) playerParameter->ResetHP();
}

void AbsPlayerController::ReInitBullet(HERO code) {
    // The hub's event reaches the units that listen, whatever their hero, so the code picks out
    // those concerned.
    if (code == codeName) ReInitStats();
}

void AbsPlayerController::ReInitBullet2(HERO code) {
    if (code == codeName) ReInitStats();
}

void AbsPlayerController::ReInitStats() {
    if (!playerParameter) return;
    // Only stats and attacks are set up again; the state machine, the view and the state flags
    // carry on as they are.
    playerParameter->Init(this, false);
    if (attackController) attackController->Init();
}

void AbsPlayerController::DespawnFxReturn() {
    if (engine::GameObject* fx = fxReturn.get()) {
        // Switched off and detached, so the effect no longer follows the unit; dropping the
        // reference makes a second call do nothing.
        fx->SetActive(false);
        fx->transform()->SetParent(nullptr);
    }
    fxReturn.reset();
}

void AbsPlayerController::OnStartReturn() {
    if (!statePlayerParameter) return;
    statePlayerParameter->SetIsReturn(true);
    engine::Transform* t = transform();
    // A saved height means an earlier flight may still be running. Its tweens are stopped and the
    // unit is put back at that height; otherwise the height in mid-flight would be saved as the
    // new home below.
    if (tempY_Start != -30.0f) {
        engine::Tweens::Kill(t);
        engine::Vector3 p = t->position();
        t->SetPosition({p.x, tempY_Start, p.z});
    }
    tempY_Start = t->position().y;
    tempX_Start = t->position().x;
    // From a home height of 2 the unit waits 0.58 s, dips to 1 in 2 s and climbs to 17 in 1.5 s,
    // about 4.1 s in all. The targets come from the saved height, which OnEndReturn flies back to.
    engine::Tweens::MakeSequence()
        .AppendInterval(0.58f)
        .Append(engine::Tweens::MoveY(t, tempY_Start - 1.0f, 2.0f).SetEase(engine::Ease::InSine))
        .Append(engine::Tweens::MoveY(t, tempY_Start + 15.0f, 1.5f).SetEase(engine::Ease::InQuint));
}

void AbsPlayerController::OnEndReturn() {
    DespawnFxReturn();
    // One second after the call the unit is set at height -6, keeping its x and z, and rises to
    // the saved height during the next second. The return flag falls only after that, so hits are
    // ignored for the whole two seconds, and attacking is switched on last.
    StartRoutine([this]() -> engine::Routine {
        co_await engine::Wait(1.0);
        engine::Transform* t = transform();
        engine::Vector3 p = t->position();
        t->SetPosition({p.x, -6.0f, p.z});
        engine::Tweens::MoveY(t, tempY_Start, 1.0f).SetEase(engine::Ease::InQuint);
        co_await engine::Wait(1.0);
        statePlayerParameter->SetIsReturn(false);
        statePlayerParameter->SetIsAttack(true);
    });
}

void AbsPlayerController::OnEnable() {
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) {
        hub->OnSpawnLevel.AddListener(this, &AbsPlayerController::ResetHp);
        hub->OnUpdateEvoInfo.AddListener(this, &AbsPlayerController::ReInitBullet);
        hub->OnUpdateHeroParameter.AddListener(this, &AbsPlayerController::ReInitBullet2);
    }
}

void AbsPlayerController::OnDisable() {
    if (EventGlobalManager* hub = EventGlobalManager::Peek()) {
        // These must mirror the three listeners added in OnEnable, or the hub would keep entries
        // for a disabled unit.
        hub->OnSpawnLevel.RemoveListener(this, &AbsPlayerController::ResetHp);
        hub->OnUpdateEvoInfo.RemoveListener(this, &AbsPlayerController::ReInitBullet);
        hub->OnUpdateHeroParameter.RemoveListener(this, &AbsPlayerController::ReInitBullet2);
    }
}
