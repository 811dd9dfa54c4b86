/*
 * Runs the element fight from three hub events: the begin event fields the zone's team and the
 * stage's boss, the start event lets the heroes attack, and the end event empties the boss list.
 * Start copies the boss's movement set-up from the config and connects the bullet updater before
 * it registers the listeners. The heroes are spawned with the shared listEnemyController, which
 * SpawnBoss fills and EndBattle clears in place. Context::stateElement carries the phase, and a
 * start event counts only while it is BEGIN_BATTLE.
 */
#include "game/modes/element/ElementSpawner.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/EnemyPool.h"
#include "game/battle/HeroParameter.h"
#include "game/battle/HeroParameterManager.h"
#include "game/battle/IShootWave.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/battle/PlayerParameter.h"
#include "game/config/ConfigManager.h"
#include "game/config/ElementModeConfig.h"
#include "game/config/EnemyConfigManager.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/ElementTeamData.h"
#include "game/data/UserProfile.h"
#include "game/modes/element/BulletUpdateInElement.h"
#include "game/modes/element/ElementSpawnPlayer.h"
#include "game/modes/field/TeamSpawner.h"
#include "game/modes/production/BuffManager.h"
#include "game/ui/GUIManager.h"

namespace {
// Together with this, the key identifies a listener, so OnDisable must pass the same key that
// Start registered.
enum : std::uintptr_t { kBegin = 1, kStart, kEnd };
}  // namespace

// Zones 1 to 4 carry the number of their element, so the cast is made only in that range: zone 3
// gives element 3, while 0 or 5 gives NONE.
ELEMENT ElementSpawner::ElementOf(ZONE zone) {
    const int z = EnumToInt(zone);
    return z >= 1 && z <= 4 ? static_cast<ELEMENT>(z) : ELEMENT::NONE;
}

void ElementSpawner::Awake() {
    current_ = this;
}

void ElementSpawner::Start() {
    if (GUIManager* gui = GUIManager::Peek()) gui->ReloadCamera();
    // Without a config the members keep their defaults, so speedMove stays 1.
    if (const ConfigManager* cfg = ConfigManager::Peek(); cfg && cfg->configElement) {
        houseMove = cfg->configElement->houseMove;
        pathMove = cfg->configElement->pathMove;
        speedMove = cfg->configElement->speedMove;
    }
    // Both links are set before Init, so that it can already use them.
    if (updateBullet) {
        updateBullet->spawnDragonPlayer = spawnPlayer;
        updateBullet->spawner = this;
        updateBullet->Init();
    }
    EventGlobalManager* hub = EventGlobalManager::Instance();
    // The flag prevents a second registration; without a hub it stays false and OnDisable has
    // nothing to remove.
    if (!hub || listening_) return;
    listening_ = true;
    hub->OnElementBeginBattle.AddListener(this, kBegin, [this] { BeginBattle(); });
    hub->OnElementStartBattle.AddListener(this, kStart, [this] { StartBattle(); });
    hub->OnElementEndBattle.AddListener(this, kEnd, [this](bool win) { EndBattle(win); });
}

// The listeners capture this as a bare pointer, so they must be gone before the spawner is.
void ElementSpawner::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    if (EventGlobalManager* hub = EventGlobalManager::Peek()) {
        hub->OnElementBeginBattle.RemoveListener(this, kBegin);
        hub->OnElementStartBattle.RemoveListener(this, kStart);
        hub->OnElementEndBattle.RemoveListener(this, kEnd);
    }
}

void ElementSpawner::OnDestroy() {
    // If another spawner's Awake has already replaced current_, that newer entry is kept.
    if (current_.get() == this) current_ = nullptr;
    // However the scene is left, time runs normally again and no fight or
    // play mode of it is left for the other scenes.
    engine::Time::SetTimeScale(1.0f);
    if (Context::stateElement == STATE_ELEMENT::BEGIN_BATTLE ||
        Context::stateElement == STATE_ELEMENT::START_BATTLE)
        Context::stateElement = STATE_ELEMENT::END_BATTLE;
    if (Context::modePlay == MODE_PLAY::ELEMENT_MODE) Context::modePlay = MODE_PLAY::NORMAL_MODE;
}

// The state is written before the boss can fail to appear, so the END_BATTLE set by EndBattle is
// not overwritten by this method.
void ElementSpawner::BeginBattle() {
    Context::stateElement = STATE_ELEMENT::BEGIN_BATTLE;
    LoadPlayer();
    // Without a boss the fight cannot start: it ends at once, lost.
    if (!SpawnBoss())
        if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnElementEndBattle.Raise(false);
}

// A start event outside BEGIN_BATTLE is ignored, so after a failed boss spawn has ended the fight
// the heroes are not sent to attack.
void ElementSpawner::StartBattle() {
    if (Context::stateElement != STATE_ELEMENT::BEGIN_BATTLE) return;
    Context::stateElement = STATE_ELEMENT::START_BATTLE;
    if (spawnPlayer) spawnPlayer->StartAttack();
}

// Boss() looks in the list, so a lost fight's boss has to be fetched before the list is cleared.
void ElementSpawner::EndBattle(bool isWin) {
    Context::stateElement = STATE_ELEMENT::END_BATTLE;
    // A beaten boss leaves by itself once its death is shown.
    if (!isWin)
        if (AbsEnemyController* boss = Boss()) boss->DespawnQuietly();
    listEnemyController->clear();
}

// Only the front entry matters, because SpawnBoss clears the list before adding its one boss. An
// entry of another type gives null.
AbsEnemyController* ElementSpawner::Boss() const {
    return listEnemyController->empty()
               ? nullptr
               : dynamic_cast<AbsEnemyController*>(listEnemyController->front().get());
}

// The order matters: the buffs are updated before Spawn reads the element-mode totals, the old
// heroes go before new ones are added, and Init runs last because it builds the target list from
// lsPlayer. Without a profile or a formation the side stays empty, but Init still runs.
void ElementSpawner::LoadPlayer() {
    if (!spawnPlayer) return;
    // The team's tactic and totals are those of this zone's team now.
    if (BuffManager* buffs = BuffManager::Peek()) buffs->UpdateTeamTaticElementBuff();
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnElementUpdateTeamTatic.Raise();
    spawnPlayer->Clear();
    const UserProfile* profile = UserProfile::Peek();
    if (profile && profile->ElementMode) {
        auto team = profile->ElementMode->ElementFormation.find(Context::selectedElementZone);
        const std::vector<FormationUnit> units = team != profile->ElementMode->ElementFormation.end()
                                                     ? team->second
                                                     : std::vector<FormationUnit>{};
        for (const FormationUnit& entry : units) {
            const engine::Vector3 place{entry.Position.x, entry.Position.y, 0.0f};
            // With the present constants, a hero placed at x = -1 appears at -7, waits 0.5 s and
            // slides for 2.5 s, so it stands in place 3 s after the spawn.
            AbsPlayerController* unit =
                Spawn(entry.CodeName, place + engine::Vector3{-kEntryOffset, 0, 0}, spawnPlayer);
            // An entry that yields no hero is skipped, and the others keep their own saved places.
            if (!unit) continue;
            spawnPlayer->lsPlayer.push_back(unit);
            engine::Tweens::MoveX(unit->transform(), place.x, kEntrySeconds).SetDelay(kEntryDelay);
        }
    }
    spawnPlayer->Init();
}

// TeamSpawner makes the hero first, then its parameters are initialised again with the
// element-mode total. Without a hero model or that total, the hero keeps what TeamSpawner gave it.
AbsPlayerController* ElementSpawner::Spawn(HERO codeName, engine::Vector3 position,
                                           IPlayerManager* playerManager) {
    AbsPlayerController* unit =
        TeamSpawner::Spawn(codeName, position, engine::Quaternion::identity(), playerManager,
                           listEnemyController, ElementSpawnPlayer::TYPE_GROUP, false);
    if (!unit || !unit->playerParameter) return unit;
    // The fight is with the element-mode total (its team tactic, no channel), the one the screen shows.
    HeroParameterManager* keeper = HeroParameterManager::Peek();
    HeroParameter* model = keeper ? keeper->GetHeroParameterByID(EnumToInt(codeName)) : nullptr;
    if (model && model->statAllElementMode) {
        unit->playerParameter->Init(model->statAllElementMode, model->star);
        // The attack and interface controllers are initialised after the parameters, so they start
        // from the new values.
        if (unit->attackController) unit->attackController->Init();
        if (unit->interfaceController) unit->interfaceController->Init();
    }
    return unit;
}

// The list is emptied first, so a failed spawn leaves Boss() null and tells BeginBattle to end the
// fight.
AbsEnemyController* ElementSpawner::SpawnBoss() {
    listEnemyController->clear();
    const ConfigManager* cfg = ConfigManager::Peek();
    const ElementData* row =
        cfg && cfg->configElement ? cfg->configElement->GetStage(Context::selectedElementStage) : nullptr;
    const std::string* name =
        cfg && cfg->enemyConfigManager
            ? cfg->enemyConfigManager->GetEnemyConfig(kBossId, Context::GetIndexBossElementMode())
            : nullptr;
    // The pool is asked only when both the stage's row and the template name exist; row is then
    // also valid for the stats below.
    engine::GameObject* go = row && name ? EnemyPool::Spawn(*name) : nullptr;
    auto* boss = go ? go->GetComponent<AbsEnemyController>() : nullptr;
    if (!boss) {
        // The stage is held from zero, so index 0 is logged as stage 1.
        engine::LogError("[Element] stage " + std::to_string(Context::selectedElementStage + 1) +
                         " has no boss to field");
        return nullptr;
    }
    // Group 1 sets the boss against the heroes' group 0. The group, move type and way home are set
    // before Init.
    boss->IdGroup = 1;
    boss->enemyMoveType = EnemyMove::GO_HOUSE;
    boss->houseMoveData = houseMove;
    boss->housePosition = kBossHome;
    boss->Init(kBossId, pathMove, speedMove, row->HP, row->ATK, row->DEF, false, kBossShotDelay,
               ElementOf(Context::selectedElementZone));
    listEnemyController->emplace_back(boss);
    return boss;
}
