#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "LaunchFixture.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Random.h"
#include "engine/time/SimulatedWallClock.h"
#include "game/config/CampaignConfig.h"
#include "game/config/ConfigManager.h"
#include "game/data/CampaignData.h"
#include "game/data/ProductData.h"
#include "game/data/ResourceData.h"
#include "game/data/ZoneData.h"
#include "game/launch/ScriptedPlayer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace launch_test;

namespace {

using Store = std::map<std::string, std::string>;

// Every value of a store, by namespace and key, as text.
Store ReadAll(engine::PrefsStore& store) {
    testing_support::LogCapture quiet;  // a look-up of the wrong kind warns
    Store all;
    for (engine::Prefs* prefs : {&store.Protected(), &store.Plain()})
        for (const std::string& key : prefs->KeysWithPrefix("")) {
            std::string value;
            if (auto s = prefs->FindString(key))
                value = "s:" + *s;
            else if (auto i = prefs->FindInt(key))
                value = "i:" + std::to_string(*i);
            else if (auto f = prefs->FindFloat(key))
                value = "f:" + std::to_string(*f);
            all[prefs->Name() + "/" + key] = value;
        }
    return all;
}

// The scripted player on the real launch, its wall clock on game time (as a
// headless run at a speed other than 1 has it).
class ScriptedPlayerTest : public LaunchTest {
  protected:
    struct Result {
        Store store;
        ScriptedPlayer::Counts counts;
        bool firstTutorialDone = false;
        std::int64_t gold = 0;
        bool batteryVisited = false;  // the battery saver was opened and left
        PRODUCT_BOOST_TYPE boost = PRODUCT_BOOST_TYPE::NONE;
        engine::DateTime autoPlayEnd;
        int autoPlayVideosLeft = 0;
    };
    // A fresh player, seeded, plays `seconds` of game time from `start`, then quits.
    Result Play(double seconds, std::uint64_t seed, engine::DateTime start) {
        Result r;
        testing_support::PrefsFixture fresh;
        Context::isInit = false;
        UserDataLinks::Reset();
        engine::ui::Input::Reset();
        app = std::make_unique<testing_support::HeadlessApp>();
        engine::SimulatedWallClock::Install(app->app(), start);
        GameScenes::Register();
        EXPECT_TRUE(engine::SceneManager::LoadScene(0));
        std::string error;
        EXPECT_TRUE(GameStartup::LoadConfiguration(&error)) << error;
        ScriptedPlayer* player = ScriptedPlayer::Install(app->app(), seed);
        app->StepSeconds(seconds);
        r.counts = player->counts();
        r.firstTutorialDone = TutorialHelper::IsDone(Tutorial::DispatchAndMerge);
        if (UserProfile* p = UserProfile::Peek(); p && p->Resources)
            r.gold = p->Resources->GetResource(RESOURCE::GOLD);
        if (UserProfile* p = UserProfile::Peek(); p && p->Production) {
            r.boost = p->Production->BoostType;
            r.autoPlayEnd = p->Production->AutoPlayEndTime;
            r.autoPlayVideosLeft = p->Production->AdsAutoPlayRemain;
        }
        if (GUIManager* gui = GUIManager::Peek())
            if (UIPanel* battery = gui->GetPanel(UI_PANEL::ScreenBatterySaveMode))
                r.batteryVisited = !battery->IsOpen();
        engine::Application::Quit();
        app->Step();
        app.reset();
        ResetSingletonQuitFlags();
        r.store = ReadAll(fresh.Store());
        return r;
    }
};

// Ten minutes of a new player: through the first tutorial, merging on the
// field, with the gold its rewards and kills bring.
TEST_F(ScriptedPlayerTest, ANewPlayersFirstTenMinutesGetPastTheFirstTutorial) {
    const Result r = Play(600.0, 1, engine::DateTime(2024, 3, 5, 10, 0, 0));
    EXPECT_TRUE(r.firstTutorialDone);
    EXPECT_GT(r.counts.merges, 5);
    EXPECT_GT(r.gold, 0);
}

// A few minutes past the tutorials the player has bought an ad boost and ad
// auto-play time, and has been through the battery saver and out by its slider.
TEST_F(ScriptedPlayerTest, ThePlayerBuysBoostAndAutoPlayAndLeavesTheBatterySaver) {
    const engine::DateTime start(2024, 3, 5, 10, 0, 0);
    // A video lasts real seconds: none here, so the run does not hang on the machine's speed.
    engine::Ads::SetShowSeconds(0.0);
    const Result r = Play(300.0, 1, start);
    engine::Ads::Reset();
    EXPECT_EQ(r.boost, PRODUCT_BOOST_TYPE::ADS);
    EXPECT_GT(r.autoPlayEnd, start);
    EXPECT_GT(r.autoPlayVideosLeft, 0);
    EXPECT_TRUE(r.batteryVisited);
}

// The squad the first tutorial leaves, never moved again, clears the stage
// it stands on within the stage's timer: every lane it fires along is
// crossed by enemies.
TEST_F(ScriptedPlayerTest, TheFirstTutorialsSquadLeftAloneClearsItsStage) {
    engine::Random::Seed(1);  // as the executable's --seed 1: the same run whatever ran before
    testing_support::PrefsFixture fresh;
    Context::isInit = false;
    UserDataLinks::Reset();
    engine::ui::Input::Reset();
    app = std::make_unique<testing_support::HeadlessApp>();
    engine::SimulatedWallClock::Install(app->app(), engine::DateTime(2024, 3, 5, 10, 0, 0));
    GameScenes::Register();
    ASSERT_TRUE(engine::SceneManager::LoadScene(0));
    std::string error;
    ASSERT_TRUE(GameStartup::LoadConfiguration(&error)) << error;
    ScriptedPlayer::Install(app->app(), 1);
    ASSERT_TRUE(StepUntil([] { return TutorialHelper::IsDone(Tutorial::DispatchAndMerge); }, 300.0));
    ScriptedPlayer::Stop();
    FinishAllTutorials();  // the stage timer runs
    const int stage = UserProfile::Peek()->Campaign->GetCurrentZone()->CurrentStage();
    const int CampaignStageTime = ConfigManager::Peek()->CampaignCfg->StageTime;
    EXPECT_TRUE(
        StepUntil([&] { return UserProfile::Peek()->Campaign->GetCurrentZone()->CurrentStage() > stage; },
                  CampaignStageTime))
        << "stage " << stage << " still stands after " << CampaignStageTime << " s";
    engine::Application::Quit();
    app->Step();
    app.reset();
    ResetSingletonQuitFlags();
}

// Values that only grow while a game is played: one that was saved and then
// lost would read lower after a crash.
constexpr const char* kGrowing[][2] = {{"plain", "DATA_CHANGE_COUNT"},
                                       {"protected", "CampaignData_HighestStageAllZone"},
                                       {"protected", "TutorialData_DispatchAndMerge"},
                                       {"protected", "TutorialData_LevelUpAcademy"}};

std::int64_t Growing(engine::PrefsStore& store, int i) {
    engine::Prefs& prefs = std::string_view(kGrowing[i][0]) == "plain" ? store.Plain() : store.Protected();
    return prefs.FindInt(kGrowing[i][1]).value_or(0);
}

// A scripted hour in a child process is killed (SIGKILL) at a seeded moment;
// every value the child had reported saved (its store said the writes were
// durable) is still there, and the store opens whole. A plain test: the
// parent holds no store or engine (and so no thread) when it forks.
TEST(ScriptedPlayerCrashTest, ASigkillInAScriptedHourLosesNothingReportedSaved) {
    testing_support::TempDir dir;
    const std::filesystem::path file = dir / "prefs.db";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // An earlier launch's analytics check thread, ended but not joined, would
    // leave the child a handle to a stack its next thread reuses.
    engine::Analytics::JoinCheck();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        std::shared_ptr<engine::PrefsStore> store = engine::PrefsStore::Open(file);
        if (!store) ::_exit(2);
        engine::PrefsStore::SetCurrent(store);
        auto app = std::make_unique<testing_support::HeadlessApp>();
        engine::SimulatedWallClock::Install(app->app(), engine::DateTime(2024, 3, 5, 10, 0, 0));
        GameScenes::Register();
        std::string error;
        if (!engine::SceneManager::LoadScene(0) || !GameStartup::LoadConfiguration(&error)) ::_exit(3);
        ScriptedPlayer::Install(app->app(), 1);
        for (int frame = 0; frame < 3600 * 60; ++frame) {
            app->Step();
            // Now and then: what the store holds as durable, reported.
            if (frame % 30 == 0 && store->Plain().Flush() && store->Protected().Flush()) {
                std::string line;
                for (int i = 0; i < static_cast<int>(std::size(kGrowing)); ++i)
                    line += std::to_string(Growing(*store, i)) + " ";
                line += "\n";
                if (::write(fds[1], line.data(), line.size()) < 0) ::_exit(4);
            }
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // The seeded moment: half a second to two seconds of real time after the child's first report.
    std::string reported, buffer(4096, '\0');
    while (reported.find('\n') == std::string::npos) {
        const ssize_t n = ::read(fds[0], buffer.data(), buffer.size());
        if (n <= 0) break;
        reported.append(buffer.data(), static_cast<std::size_t>(n));
    }
    engine::RandomSource seed(29);
    std::this_thread::sleep_for(std::chrono::duration<double>(seed.Range(0.5f, 2.0f)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before the kill (status " << status << ")";
    for (ssize_t n; (n = ::read(fds[0], buffer.data(), buffer.size())) > 0;)
        reported.append(buffer.data(), static_cast<std::size_t>(n));
    ::close(fds[0]);
    // The last whole line the child reported.
    const std::size_t end = reported.rfind('\n');
    ASSERT_NE(end, std::string::npos) << "nothing was reported saved before the kill";
    const std::size_t begin = reported.rfind('\n', end - 1);
    const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
    std::istringstream last(reported.substr(from, end - from));
    testing_support::LogCapture log;
    std::string error;
    std::shared_ptr<engine::PrefsStore> store = engine::PrefsStore::Open(file, &error);
    ASSERT_TRUE(store) << error;
    EXPECT_TRUE(store->RecoveryNote().empty()) << store->RecoveryNote();
    for (int i = 0; i < static_cast<int>(std::size(kGrowing)); ++i) {
        std::int64_t saved = 0;
        last >> saved;
        EXPECT_GE(Growing(*store, i), saved) << kGrowing[i][1] << " lost what was reported saved";
    }
    EXPECT_GT(Growing(*store, 0), 0) << "the hour saved nothing before the kill";
}

#ifdef MS_GAME_EXE
// Runs the game executable headless with the scripted player; true when it exits 0.
bool RunGame(const std::filesystem::path& dataDir, const std::string& flags) {
    const std::string command = std::string("'") + MS_GAME_EXE + "' --headless --data-dir '" +
                                dataDir.string() + "' " + flags + " > '" + (dataDir / "run.log").string() +
                                "' 2>&1";
    return std::system(command.c_str()) == 0;
}

// Two runs of the executable with the same seeds, start time and length
// (a scripted hour that crosses midnight) end with stores equal value for value.
TEST_F(ScriptedPlayerTest, TwoScriptedHoursOfTheSameSeedsSaveTheSameValues) {
    testing_support::TempDir dir;
    const std::string flags = "--seconds 3600 --player 1 --seed 3 --start-time 2024-03-05T23:30:00Z";
    Store stores[2];
    for (int i = 0; i < 2; ++i) {
        const std::filesystem::path data = dir / ("run" + std::to_string(i));
        std::filesystem::create_directories(data);
        ASSERT_TRUE(RunGame(data, flags)) << "see " << (data / "run.log").string();
        std::string error;
        std::shared_ptr<engine::PrefsStore> store =
            engine::PrefsStore::Open(engine::PrefsStore::FileIn(data), &error);
        ASSERT_TRUE(store) << error;
        stores[i] = ReadAll(*store);
    }
    const Store& a = stores[0];
    const Store& b = stores[1];
    ASSERT_GT(a.size(), 50u);
    for (const auto& [key, value] : a) {
        auto other = b.find(key);
        ASSERT_NE(other, b.end()) << "the second run has no " << key;
        ASSERT_EQ(value, other->second) << "first difference at " << key;
    }
    EXPECT_EQ(a.size(), b.size());
    // The wall clock followed the game: the logoff an hour after the start.
    const auto login = engine::DateTime::ParseExact(a.at("protected/OtherData_LastTimeLogin").substr(2));
    const auto logoff = engine::DateTime::ParseExact(a.at("protected/OtherData_LastTimeLogoff").substr(2));
    ASSERT_TRUE(login && logoff);
    EXPECT_NEAR((*logoff - *login).TotalSeconds(), 3600.0, 10.0);
}
#endif

}  // namespace
