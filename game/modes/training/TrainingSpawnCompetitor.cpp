/*
 * Runs the opponent's side of the duel: it builds the team, follows its deaths and declares the
 * player's win when the side is beaten. It listens to the global events between OnEnable and
 * OnDisable. OnPlayerDie raises the end event, which comes back to OnTrainingEnd here as well as
 * to the other listeners.
 */
#include "game/modes/training/TrainingSpawnCompetitor.h"

#include "engine/time/Time.h"
#include "game/battle/AbsPlayerController.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/config/GameConst.h"
#include "game/core/Context.h"
#include "game/core/DamageInTraining.h"
#include "game/core/EventGlobalManager.h"

namespace {
enum : std::uintptr_t { kDie = 1, kEnd };
constexpr float kFrontMoveSeconds = 2.0f;
}  // namespace

void TrainingSpawnCompetitor::OnEnable() {
    EventGlobalManager* hub = EventGlobalManager::Instance();
    // Guards against subscribing twice; without a hub the flag stays false, so a later enable can
    // try again.
    if (listening_ || !hub) return;
    listening_ = true;
    hub->OnPlayerDie.AddListener(this, kDie, [this](AbsPlayerController* u) { OnPlayerDie(u); });
    hub->OnTrainingEndBattle.AddListener(this, kEnd, [this](bool win) { OnTrainingEnd(win); });
}

void TrainingSpawnCompetitor::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    if (EventGlobalManager* hub = EventGlobalManager::Peek()) {
        hub->OnPlayerDie.RemoveListener(this, kDie);
        hub->OnTrainingEndBattle.RemoveListener(this, kEnd);
    }
}

void TrainingSpawnCompetitor::Init() {
    BuildSide(Context::listDmgCompetitor, true);
}

void TrainingSpawnCompetitor::OnTrainingEnd(bool isWin) {
    // A loss for the player clears this side too; after a win its objects are left alone here, and
    // bullets go in both cases.
    if (!isWin) DestroyAll();
    if (SalvixBulletManager* bullets = SalvixBulletManager::Peek()) bullets->RemoveAllBulletAppear();
}

void TrainingSpawnCompetitor::OnPlayerDie(AbsPlayerController* unit) {
    const float elapsed =
        static_cast<float>(engine::Time::realtimeSinceStartup()) - Context::timeStartFightTraining;
    if (!OnUnitDied(unit, Context::listDmgCompetitor, true, GameConst::posDefaultCompetitor,
                    kFrontMoveSeconds, elapsed))
        return;
    if (Context::stateTraining != STATE_TRAINING::START_BATTLE) return;
    // Set before the event is raised, so a death reported while the listeners run cannot end the
    // battle a second time.
    Context::stateTraining = STATE_TRAINING::END_BATTLE;
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnTrainingEndBattle.Raise(true);
}
