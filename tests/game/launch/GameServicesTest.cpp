/*
 * Plays whole launches and checks what the game hands to the analytics, crash report, social
 * network and push messaging services. A test starts a run, lets the analytics check answer and
 * taps into the main scene, then raises a login, a reload or a push message and looks at what was
 * recorded or shown. The services are reached through static calls, so the fixture resets them to
 * keep one test's records out of the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "LaunchFixture.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/CrashReports.h"
#include "engine/platform/PushMessaging.h"
#include "engine/platform/SocialNetwork.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/DataManager.h"
#include "game/data/OtherData.h"
#include "game/launch/GameServices.h"
#include "game/online/AnalyticManager.h"
#include "game/online/KorvaObservable.h"
#include "game/ui/TopNotification.h"
#include "game/ui/UILabel.h"

using namespace launch_test;

namespace {

class GameServicesTest : public LaunchTest {
  protected:
    void SetUp() override {
        LaunchTest::SetUp();
        engine::Analytics::Reset();
        engine::SocialNetwork::Reset();
        engine::PushMessaging::Reset();
        engine::CrashReports::Reset();
    }
    void TearDown() override {
        LaunchTest::TearDown();
        engine::Analytics::Reset();
    }
    // The analytics service's answer arrives (it comes from a worker thread).
    void AnalyticsAnswers() {
        // Joining the worker first takes thread timing out of the test; the frames after it let
        // the main thread pick the answer up.
        engine::Analytics::JoinCheck();
        app->StepFrames(2);
    }
    // A file that cannot be opened reads as empty text, so a check that something is absent means
    // little without one that finds something.
    std::string AnalyticsFile() {
        std::ifstream in(app->dataDir() / "analytics.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace

TEST_F(GameServicesTest, NothingIsLoggedBeforeTheServiceIsReadyAndNoNameEverReachesIt) {
    // Holds the answer back until ReleaseCheck, so it has to be set before the run starts.
    engine::Analytics::SetCheckMode(engine::Analytics::CheckMode::Late);
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    UserProfile::Peek()->LoadData();
    UserProfile::Peek()->Other->Nickname = "Jane Realname";
    DataManager::FbName = "Jane Social";
    // The action tells the two grants apart in the file: this one is Mission, the one after the
    // login is Free.
    AnalyticManager::LogEarnCurrency(RESOURCE::GOLD, AnalyticEnum::Action::Mission, 100);
    app->StepFrames(5);
    EXPECT_FALSE(GameServices::AnalyticsReady());
    EXPECT_TRUE(engine::Analytics::Events().empty());

    engine::Analytics::ReleaseCheck();
    AnalyticsAnswers();
    ASSERT_TRUE(GameServices::AnalyticsReady());
    EXPECT_TRUE(engine::Analytics::UserId().empty());  // not logged in: no id, and never the nickname
    TapIntoMainScene();
    ProfileModel profile;
    profile.KorvaId = "k-4711";
    profile.DisplayName = "Jane Social";
    KorvaObservable::KorvaLoginObservable().Emit(profile);
    UserProfile::Peek()->AddReward("GOLD", 250, AnalyticEnum::Action::Free);
    app->StepSeconds(5);

    EXPECT_EQ(engine::Analytics::UserId(), "k-4711");
    EXPECT_EQ(engine::CrashReports::UserId(), "k-4711");
    const std::string file = AnalyticsFile();
    EXPECT_NE(file.find("\"earn_currency\""), std::string::npos);
    EXPECT_NE(file.find("\"user_profile_id\""), std::string::npos);
    EXPECT_NE(file.find("k-4711"), std::string::npos);
    EXPECT_EQ(file.find("Jane"), std::string::npos);
    // Takes the nickname as it stands now, not the literal set above. An empty one would be found
    // at position 0 and fail here.
    EXPECT_EQ(file.find(UserProfile::Peek()->Other->Nickname), std::string::npos);
    EXPECT_EQ(file.find("\"Mission\""), std::string::npos);  // the grant before ready was dropped
}

TEST_F(GameServicesTest, AReloadedSplashStartsNothingTwice) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    AnalyticsAnswers();
    TapIntoMainScene();
    ASSERT_EQ(engine::SocialNetwork::Activations(), 1);
    const std::size_t properties = engine::Analytics::UserProperties().size();
    GameServices* first = GameServices::Peek();
    EventGlobalManager::Peek()->OnReloadData.Raise();
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::currentIndex() == 0; }));
    // Had the reload started a second check, it would be finished by now and could show in the
    // counts below.
    AnalyticsAnswers();
    app->StepFrames(3);
    EXPECT_EQ(engine::Object::FindObjectsOfType<GameServices>().size(), 1u);
    // The same address shows that the first object survived; a count of one would also fit a
    // replacement.
    EXPECT_EQ(GameServices::Peek(), first);
    EXPECT_EQ(engine::SocialNetwork::Activations(), 1);
    EXPECT_EQ(engine::Analytics::UserProperties().size(), properties);
}

TEST_F(GameServicesTest, APushMessageShowsOnTheTopBarAndOneTitledDroneOpensTheDroneSearch) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    AnalyticsAnswers();
    TapIntoMainScene();
    GUIManager* gui = GUIManager::Peek();
    // Looked up afresh on each call, because the bar may not exist before the first message; the
    // cast then gives null.
    auto bar = [&] { return dynamic_cast<TopNotification*>(gui->GetPanel(UI_PANEL::TopNotification)); };

    engine::PushMessaging::Deliver({"Rush", "Your rush charges are full!"});
    ASSERT_TRUE(StepUntil([&] { return bar() && bar()->contentLb && !bar()->contentLb->text().empty(); }));
    EXPECT_EQ(bar()->contentLb->text(), "Your rush charges are full!");
    EXPECT_FALSE(bar()->interactAction);  // shown, no tap action

    engine::PushMessaging::Deliver({"Drone", "A drone is back with rewards!"});
    ASSERT_TRUE(StepUntil([&] { return bar()->contentLb->text() == "A drone is back with rewards!"; }));
    ASSERT_TRUE(bar()->interactAction);
    bar()->OnInteract();
    ASSERT_TRUE(StepUntil([&] {
        UIPanel* drone = gui->GetPanel(UI_PANEL::DroneSearchScreen);
        return drone && drone->gameObject()->activeInHierarchy();
    }));
}
