/*
 * Builds both teams of the training duel and starts the fight, driven by hub events that Start
 * subscribes to. Selecting a floor copies its config row into dataTraining, builds the opponents
 * from that copy and then the player's side; a formation change rebuilds the player's side alone.
 * Units are spawned aiming at the opposite side's object list and collected in their own side's
 * lsPlayer, and a side's Init runs only after that list is filled. Leaving the scene puts the
 * shared time scale, duel state and play mode back.
 */
#include "game/modes/training/TrainingSpawner.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/HeroBaseStat.h"
#include "game/battle/IShootWave.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/battle/PlayerParameter.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/TrainingTeamData.h"
#include "game/data/UserProfile.h"
#include "game/modes/field/TeamSpawner.h"
#include "game/modes/production/BuffManager.h"
#include "game/modes/training/BulletUpdateInTraining.h"
#include "game/modes/training/SlotHeroTraining.h"
#include "game/modes/training/TrainingFormation.h"
#include "game/modes/training/TrainingSpawnCompetitor.h"
#include "game/modes/training/TrainingSpawnPlayer.h"
#include "game/ui/GUIManager.h"

namespace {
// Listener ids: AddListener and RemoveListener must be given the same one, or OnDisable would
// leave a callback holding this object behind.
enum : std::uintptr_t { kFormation = 1, kStart, kEnd, kFloor };

// Null when the configuration is not loaded; AddBadge then falls back to RARITY::NONE.
const HeroConfig* RowOf(HERO code) {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(code) : nullptr;
}
}  // namespace

std::vector<std::shared_ptr<HeroBaseStat>> TrainingSpawner::CompetitorStats(const TrainingData& row) {
    std::vector<std::shared_ptr<HeroBaseStat>> out;
    for (std::size_t i = 0; i < row.CodeName.size(); ++i) {
        auto s = std::make_shared<HeroBaseStat>();
        s->ATK = row.ATK;
        s->DEF = row.DEF;
        s->HP = row.HP;
        s->CritRate = row.CritRate;
        s->CritDmg = row.CritDamage;
        s->ArmorNegation = row.ArmorNegation;
        s->DmgReduce = row.DamageReduce;
        s->ExtraDmg = row.ExtraDamage;
        out.push_back(std::move(s));
    }
    return out;
}

void TrainingSpawner::Awake() {
    current_ = this;
}

void TrainingSpawner::Start() {
    if (GUIManager* gui = GUIManager::Peek()) gui->ReloadCamera();
    // Both sides are handed over before Init, so the bullet passes start with their two teams
    // already set.
    if (updateBullet) {
        updateBullet->spawnDragonPlayer = spawnPlayer;
        updateBullet->spawnDragonCompetitor = spawnCompetitor;
        updateBullet->Init();
    }
    EventGlobalManager* hub = EventGlobalManager::Instance();
    // listening_ keeps a repeated call from adding the callbacks twice, which would build a side
    // twice for one event.
    if (!hub || listening_) return;
    listening_ = true;
    hub->OnTrainingChangeFormation.AddListener(this, kFormation, [this] { LoadPlayer(); });
    hub->OnTrainingStartBattle.AddListener(this, kStart, [this] { StartBattle(); });
    hub->OnTrainingSelectFloor.AddListener(this, kFloor, [this] { OnSelectFloor(); });
}

void TrainingSpawner::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    // The hub may already be gone at this point; then there is nothing left to unsubscribe from.
    if (EventGlobalManager* hub = EventGlobalManager::Peek()) {
        hub->OnTrainingChangeFormation.RemoveListener(this, kFormation);
        hub->OnTrainingStartBattle.RemoveListener(this, kStart);
        hub->OnTrainingSelectFloor.RemoveListener(this, kFloor);
    }
}

void TrainingSpawner::OnDestroy() {
    // Cleared only while it still points here, so a newer spawner whose Awake has already run
    // stays the current one.
    if (current_.get() == this) current_ = nullptr;
    // However the scene is left, time runs normally again, and neither the
    // duel nor its play mode is left for the fields of other scenes (a duel
    // hit counts twice; grants spawn on the main field in the normal mode only).
    engine::Time::SetTimeScale(1.0f);
    // Only a duel being prepared or fought is moved to its end; any other state is kept as it is.
    if (Context::stateTraining == STATE_TRAINING::BEGIN_BATTLE ||
        Context::stateTraining == STATE_TRAINING::START_BATTLE)
        Context::stateTraining = STATE_TRAINING::END_BATTLE;
    if (Context::modePlay == MODE_PLAY::TRAINING_MODE) Context::modePlay = MODE_PLAY::NORMAL_MODE;
}

// The opposing side must not be null, since its list is read without a check; both loaders return
// early unless both sides are set. The last argument is true for the player's side (group 0) only.
AbsPlayerController* TrainingSpawner::Spawn(HERO codeName, engine::Vector3 position,
                                            IPlayerManager* playerManager, int idGroup) {
    // Each side aims at the other side's list.
    std::shared_ptr<IObjectList> other = idGroup == 0 ? spawnCompetitor->lsObject : spawnPlayer->lsObject;
    return TeamSpawner::Spawn(codeName, position, engine::Quaternion::identity(), playerManager, other,
                              idGroup, idGroup == 0);
}

void TrainingSpawner::AddBadge(AbsPlayerController& unit, int slot, int type, int star) {
    const HeroConfig* row = RowOf(unit.codeName);
    SlotHeroTraining* badge = SlotHeroTraining::Make(*unit.gameObject());
    badge->Init(slot, type, star, row ? row->Rarity : RARITY::NONE,
                unit.playerParameter ? unit.playerParameter->elementType : ELEMENT::NONE);
}

// Rebuilds the side from nothing instead of patching it: the old units go, the formation is
// spawned again, and the summed combat points are announced at the end.
void TrainingSpawner::LoadPlayer() {
    if (!spawnPlayer || !spawnCompetitor) return;
    // The tactic first, so the new units' totals include it.
    if (BuffManager* buffs = BuffManager::Peek()) buffs->UpdateTeamTaticTrainingBuff();
    EventGlobalManager* hub = EventGlobalManager::Instance();
    if (hub) hub->OnTrainingUpdateTeamTatic.Raise();
    spawnPlayer->DestroyAll();
    // The selection is a raw pointer to one of the old units, so it is dropped together with them.
    spawnPlayer->cacheSelectHero = nullptr;
    double power = 0.0;
    const UserProfile* profile = UserProfile::Peek();
    if (profile && profile->Training) {
        // The loop walks its own copy, so a change to the saved formation while units are being
        // spawned cannot disturb it.
        const std::vector<FormationUnit> formation = profile->Training->TrainingFormation;
        for (std::size_t i = 0; i < formation.size() && i < TrainingFormation::kMaxSlots; ++i) {
            AbsPlayerController* unit = Spawn(formation[i].CodeName, formation[i].Position, spawnPlayer, 0);
            // An empty slot is skipped but i still counts it: a formation of hero, NONE, hero
            // gives badges for slots 0 and 2, while lsPlayer holds the two units at 0 and 1.
            if (!unit) continue;
            spawnPlayer->lsPlayer.push_back(unit);
            if (unit->playerParameter && unit->playerParameter->statAll)
                power += unit->playerParameter->statAll->GetCombatPoint();
            AddBadge(*unit, static_cast<int>(i), 0, unit->Star());
        }
    }
    spawnPlayer->Init();
    // Raised for an empty formation or a missing profile too, with a power of 0.
    if (hub) hub->OnTrainingLoadCPPlayer.Raise(power);
}

void TrainingSpawner::LoadCompetitor() {
    if (!spawnPlayer || !spawnCompetitor) return;
    const TrainingData& row = dataTraining;
    posCompetitor.clear();
    // The shorter of the two lists decides: 5 names with 4 slots give 4 positions, so 4 opponents
    // are spawned and CodeName[i] below stays in range.
    for (std::size_t i = 0; i < row.CodeName.size() && i < row.Slot.size(); ++i)
        posCompetitor.push_back(TrainingFormation::OpponentPosition(row.Slot[i]));
    spawnCompetitor->DestroyAll();
    // The floor's records as the floor view made them; made here when that view did not run.
    if (Context::listDataCompetitor.size() < row.CodeName.size())
        Context::listDataCompetitor = CompetitorStats(row);
    // There are never more positions than names, and the check above leaves at least one record
    // per name, so both lookups by i are valid.
    for (std::size_t i = 0; i < posCompetitor.size(); ++i) {
        AbsPlayerController* unit = Spawn(row.CodeName[i], posCompetitor[i], spawnCompetitor, 1);
        if (!unit) continue;
        // A row that lists fewer stars than heroes gives the remaining ones 4.
        const int star = i < row.Star.size() ? row.Star[i] : 4;
        if (unit->playerParameter) {
            // A copy per unit: its hit points are its own.
            unit->playerParameter->Init(std::make_shared<HeroBaseStat>(*Context::listDataCompetitor[i]),
                                        star);
            // The controllers are initialised after the parameter, so they start from the floor's
            // stats and not from those the unit was spawned with.
            if (unit->attackController) unit->attackController->Init();
            if (unit->interfaceController) unit->interfaceController->Init();
        }
        spawnCompetitor->lsPlayer.push_back(unit);
        // The star comes from the row here, whereas the player's badges use the unit's own Star().
        AddBadge(*unit, static_cast<int>(i), 1, star);
    }
    spawnCompetitor->Init();
}

void TrainingSpawner::OnSelectFloor() {
    const UserProfile* profile = UserProfile::Peek();
    const ConfigManager* cfg = ConfigManager::Peek();
    // Without a profile or training data the first floor is taken.
    const int floor = profile && profile->Training ? profile->Training->Floor : 0;
    const TrainingData* row = cfg && cfg->configTraining ? cfg->configTraining->GetFloor(floor) : nullptr;
    // Past the configured floors there is nothing to fight.
    if (!row) return;
    // LoadCompetitor reads dataTraining, so the copy has to be made before it is called.
    dataTraining = *row;
    LoadCompetitor();
    LoadPlayer();
    if (bgVS) bgVS->SetActive(true);
}

void TrainingSpawner::StartBattle() {
    if (spawnPlayer) spawnPlayer->StartAttack();
    if (spawnCompetitor) spawnCompetitor->StartAttack();
    if (bgVS) bgVS->SetActive(false);
    // Set after both sides were told to attack; OnDestroy looks for this state to end a duel that
    // is left halfway.
    Context::stateTraining = STATE_TRAINING::START_BATTLE;
}

float TrainingSpawner::PercentHpPlayer() const {
    return spawnPlayer ? spawnPlayer->PercentHp() : 0.0f;
}

float TrainingSpawner::PercentHpCompetitor() const {
    return spawnCompetitor ? spawnCompetitor->PercentHp() : 0.0f;
}
