#include <map>
#include <optional>
#include <string>

#include "LaunchFixture.h"
#include "engine/platform/Random.h"
#include "engine/time/SimulatedWallClock.h"
#include "game/data/ResourceData.h"
#include "game/launch/ScriptedPlayer.h"
#include "support/LogCapture.h"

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

// Two scripted hours of the same seeds and start end with equal stores.
TEST_F(ScriptedPlayerTest, TwoScriptedHoursOfTheSameSeedsSaveTheSameValues) {
    const engine::DateTime start(2024, 3, 5, 23, 30, 0);  // the hour crosses midnight
    engine::Random::Seed(3);
    const Store a = Play(3600.0, 1, start).store;
    engine::Random::Seed(3);
    const Store b = Play(3600.0, 1, start).store;
    ASSERT_FALSE(a.empty());
    for (const auto& [key, value] : a) {
        auto other = b.find(key);
        ASSERT_NE(other, b.end()) << "the second run has no " << key;
        ASSERT_EQ(value, other->second) << "first difference at " << key;
    }
    EXPECT_EQ(a.size(), b.size());
}

}  // namespace
