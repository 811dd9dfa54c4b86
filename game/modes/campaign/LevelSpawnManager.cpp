/*
 * Runs the campaign's stage loop: it starts a stage, times it, and handles the pass, the loss and
 * the return. SpawnLevel loads a stage's pattern and strength into the WaveSpawner. UpdateLevel
 * pays for a pass and schedules the next stage, while PlayerDie drops back and clears the field;
 * both restart through DelaySpawnNewLevel, which replaces whatever was pending. Hub events hooked
 * up in Start drive these steps, and canAutoFail, isReturn and Context::isGameOver decide whether
 * the stage clock counts.
 */
#include "game/modes/campaign/LevelSpawnManager.h"

#include <cmath>
#include <span>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IPlayerManager.h"
#include "game/battle/PlayerManagers.h"
#include "game/battle/ScenePlayController.h"
#include "game/config/CampaignConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/IAPSystem.h"
#include "game/config/LevelConfigManager.h"
#include "game/config/LevelPatterns.h"
#include "game/config/enums/QUEST_ACTION.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CampaignActions.h"
#include "game/data/CampaignData.h"
#include "game/data/IAPData.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupLose.h"
#include "game/features/PopupWin.h"
#include "game/modes/campaign/WaveSpawner.h"
#include "game/modes/production/BuffManager.h"
#include "game/online/AnalyticEnum.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaMessages.h"
#include "game/shop/PopupSaleLevelUp.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UIShortcutButton.h"

namespace {
// Keys for the listeners added as lambdas, which cannot be compared the way member functions can.
// OnDestroy has to pass the same keys to take them off.
constexpr std::uintptr_t kStartReturn = 1, kStartRush = 2, kFinishLoad = 3;

ZoneData* CurrentZone() {
    UserProfile* profile = UserProfile::Peek();
    return profile && profile->Campaign ? profile->Campaign->GetCurrentZone() : nullptr;
}

// The level-up sale each of these highest stages opens.
SHOP_PACK LevelUpSaleAt(int highest) {
    // Matches exact stages only: 450 opens Sale_Levelup60, while 451 gives NONE.
    switch (highest) {
        case 350:
            return SHOP_PACK::Sale_Levelup40;
        case 450:
            return SHOP_PACK::Sale_Levelup60;
        case 600:
            return SHOP_PACK::Sale_Levelup80;
        case 800:
            return SHOP_PACK::Sale_Levelup100;
        case 1000:
            return SHOP_PACK::Sale_Levelup150;
        default:
            return SHOP_PACK::NONE;
    }
}

QUEST_ACTION PassActionOf(ZONE zone) {
    switch (zone) {
        case ZONE::THUNDER:
            return QUEST_ACTION::PASS_THUNDER_STAGE;
        case ZONE::WOOD:
            return QUEST_ACTION::PASS_WOOD_STAGE;
        case ZONE::FIRE:
            return QUEST_ACTION::PASS_FIRE_STAGE;
        case ZONE::WATER:
            return QUEST_ACTION::PASS_WATER_STAGE;
        default:
            return QUEST_ACTION::NONE;
    }
}
}  // namespace

// Integer division makes the gold rise by 2 every 20 stages: stages 1 to 19 pay 207, stage 20 pays
// 209 and stage 100 pays 217.
long long LevelSpawnManager::GoldForStage(int stage) {
    return static_cast<long long>(stage / 20) * 2 + 207;
}

long long LevelSpawnManager::MojoForStage(int stage) {
    if (stage < 2000) return 0;
    // Steps up by 2 per thousand stages: 2000 to 2999 round up to 1 and pay 2, and 3000 gives
    // 1.001, rounds up to 2 and pays 4. The divisor is 1000.0 because integer division would leave
    // ceil nothing to round.
    return 2 * static_cast<long long>(std::ceil((stage - 1999) / 1000.0));
}

void LevelSpawnManager::Awake() {
    // Made in Awake so it exists before Start hooks up the events; SpawnLevel and StopPending use
    // it without a null test.
    waveSpawner = gameObject()->AddComponent<WaveSpawner>();
    waveSpawner->InitFirst(this);
}

void LevelSpawnManager::Start() {
    auto* hub = EventGlobalManager::Peek();
    if (!hub) return;
    hub->PassLevel.AddListener(this, &LevelSpawnManager::UpdateLevel);
    hub->OnPlayerDie.AddListener(this, &LevelSpawnManager::PlayerDie);
    hub->ClearAndSpawnNewLevel.AddListener(this, &LevelSpawnManager::ClearAndSpawnNewLevel);
    hub->OnStartReturn.AddListener(this, kStartReturn, [this] { OnStartReturnOrRush(); });
    hub->OnStartRush.AddListener(this, kStartRush, [this] { OnStartReturnOrRush(); });
    hub->OnFinishLoadScene.AddListener(this, kFinishLoad, [this] { SpawnLevel(); });
}

// Mirrors Start entry for entry. A listener left on the hub would be called on a destroyed object.
void LevelSpawnManager::OnDestroy() {
    auto* hub = EventGlobalManager::Peek();
    if (!hub) return;
    hub->PassLevel.RemoveListener(this, &LevelSpawnManager::UpdateLevel);
    hub->OnPlayerDie.RemoveListener(this, &LevelSpawnManager::PlayerDie);
    hub->ClearAndSpawnNewLevel.RemoveListener(this, &LevelSpawnManager::ClearAndSpawnNewLevel);
    hub->OnStartReturn.RemoveListener(this, kStartReturn);
    hub->OnStartRush.RemoveListener(this, kStartRush);
    hub->OnFinishLoadScene.RemoveListener(this, kFinishLoad);
}

int LevelSpawnManager::CurrentStage() const {
    ZoneData* zone = CurrentZone();
    return zone ? zone->CurrentStage() : 1;
}

void LevelSpawnManager::SpawnLevel() {
    SpawnLevel(CurrentStage());
}

void LevelSpawnManager::SpawnLevel(int level) {
    ConfigManager* cfg = ConfigManager::Instance();
    if (!cfg || !cfg->levelPatterns || !cfg->levelConfigManager || !cfg->levelDesign) {
        engine::LogError("[Stage] the level tables are not loaded; no stage can start");
        return;
    }
    dataLevelSave = cfg->levelPatterns->ForStage(*cfg->levelConfigManager, level);
    levelBaseConfig = cfg->levelDesign->GetLevelConfig(level);
    waveSpawner->Init(dataLevelSave, levelBaseConfig, level);
    // The clock, flags and fail reason are reset before OnSpawnLevel is raised, so its listeners
    // see a fresh stage. isInStage turns true only after they have run.
    timePlay = 0;
    isClearEnemy = false;
    canAutoFail = true;
    Context::reasonFail = REASON_FAIL_SCENE::NONE;
    if (auto* hub = EventGlobalManager::Peek()) hub->OnSpawnLevel.Raise();
    Context::isInStage = true;
}

// Cancels both sources of new enemies: the restart still waiting and the group routines of the
// running wave.
void LevelSpawnManager::StopPending() {
    if (delaySpawnLevel) StopRoutine(delaySpawnLevel);
    delaySpawnLevel = {};
    waveSpawner->StopSpawnEnemy();
}

void LevelSpawnManager::DelaySpawnNewLevel(int level, float delay) {
    StopPending();
    // Held before the wait starts, so no kill of the clearing starts a wave.
    waveSpawner->SetCanSpawnNewWave(false);
    delaySpawnLevel = StartRoutine([this, level, delay]() -> engine::Routine {
        waveSpawner->SetCanSpawnNewWave(false);
        co_await engine::Wait(delay);
        // Cleared before SpawnLevel, so a StopPending reached from there does not try to stop the
        // routine it is running in.
        delaySpawnLevel = {};
        SpawnLevel(level);
        // Lifted only once the new stage is set up. After a loss, further deaths are ignored and
        // the clock stands still until then.
        Context::isGameOver = false;
    });
}

void LevelSpawnManager::ClearStage() {
    isClearEnemy = true;
    ScenePlayController* scene = ScenePlayController::Instance();
    if (!scene) return;
    // From the last to the first; a unit taken off the list meanwhile is not visited twice.
    auto& list = scene->listEnemyController;
    // The test comes before the decrement, so a list of three visits 2, 1, 0 and an empty one
    // nothing. A death can shorten the list by more than one, hence the bound check inside.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;
        auto* enemy = dynamic_cast<AbsEnemyController*>(list[i]);
        if (!enemy) continue;
        if (!enemy->isInit) {
            // A mini-boss still entering never steps, so its death would
            // fall into a later stage's counts: it leaves quietly instead.
            enemy->DespawnQuietly();
            continue;
        }
        enemy->AutoDie();
    }
}

// Restarts the current stage: the stage number stays as it is and no win or loss popup shows.
void LevelSpawnManager::ClearAndSpawnNewLevel() {
    ClearStage();
    DelaySpawnNewLevel(CurrentStage(), kRestartDelay);
    UpdateUILevel();
}

void LevelSpawnManager::UpdateUILevel() {
    if (auto* hub = EventGlobalManager::Peek()) hub->OnRefreshStageHud.Raise();
}

// Fells every living unit of both squads instead of ending the stage directly, so a timeout runs
// through the same PlayerDie handling as a defeat in battle.
void LevelSpawnManager::AutoFail() {
    IPlayerManager* field = PlayerManagers::ForMode(MODE_PLAY::NORMAL_MODE);
    bool anyAlive = false;
    if (field) {
        for (const auto* list : {&field->GetPlayerNormal(), &field->GetPlayerElite()})
            for (AbsPlayerController* unit : *list)
                if (unit && !unit->IsDie()) {
                    unit->AutoDie();
                    anyAlive = true;
                }
    }
    // An empty (or already fallen) squad raises no death: the stage ends here.
    if (!anyAlive) PlayerDie(nullptr);
}

void LevelSpawnManager::Update() {
    // Turns frames into ticks of about a second. The overshoot is dropped on reset, so a tick can
    // run up to a frame long.
    tempCounter -= engine::Time::deltaTime();
    if (tempCounter > 0) return;
    tempCounter = 1.0f;
    if (!canAutoFail || isReturn || Context::isGameOver) return;
    ++timePlay;
    // Before this tutorial is done the clock still counts and is still raised below, but the stage
    // cannot time out.
    if (TutorialHelper::IsDone(Tutorial::DoubleTapMerge)) {
        ConfigManager* cfg = ConfigManager::Instance();
        const int stageTime = cfg && cfg->CampaignCfg ? cfg->CampaignCfg->StageTime : 0;
        // With a stage time of 60 and a warning of 5, the sound plays on each tick from 55, and
        // the failure comes at 61 because that test is strict.
        if (timePlay + kWarningSeconds >= stageTime) AudioAssistant::Shot(TYPE_SOUND::TIME_DOWN);
        if (timePlay > stageTime) {
            canAutoFail = false;
            // Set before AutoFail, because PlayerDie fills in PLAYER_DIE only where the reason is
            // still NONE.
            Context::reasonFail = REASON_FAIL_SCENE::TIME_OUT;
            AutoFail();
        }
    }
    // Despite the event's name, listeners get the seconds played, not the seconds left.
    if (auto* hub = EventGlobalManager::Peek()) hub->TimeRemainLevel.Raise(timePlay);
}

void LevelSpawnManager::UpdateLevel() {
    UserProfile* profile = UserProfile::Peek();
    ZoneData* zone = CurrentZone();
    if (!profile || !zone || !profile->Campaign) return;
    // Read once before PassStage touches the zone, so the rewards, popup, ranking and next stage
    // all refer to the stage just passed.
    const int s = zone->CurrentStage();
    // Stops the clock between stages; SpawnLevel turns it on again.
    canAutoFail = false;
    const long long gold = GoldForStage(s);
    // Below stage 2000 no draw is made, as the && stops first. From there on mojo is paid only
    // when the draw gives 1.
    const long long mojo = s >= 2000 && engine::Random::Range(0, 2) == 1 ? MojoForStage(s) : 0;
    CampaignData& campaign = *profile->Campaign;
    // The sale is looked up for the stage being reached, not the one passed: passing 349 asks for
    // 350 and gets Sale_Levelup40.
    const CampaignActions::Pass pass = CampaignActions::PassStage(
        *profile, *zone, gold, mojo, LevelUpSaleAt(s + 1), PassActionOf(campaign.CurrentZone));
    const int zoneId = EnumToInt(campaign.CurrentZone);
    PopupWin::Show(s, zoneId, timePlay, static_cast<int>(gold), static_cast<int>(mojo),
                   pass.newBest || timePlay < Context::GetTimeBestStage(s - 1));
    if (pass.saleFrom) ShowLevelUpSale(pass.sale, *pass.saleFrom);
    ReportRanking(s);
    // A pass can open features: their buttons show or hide at once.
    UIShortcutButton::UpdateListShortcut();
    StartPassTutorials(s);
    DelaySpawnNewLevel(s + 1, kNextStageDelay);
    UpdateUILevel();
    // Buffs are recomputed only when the battle's hero limit has grown past the value the manager
    // holds.
    if (BuffManager* buffs = BuffManager::Peek();
        buffs && buffs->GetMaxHeroInBattle() > buffs->MaxHeroInBattle)
        buffs->UpdateBuff();
}

void LevelSpawnManager::ShowLevelUpSale(SHOP_PACK pack, engine::DateTime start) {
    GUIManager* gui = GUIManager::Peek();
    if (!gui) return;
    // The queued callback captures by value and looks up the profile and pack when it runs, as
    // this call is over by then. A pack no longer found shows nothing.
    gui->AddPopupQueue([pack, start] {
        const UserProfile* user = UserProfile::Peek();
        const ShopPack* sale = user && user->IAPCfg ? user->IAPCfg->GetShopSalePack(pack) : nullptr;
        // The popup ends with the sale: 3 days after its start.
        if (sale) PopupSaleLevelUp::Show(*sale, start.AddDays(kSaleDays));
    });
}

void LevelSpawnManager::ReportRanking(int stage) {
    const UserProfile* profile = UserProfile::Peek();
    if (!profile || !profile->Campaign) return;
    const CampaignData& campaign = *profile->Campaign;
    // Sends only while the ranking runs and only for a new high: with 120 recorded, passing 120
    // stays silent and 121 is reported.
    if (campaign.TimeEndRanking <= engine::Clock::Current()->UtcNow() || campaign.MaxStageRanking >= stage)
        return;
    UpdateMaxStageRankingRequest request;
    request.MaxStage = stage;
    request.Zone = EnumToInt(campaign.CurrentZone);
    request.NeedUpdate = campaign.isNeedUpdate;
    // Not retried: the next pass of a higher stage reports again.
    KorvaIO::Instance().SendMessage(
        request,
        [stage](const MessageResponse& reply) {
            // The profile is fetched again because the reply comes later. An error returns before
            // isNeedUpdate is cleared, so the next report carries the flag again.
            UserProfile* user = UserProfile::Peek();
            if (reply.Error || !user || !user->Campaign) return;
            user->Campaign->isNeedUpdate = false;
            // A late reply never lowers what a later one recorded.
            if (user->Campaign->MaxStageRanking < stage) user->Campaign->MaxStageRanking = stage;
            user->Campaign->Save(true);
        },
        [](const std::optional<KorvaError>&) {});
}

// Starts at most one tutorial per pass, and none while the rating popup is open or another
// tutorial is showing.
void LevelSpawnManager::StartPassTutorials(int stage) {
    GUIManager* gui = GUIManager::Peek();
    if (UIPanel* rating = gui ? gui->GetPanel(UI_PANEL::PopupRating) : nullptr;
        rating && rating->isActiveAndEnabled())
        return;
    // A FirstReturn tutorial waiting at its first step is moved on here once the stage is high
    // enough, instead of being started again.
    if (TutorialHelper::IsShowingTut() && TutorialHelper::ShowingTut() == Tutorial::FirstReturn &&
        TutorialHelper::ShowingStep() == 0 && stage >= kFirstReturnStage) {
        Shortcut::GoTo(ShortcutType::MainMenu);
        PopupTutorial::NextStep();
    }
    const UserProfile* profile = UserProfile::Peek();
    if (!profile || !profile->Campaign || TutorialHelper::IsShowingTut()) return;
    const int level = profile->Campaign->PlayerLevel();
    auto open = [&](ShortcutType feature) {
        return profile->CheckUnlockedFeature(feature) == UserProfile::FeatureUnlockState::Available;
    };
    struct FeatureTutorial {
        Tutorial tut;
        int level;
        ShortcutType feature;
    };
    // Checked in order, and the first entry that is due, not done and unlocked wins. At level 30
    // with only TrainingTut done, SecretaryTut starts before HireTut if its feature is open.
    static constexpr FeatureTutorial kByLevel[] = {
        {Tutorial::TrainingTut, 10, ShortcutType::Training},
        {Tutorial::SecretaryTut, 15, ShortcutType::Commander},
        {Tutorial::DroneTut, 25, ShortcutType::Radar},
        {Tutorial::HireTut, 30, ShortcutType::Hire},
        {Tutorial::AlphabetTut, 40, ShortcutType::Alphabet},
    };
    Tutorial start = Tutorial::NONE;
    if (stage >= kFirstReturnStage && !TutorialHelper::IsDone(Tutorial::FirstReturn)) {
        start = Tutorial::FirstReturn;
    } else {
        for (const FeatureTutorial& t : kByLevel)
            if (level >= t.level && !TutorialHelper::IsDone(t.tut) && open(t.feature)) {
                start = t.tut;
                break;
            }
    }
    if (start == Tutorial::NONE) return;
    // Cleared before the tutorial is shown, so the clearing cannot take the new popup with it.
    if (gui) gui->ClearGUI(true);
    PopupTutorial::Show(start, 0);
}

void LevelSpawnManager::PlayerDie(AbsPlayerController*) {
    // Setting isGameOver below makes a loss count once, however many deaths follow. A death that
    // leaves the squad standing returns at the IsLose check; with no field manager, the call
    // counts as a loss.
    if (Context::isGameOver) return;
    IPlayerManager* field = PlayerManagers::ForMode(MODE_PLAY::NORMAL_MODE);
    if (field && !field->IsLose()) return;
    if (Context::reasonFail == REASON_FAIL_SCENE::NONE) Context::reasonFail = REASON_FAIL_SCENE::PLAYER_DIE;
    Context::isGameOver = true;
    PopupLose::Show();
    ZoneData* zone = CurrentZone();
    int stage = 1;
    if (zone) {
        // With a drop of 1, stage 50 falls to 49, while stage 1 would reach 0 and is held at 1.
        stage = zone->CurrentStage() - kLossDrop;
        if (stage <= 0) stage = 1;
        zone->SetCurrentStage(stage);
        // A non-null zone was reached through this same profile and campaign, so neither is tested
        // again.
        UserProfile::Peek()->Campaign->Save(true);
    }
    ClearStage();
    DelaySpawnNewLevel(stage, kNextStageDelay);
    UpdateUILevel();
}

// Pending spawns stop before the field is cleared, so nothing refills it. No new stage is
// scheduled here; that is left to a later event.
void LevelSpawnManager::OnStartReturnOrRush() {
    StopPending();
    ClearStage();
}
