/*
 * Runs the player's side of the duel: it builds the team, ends the battle as a loss when the side
 * is beaten, and lets the player drag heroes before the fight. Context::stateTraining separates
 * the phases: dragging works only in BEGIN_BATTLE, and a death can end the battle only in
 * START_BATTLE. A drag goes from MouseDown, which picks the hero, through MouseMove to MouseUp,
 * which saves its place; cacheSelectHero carries the hero between them.
 */
#include "game/modes/training/TrainingSpawnPlayer.h"

#include "engine/objects/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/PlayerManagers.h"
#include "game/battle/UnitLayers.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/config/GameConst.h"
#include "game/core/Context.h"
#include "game/core/DamageInTraining.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/TrainingTeamData.h"
#include "game/data/UserProfile.h"
#include "game/modes/training/TrainingFormation.h"

namespace {
// Each key tells one of this object's listeners apart, so OnDisable must remove with the key that
// OnEnable used.
enum : std::uintptr_t { kDie = 1, kEnd };

float FightSeconds() {
    // Seconds since the fight began: a start stamp of 120 and a clock at 135.5 give 15.5. The
    // stamp must come from the same realtime clock.
    return static_cast<float>(engine::Time::realtimeSinceStartup()) - Context::timeStartFightTraining;
}
}  // namespace

void TrainingSpawnPlayer::OnCreated() {
    // The base sets up the singleton before the object is registered as the training mode's player
    // manager.
    SingletonDestroy<TrainingSpawnPlayer>::OnCreated();
    PlayerManagers::Register(MODE_PLAY::TRAINING_MODE, this);
}

void TrainingSpawnPlayer::OnDestroy() {
    PlayerManagers::Unregister(MODE_PLAY::TRAINING_MODE, this);
}

void TrainingSpawnPlayer::OnEnable() {
    EventGlobalManager* hub = EventGlobalManager::Instance();
    if (listening_ || !hub) return;
    listening_ = true;
    hub->OnPlayerDie.AddListener(this, kDie, [this](AbsPlayerController* u) { OnPlayerDie(u); });
    hub->OnTrainingEndBattle.AddListener(this, kEnd, [this](bool win) { OnTrainingEnd(win); });
}

void TrainingSpawnPlayer::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    // The hub may already be gone at shutdown, and then there is nothing to unsubscribe from.
    if (EventGlobalManager* hub = EventGlobalManager::Peek()) {
        hub->OnPlayerDie.RemoveListener(this, kDie);
        hub->OnTrainingEndBattle.RemoveListener(this, kEnd);
    }
}

void TrainingSpawnPlayer::Init() {
    BuildSide(Context::listDmgPlayer, false);
    mainCamera = engine::Camera::main();
}

void TrainingSpawnPlayer::OnTrainingEnd(bool isWin) {
    if (!isWin) {
        DestroyAll();
        // The picked hero was among the destroyed units, so the selection must not outlive them.
        cacheSelectHero = nullptr;
    }
    if (SalvixBulletManager* bullets = SalvixBulletManager::Peek()) bullets->RemoveAllBulletAppear();
}

void TrainingSpawnPlayer::OnPlayerDie(AbsPlayerController* unit) {
    // Dropped before the death is handled, so no later drag step moves a dead unit.
    if (unit == cacheSelectHero) cacheSelectHero = nullptr;
    if (!OnUnitDied(unit, Context::listDmgPlayer, false, GameConst::posDefaultPlayer, kFrontMoveSeconds,
                    FightSeconds()))
        return;
    if (Context::stateTraining != STATE_TRAINING::START_BATTLE) return;
    // The first end of the battle holds: a later death finds END_BATTLE.
    Context::stateTraining = STATE_TRAINING::END_BATTLE;
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnTrainingEndBattle.Raise(false);
}

void TrainingSpawnPlayer::MouseDown(engine::Vector3 p) {
    // Each press starts afresh: one that hits no hero leaves nothing selected, and the move and
    // release that follow do nothing.
    cacheSelectHero = nullptr;
    if (lsPlayer.empty()) return;
    // The front hero keeps its place.
    cacheSelectHero = PickAt(p, lsPlayer.front()->codeName);
}

void TrainingSpawnPlayer::MouseMove(engine::Vector3 p) {
    // The position is clamped before it is applied, so MouseUp, which reads it back from the
    // transform, saves the clamped place and not the raw pointer.
    if (cacheSelectHero) cacheSelectHero->transform()->SetPosition(TrainingFormation::ClampDrag(p));
}

void TrainingSpawnPlayer::MouseUp(engine::Vector3) {
    UserProfile* profile = UserProfile::Peek();
    if (!cacheSelectHero || !profile || !profile->Training) return;
    // The place is stored under the hero's code name; a hero without an entry in the saved
    // formation is moved on the field but nothing is saved.
    if (FormationUnit* entry =
            TrainingFormation::Find(profile->Training->TrainingFormation, cacheSelectHero->codeName)) {
        entry->Position = cacheSelectHero->transform()->position();
        profile->Training->Save(false);
    }
}

void TrainingSpawnPlayer::LateUpdate() {
    using engine::ui::Input;
    if (Context::stateTraining != STATE_TRAINING::BEGIN_BATTLE) return;
    engine::Vector3 p;
    if (!PointerWorld(mainCamera, p)) return;
    // The order lets a press take effect in its own frame: the hero is picked first, then moved to
    // the pointer, and a release comes last so that it saves the final place.
    if (Input::GetMouseButtonDown(0)) MouseDown(p);
    if (Input::GetMouseButton(0)) MouseMove(p);
    if (Input::GetMouseButtonUp(0)) MouseUp(p);
}
