/*
 * Fires a player unit's attack set, either from one timer per attack or from animation events.
 * Init subscribes to the current mode's fight events, copies one set out of AllWave and sizes both
 * timer arrays to it; UpdateFrame then keeps the shooting animation going or ticks the timers into
 * Shoot. Single attacks from both routes meet in Fire, which leaves the opponent check to Shoot.
 * The listening_ mask records the subscribed modes, so OnDisable can undo them even after
 * Context::modePlay has changed.
 */
#include "game/battle/AbsAttackPlayerController.h"

#include <algorithm>

#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "game/battle/AbsPlayerAniController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IShotPattern.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/battle/ShotEffects.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/LocalSettingData.h"
#include "game/data/UserProfile.h"

namespace {
// Gives each mode its own flag, so several modes can be held in listening_ together; a mode's
// value must stay below the bit width of unsigned.
unsigned Bit(MODE_PLAY mode) {
    return 1u << static_cast<unsigned>(mode);
}
}  // namespace

void AbsAttackPlayerController::InitFirst(IObject* controller) {
    playerController = dynamic_cast<AbsPlayerController*>(controller);
}

namespace {
// Adding and removing share this one call, so SetListeners needs a single list per mode and the
// two directions cannot drift apart.
template <typename Channel, typename Method>
void Bind(AbsAttackPlayerController* self, Channel& channel, Method method, bool add) {
    if (add)
        channel.AddListener(self, method);
    else
        channel.RemoveListener(self, method);
}
}  // namespace

void AbsAttackPlayerController::SetListeners(MODE_PLAY mode, bool add) {
    EventGlobalManager* hub = add ? EventGlobalManager::Instance() : EventGlobalManager::Peek();
    // Without a hub there is nothing to hook or unhook, and the mode's bit stays unset.
    if (!hub) return;
    using C = AbsAttackPlayerController;
    switch (mode) {
        case MODE_PLAY::NORMAL_MODE:
            Bind(this, hub->OnStartReturn, &C::StopAttackAnim, add);
            Bind(this, hub->OnStartRush, &C::StopAttackAnim, add);
            Bind(this, hub->PassLevel, &C::StopAttackAnim, add);
            Bind(this, hub->OnSpawnLevel, &C::StartAttackAnim, add);
            break;
        case MODE_PLAY::TRAINING_MODE:
            Bind(this, hub->OnTrainingStartBattle, &C::StartAttackAnim, add);
            Bind(this, hub->OnTrainingEndBattle, &C::StopAttackAnimElementMode, add);
            break;
        case MODE_PLAY::ELEMENT_MODE:
            Bind(this, hub->OnElementStartBattle, &C::StartAttackAnim, add);
            Bind(this, hub->OnElementEndBattle, &C::StopAttackAnimElementMode, add);
            break;
    }
    // Removal does not clear the bit here, because OnDisable resets the whole mask after its loop.
    if (add) listening_ |= Bit(mode);
}

void AbsAttackPlayerController::OnDisable() {
    for (MODE_PLAY mode : {MODE_PLAY::NORMAL_MODE, MODE_PLAY::TRAINING_MODE, MODE_PLAY::ELEMENT_MODE})
        if (listening_ & Bit(mode)) SetListeners(mode, false);
    listening_ = 0;
}

void AbsAttackPlayerController::Init() {
    SetListeners(Context::modePlay, true);
    _isAttacking = false;
    lsWave.clear();
    if (!AllWave.empty()) {
        int star = playerController ? playerController->Star() : 1;
        // With three sets, star 4 gives 0, star 5 gives 1, star 6 gives 2, and star 9 gives 5,
        // which the clamp brings down to 2. The empty check above keeps the upper bound from
        // becoming -1.
        int k = star < 5 ? 0 : star - 4;
        k = std::clamp(k, 0, static_cast<int>(AllWave.size()) - 1);
        lsWave = AllWave[static_cast<std::size_t>(k)];
    }
    temp.assign(lsWave.size(), 0.0f);
    tempFireRates.assign(lsWave.size(), 0.0f);
    const float atk = playerController ? playerController->DPS() : 0.0f;
    for (std::size_t i = 0; i < lsWave.size(); ++i) {
        // temp keeps the interval and tempFireRates the running time. Starting them equal makes
        // the first tick fire, since TickTimers compares with >=.
        temp[i] = tempFireRates[i] = lsWave[i].fireRate;
        if (IShotPattern* pattern = lsWave[i].wave) {
            pattern->Init(playerController, static_cast<int>(i));
            // Uses the DPS of this moment, and nothing in this class refreshes it before the next
            // Init. An attack value of 200 with a damageRate of 0.5 gives 100.
            pattern->m_Damage = atk * lsWave[i].damageRate;
        }
    }
}

void AbsAttackPlayerController::StartAttackAnim() {
    if (playerController && playerController->aniController)
        playerController->aniController->SetBoolAnim("Shoot", true);
    // Set even when there is no animation part, so UpdateFrame and Shoot do not try to start it
    // again on each call.
    _isAttacking = true;
}

void AbsAttackPlayerController::StopAttackAnim() {
    if (playerController && playerController->aniController)
        playerController->aniController->SetBoolAnim("Shoot", false);
    _isAttacking = false;
}

// The end events of training and element fights pass a bool, so they need this signature; the
// value makes no difference to stopping.
void AbsAttackPlayerController::StopAttackAnimElementMode(bool) {
    StopAttackAnim();
}

// Bullets are off only when the setting is stored and equals 0; a missing profile, settings object
// or entry leaves them on. Using find keeps the query from adding an entry.
bool AbsAttackPlayerController::NoviceBulletsOff() const {
    UserProfile* profile = UserProfile::Peek();
    if (!profile || !profile->LocalSetting) return false;
    auto it = profile->LocalSetting->Data.find(SETTING::NOVICE_BULLET);
    return it != profile->LocalSetting->Data.end() && it->second == 0.0f;
}

void AbsAttackPlayerController::UpdateFrame() {
    if (!playerController) return;
    if (playerController->IsDie()) {
        StopAttackAnim();
        return;
    }
    // Only codes up to 11 obey the setting. Returning before TickTimers freezes the timers, so
    // they go on from the same values once bullets are back on.
    if (EnumToInt(playerController->codeName) <= 11 && NoviceBulletsOff()) return;
    if (hasAttackAnimation) {
        // The animation's events fire the patterns; other modes start it on their fight start.
        if (Context::isInStage && !_isAttacking && Context::modePlay == MODE_PLAY::NORMAL_MODE)
            StartAttackAnim();
        return;
    }
    TickTimers();
}

void AbsAttackPlayerController::TickTimers() {
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = 0; i < lsWave.size(); ++i) {
        tempFireRates[i] += dt;
        if (tempFireRates[i] >= temp[i]) {
            // The excess is dropped, not carried over: with an interval of 0.5 and steps of 0.2,
            // shots come every 0.6. An attack fires at most once per call, however long the step.
            tempFireRates[i] = 0.0f;
            Shoot(static_cast<int>(i));
        }
    }
}

// An index outside the set is ignored, which matters because animation events pass theirs straight
// in through ShootByAnim.
void AbsAttackPlayerController::Fire(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= lsWave.size()) return;
    if (playerController && playerController->interfaceController)
        playerController->interfaceController->ShootBullet();
    if (IShotPattern* pattern = lsWave[static_cast<std::size_t>(index)].wave) pattern->Shoot();
}

void AbsAttackPlayerController::Shoot(int index) {
    if (!playerController || playerController->HasNoCompetitor()) return;
    // Only timer-driven units start the animation here; for the others it is the animation that
    // does the firing.
    if (!_isAttacking && !hasAttackAnimation) StartAttackAnim();
    Fire(index);
}

void AbsAttackPlayerController::ShootByAnim(int index) {
    Fire(index);
}

// ShootBullet runs once for the whole volley, because ShootAllWave calls the patterns directly and
// not through Fire.
void AbsAttackPlayerController::ShootByAnimAllWave() {
    if (playerController && playerController->interfaceController)
        playerController->interfaceController->ShootBullet();
    ShootAllWave();
}

void AbsAttackPlayerController::SpawnMuzzle() {
    if (!muzzlePos) return;
    engine::GameObject* fx =
        ShotEffects::Spawn(muzzlePrefab, muzzlePos->position(), engine::Quaternion::identity());
    if (!fx) return;
    engine::Transform* t = fx->transform();
    if (t->parent() != muzzlePos) t->SetParent(muzzlePos, false);
    // Local values are relative to the parent, so they are written after it is settled, and on
    // every spawn because a reused flash may carry old ones.
    t->SetLocalScale({0.02f, 0.02f, 0.02f});
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalPosition(engine::Vector3::zero());
}

void AbsAttackPlayerController::ShootAllWave() {
    if (!playerController || playerController->HasNoCompetitor()) return;
    for (const WaveParameter& w : lsWave)
        if (w.wave) w.wave->Shoot();
}
