#include "LaunchFixture.h"
#include "engine/time/Application.h"
#include "engine/ui/Text.h"
#include "game/battle/PoolObjectManager.h"
#include "game/battle/ShotEffects.h"
#include "game/core/DamageInTraining.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CampaignData.h"
#include "game/data/OtherData.h"
#include "game/features/ScreenMain.h"
#include "game/ui/LoadingManager.h"
#include "support/LogCapture.h"

using namespace launch_test;

TEST_F(LaunchTest, ANewAndAReturningProfileReachTheMainSceneWithTheReturnPopupsInOrder) {
    const engine::DateTime start(2024, 3, 5, 10, 0, 0);
    StartRun(start);
    EXPECT_TRUE(Splash()->TapEnabled());  // offline: no login result to wait for
    TapIntoMainScene();
    EXPECT_TRUE(UserProfile::Peek()->Loaded);
    EXPECT_TRUE(Context::isInit);
    EXPECT_EQ(UserProfile::Peek()->Other->LastTimeLogin, start);
    // The main screen stands over the campaign.
    auto* screen = dynamic_cast<ScreenMain*>(GUIManager::Peek()->GetCurrentScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(screen->CurrentStageLb->text(), "Stage 1");
    // The battle's effects are pooled from the start.
    ASSERT_NE(PoolObjectManager::Peek(), nullptr);
    EXPECT_TRUE(PoolObjectManager::Peek()->textDamage);
    ASSERT_NE(ShotEffects::Peek(), nullptr);
    EXPECT_NE(ShotEffects::Peek()->Prefab(engine::Template("SliceFx_BladeDancer")), nullptr);
    // A first launch shows the first tutorial and queues no popup.
    EXPECT_EQ(TutorialHelper::ShowingTut(), Tutorial::DispatchAndMerge);
    EXPECT_TRUE(Opened().empty());
    FinishAllTutorials();
    // Far enough into the campaign for the check-in to be open.
    UserProfile::Peek()->Campaign->HighestStageAllZone = 500;
    UserProfile::Peek()->Campaign->Save(true);
    // Rated already: the rating offer of level 50 does not come before the return popups.
    UserProfile::Peek()->Other->RatedGame = 5;
    UserProfile::Peek()->Other->Save(true);
    const std::int64_t id = UserProfile::Peek()->Other->ID;
    Opened().clear();
    app->clock().Advance(30.0);
    const engine::DateTime quit = Now();
    EndRun();

    // Away 11 minutes: the offline reward first, the check-in after it closes
    // (the tabbed one: the player is in the new-user series).
    StartRun(quit.AddSeconds(660));
    TapIntoMainScene();
    ASSERT_EQ(UserProfile::Peek()->CheckUnlockedFeature(ShortcutType::Checkin),
              UserProfile::FeatureUnlockState::Available);
    const OtherData& other = *UserProfile::Peek()->Other;
    EXPECT_EQ(other.ID, id);  // the saved model of the first run
    EXPECT_EQ(other.LastTimeLogoff, quit);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"PopupOfflineReward"}));
    GUIManager::Peek()->GetTopPopup()->Close();
    app->StepFrames(2);
    ASSERT_NE(GUIManager::Peek()->GetTopPopup(), nullptr);
    EXPECT_EQ(GUIManager::Peek()->GetTopPopup()->GetID(), UI_PANEL::PopupCheckInExtended);
    EXPECT_TRUE(GameManager::Peek()->isShowOfflineReward);
    EXPECT_TRUE(GameManager::Peek()->isShowCheckinPopup);
}

TEST_F(LaunchTest, AShortAbsenceQueuesNoOfflineReward) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    const engine::DateTime quit = Now();
    EndRun();
    Opened().clear();
    StartRun(quit.AddSeconds(600));  // exactly 600 s is not more than 600
    TapIntoMainScene();
    for (const std::string& opened : Opened()) EXPECT_NE(opened, "PopupOfflineReward");
}

TEST_F(LaunchTest, ReloadingTheSplashKeepsOneOfEachManagerAndTheModel) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    GameManager* gm = GameManager::Peek();
    EventGlobalManager::Peek()->OnReloadData.Raise();
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::currentIndex() == 0; }));
    app->StepFrames(3);
    EXPECT_EQ(engine::Object::FindObjectsOfType<GameManager>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<GUIManager>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<EventGlobalManager>().size(), 1u);
    EXPECT_EQ(GameManager::Peek(), gm);
    ASSERT_NE(Splash(), nullptr);
    EXPECT_TRUE(Splash()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(UserProfile::Peek()->Loaded);
}

// The run state a training duel leaves (as an earlier run in this process
// may) is gone at the next launch; a splash reload keeps the run's own.
TEST_F(LaunchTest, ALaunchStartsFromTheProcessStartsRunStateAndASplashReloadKeepsIt) {
    auto leave = [] {
        Context::modePlay = MODE_PLAY::TRAINING_MODE;
        Context::stateTraining = STATE_TRAINING::START_BATTLE;
        Context::isInStage = true;
        Context::posSpawnHero = {3.5f, -8.0f, 0.0f};
        Context::timeStartFightTraining = 698.7f;
        Context::listDmgCompetitor.push_back(DamageInTraining{});
    };
    leave();
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    EXPECT_EQ(Context::modePlay, MODE_PLAY::NORMAL_MODE);
    EXPECT_EQ(Context::stateTraining, STATE_TRAINING::CHOOSE_LEVEL);
    EXPECT_FALSE(Context::isInStage);
    EXPECT_EQ(Context::posSpawnHero.x, 0.0f);
    EXPECT_EQ(Context::timeStartFightTraining, 0.0f);
    EXPECT_TRUE(Context::listDmgCompetitor.empty());
    TapIntoMainScene();
    leave();
    EventGlobalManager::Peek()->OnReloadData.Raise();
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::currentIndex() == 0; }));
    app->StepFrames(3);
    EXPECT_EQ(Context::modePlay, MODE_PLAY::TRAINING_MODE);
    EXPECT_EQ(Context::timeStartFightTraining, 698.7f);
    EXPECT_EQ(Context::listDmgCompetitor.size(), 1u);
}

TEST_F(LaunchTest, TheMainSceneOpenedAloneLoadsTheSplashScene) {
    auto solo = std::make_unique<testing_support::HeadlessApp>();
    GameScenes::Register();
    ASSERT_TRUE(engine::SceneManager::LoadScene(1));
    solo->Step();
    EXPECT_EQ(engine::SceneManager::currentIndex(), 0);
    EXPECT_NE(engine::Object::FindObjectOfType<GameManager>(), nullptr);
    solo.reset();
    ResetSingletonQuitFlags();
}

TEST_F(LaunchTest, ASceneLoadRunsItsStoredActionAgainUntilCleared) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    LoadingManager* loader = LoadingManager::Instance();
    std::vector<std::string> log;
    EventGlobalManager::Peek()->OnFinishLoadScene.AddListener(&log, 1, [&] { log.push_back("finish"); });
    loader->LoadScene(SCENE_INDEX::TRAINING, [&] { log.push_back("action"); });
    ASSERT_TRUE(StepUntil([&] { return !loader->IsLoading(); }));
    loader->LoadScene(SCENE_INDEX::TRAINING);  // no action: the stored one runs again
    ASSERT_TRUE(StepUntil([&] { return !loader->IsLoading(); }));
    loader->LoadScene(SCENE_INDEX::TRAINING, nullptr, true);  // cleared
    ASSERT_TRUE(StepUntil([&] { return !loader->IsLoading(); }));
    EXPECT_EQ(log, (std::vector<std::string>{"finish", "action", "finish", "action", "finish"}));
    EventGlobalManager::Peek()->OnFinishLoadScene.RemoveListener(&log, 1);
}

// A first launch into the field logs a few plain lines: no markup, and no
// complaint about heroes the player does not own.
TEST_F(LaunchTest, AFirstLaunchLogsPlainLinesAndNoUnownedHeroes) {
    testing_support::LogCapture log;
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    app->StepSeconds(5.0);
    EXPECT_LT(log.Messages().size(), 15u);
    for (const auto& [level, message] : log.Messages()) {
        EXPECT_EQ(message.find('<'), std::string::npos) << message;
        EXPECT_EQ(message.find("HeroParam"), std::string::npos) << message;
    }
}
