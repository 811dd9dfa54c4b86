/*
 * Checks when a passed stage is reported to the ranking server and what the reply changes in the
 * campaign. The fixture logs in to a test backend and opens a season that ends a day ahead. Pass
 * then drives the stage flow, and WaitFor steps frames until the reply shows in the campaign.
 * Where nothing is expected to change there is nothing to wait for, so Settle sends a message of
 * its own and waits for that answer. Reports reads what arrived from the server's side.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/DeviceInfo.h"
#include "game/config/enums/EnumTraits.h"
#include "game/data/CampaignData.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaMessages.h"
#include "support/TestBackend.h"
#include "tests/game/stages/StageFixture.h"

namespace {

constexpr const char* kReport = "UPDATE_MAXSTAGE_RANKING";

// The stage flow logged in to the real test backend, in a running ranking season.
class RankingReportTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        // The device id is built from the test's name, so each test logs in under an identity of
        // its own.
        device = "dev-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
        engine::DeviceInfo::SetUniqueIdentifier(device);
        bool done = false;
        std::optional<KorvaError> outcome;
        // Connected before the login starts, so the outcome cannot slip by unheard. An empty error
        // means success.
        auto id = KorvaIO::Instance().OnLoginResult.Connect([&](const std::optional<KorvaError>& e) {
            done = true;
            outcome = e;
        });
        ASSERT_TRUE(KorvaIO::Instance().Connect(server.Url()));
        ASSERT_TRUE(WaitFor([&] { return done; })) << "no login outcome";
        // The handler refers to local variables of this method and must be gone before they are.
        KorvaIO::Instance().OnLoginResult.Disconnect(id);
        ASSERT_FALSE(outcome) << outcome->ErrorMessage;
        CampaignData& campaign = *profile->Campaign;
        campaign.TimeEndRanking = engine::Clock::Current()->UtcNow().AddDays(1);
        campaign.MaxStageRanking = 0;
        // Together with a best of 0 this is the starting point the tests count on: any stage from
        // 1 up is a new best, and the first report asks for the update.
        campaign.isNeedUpdate = true;
    }
    void TearDown() override {
        // The connection is reset before the base class takes down the stage that its replies act
        // on.
        KorvaIO::Instance().Reset();
        engine::DeviceInfo::SetUniqueIdentifier("");
        StageTest::TearDown();
    }
    // Steps frames until done() holds; false after a generous real-time limit.
    bool WaitFor(const std::function<bool()>& done) {
        // The limit uses the steady clock because the backend answers in real time, while app.Step
        // moves the game's own time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Every reply to what was sent before has been handled once this returns.
    void Settle() {
        // Works because replies are handled in the order of the requests. A refusal counts as an
        // answer as well, since only its arrival matters.
        bool answered = false;
        KorvaIO::Instance().SendMessage(
            GetMaxStageRankingRequest(), [&](const MessageResponse&) { answered = true; },
            [&](const std::optional<KorvaError>&) { answered = true; });
        ASSERT_TRUE(WaitFor([&] { return answered; }));
    }
    // The fields of every ranking report the server received (this test's server only).
    std::vector<nlohmann::json> Reports() {
        std::vector<nlohmann::json> out;
        const nlohmann::json state = server.State();
        // The server also records other messages, such as the one from Settle, so entries are
        // picked by name; one without a name is skipped.
        for (const auto& r : state["received"])
            if (r.value("name", "") == kReport) {
                const nlohmann::json& b = r["body"];
                out.push_back(
                    {{"MaxStage", b["MaxStage"]}, {"Zone", b["Zone"]}, {"NeedUpdate", b["NeedUpdate"]}});
            }
        return out;
    }
    // Sets the stage being played and runs the flow's level update directly. The report carries
    // the stage just passed, so Pass(5) sends MaxStage 5.
    void Pass(int stage) {
        Zone().SetCurrentStage(stage);
        flow->UpdateLevel();
    }
    static nlohmann::json Body(int stage, int zone, bool needUpdate) {
        return {{"MaxStage", stage}, {"Zone", zone}, {"NeedUpdate", needUpdate}};
    }

    testing_support::TestBackend server{prefs.Dir().Path() / "backend.json"};
    std::string device;
};

TEST_F(RankingReportTest, APassInASeasonReportsItsStageAndTheReplyRecordsIt) {
    const int zone = EnumToInt(profile->Campaign->CurrentZone);
    Pass(5);
    // The reply must be in before the next pass: it clears isNeedUpdate, which is why the second
    // report carries false.
    ASSERT_TRUE(WaitFor([&] { return profile->Campaign->MaxStageRanking == 5; }));
    EXPECT_FALSE(profile->Campaign->isNeedUpdate);
    Pass(6);
    ASSERT_TRUE(WaitFor([&] { return profile->Campaign->MaxStageRanking == 6; }));
    EXPECT_EQ(Reports(), (std::vector<nlohmann::json>{Body(5, zone, true), Body(6, zone, false)}));
    // Saved with the campaign.
    EXPECT_EQ(Relaunch().Campaign->MaxStageRanking, 6);
}

TEST_F(RankingReportTest, AnErrorChangesNothingAndIsNotRetried) {
    const int zone = EnumToInt(profile->Campaign->CurrentZone);
    // Makes the backend refuse this one message with an error.
    server.Command(
        {{"cmd", "switch"}, {"name", kReport}, {"refuse", {{"Error", 1}, {"ErrorMessage", "busy"}}}});
    Pass(5);
    Settle();
    EXPECT_EQ(profile->Campaign->MaxStageRanking, 0);
    EXPECT_TRUE(profile->Campaign->isNeedUpdate);
    EXPECT_EQ(Reports().size(), 1u);
    // The next higher pass reports again, still asking for the update.
    Pass(6);
    // The stored best goes from 0 straight to 6, and since the refusal left isNeedUpdate set, both
    // reports carry true.
    ASSERT_TRUE(WaitFor([&] { return profile->Campaign->MaxStageRanking == 6; }));
    EXPECT_EQ(Reports(), (std::vector<nlohmann::json>{Body(5, zone, true), Body(6, zone, true)}));
}

TEST_F(RankingReportTest, NothingIsReportedOutsideASeasonOrAtOrBelowTheReportedBest) {
    CampaignData& campaign = *profile->Campaign;
    // An end time equal to the present already counts as over. The best is still 0 here, so the
    // season alone holds the report for stage 5 back.
    campaign.TimeEndRanking = engine::Clock::Current()->UtcNow();
    Pass(5);
    campaign.TimeEndRanking = engine::Clock::Current()->UtcNow().AddDays(1);
    // With the season open again, 9 is below the best and 10 equals it; neither may be sent.
    campaign.MaxStageRanking = 10;
    Pass(9);
    Pass(10);
    Settle();
    EXPECT_TRUE(Reports().empty());
    // One stage above the best does get through, which shows that the silence before came from the
    // rules and not from a dead connection.
    Pass(11);
    ASSERT_TRUE(WaitFor([&] { return campaign.MaxStageRanking == 11; }));
    EXPECT_EQ(Reports().size(), 1u);
}

}  // namespace
