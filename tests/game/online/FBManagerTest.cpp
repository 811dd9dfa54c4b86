/*
 * Drives the Facebook manager against the engine's simulated social network, which records
 * requests and gives back replies set by the test. The fixture resets that network, starts the
 * manager and leaves it logged out; LogIn takes it further where a test needs it. Outcomes arrive
 * while the app steps frames, so an action is followed by a few steps before its result is
 * checked. The tests cover login events, invite links and the saved cursor that pages through
 * invitable friends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/SocialNetwork.h"
#include "engine/storage/Prefs.h"
#include "game/online/FBManager.h"
#include "support/HeadlessApp.h"
#include "support/PrefsFixture.h"

using engine::SocialNetwork;

namespace {

class FBManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The network's state is static, so it is cleared before the manager starts and again
        // after the test.
        SocialNetwork::Reset();
        fb.FirstInit();
        app.Step();
    }
    void TearDown() override { SocialNetwork::Reset(); }
    void LogIn() {
        fb.FirstLogin();
        app.StepFrames(3);
        ASSERT_TRUE(fb.IsLogin());
    }
    std::vector<std::string> Requests() { return SocialNetwork::Requests(); }

    // Members are built in this order and destroyed in reverse, so the app and the prefs exist
    // before the manager and outlive it.
    testing_support::HeadlessApp app;
    testing_support::PrefsFixture prefs;
    FBManager fb;
};

}  // namespace

TEST_F(FBManagerTest, LoginEventsAndTheirFailures) {
    int ok = 0, failed = 0, closed = 0;
    // This static hook refers to a local counter, so it has to be emptied before the test returns.
    FBManager::CloseLoading = [&] { ++closed; };
    fb.LoginObservable([&](const LoginEvent&) { ++ok; }, [&](const FacebookException&) { ++failed; });
    int kept = 0;
    // The final true keeps this subscription alive after a failure; the one above ends with its
    // first.
    fb.LoginObservable([&](const LoginEvent&) { ++kept; }, {}, true);

    // A mode set this way covers one login. That is why LogIn succeeds further down without
    // setting it back.
    SocialNetwork::SetNextMode(engine::ServiceMode::Cancel);
    fb.FirstLogin();
    app.StepFrames(2);
    EXPECT_EQ(closed, 1);  // a cancel only closes the wait overlay
    SocialNetwork::SetNextMode(engine::ServiceMode::Fail);
    fb.FirstLogin();
    app.StepFrames(2);
    EXPECT_EQ(failed, 1);
    LogIn();
    EXPECT_EQ(ok, 0);    // an ordinary subscriber's stream ended with the failure
    EXPECT_EQ(kept, 1);  // one that outlives failures hears the good login
    fb.FirstLogin();     // logged in: nothing
    app.StepFrames(2);
    EXPECT_EQ(kept, 1);
    FBManager::CloseLoading = nullptr;
}

TEST_F(FBManagerTest, AppLinksQueryRequestsOnlyWithRequestIdsAndDeleteEveryRequest) {
    LogIn();
    // Escapes are decoded inside the values: %2C becomes a comma and stays part of request_ids.
    EXPECT_EQ(FBManager::GetParams("https://x.example/app?a=1&request_ids=12%2C34&b=c%20d"),
              (std::map<std::string, std::string>{{"a", "1"}, {"request_ids", "12,34"}, {"b", "c d"}}));
    // Logging in may already have sent requests, so the count is compared with this one and not
    // with zero.
    const std::size_t before = Requests().size();
    fb.GetRequestInvite("https://x.example/app?ref=feed");
    app.StepFrames(2);
    EXPECT_EQ(Requests().size(), before);

    // Just r1 carries data, so it alone reaches the action. r2 with an empty text and r3 without
    // the key are left out of the list, yet still deleted.
    SocialNetwork::SetGraphReply("/me/apprequests",
                                 R"({"data":[{"id":"r1","data":"gift"},{"id":"r2","data":""},{"id":"r3"}]})");
    std::vector<nlohmann::json> listed;
    fb.AppRequestSuccessAction = [&](const std::vector<nlohmann::json>& list) { listed = list; };
    fb.GetRequestInvite("https://x.example/app?request_ids=");  // empty, still queried
    app.StepFrames(3);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["id"], "r1");
    const std::vector<std::string> all = Requests();
    // Guards the step back of four from the end below.
    ASSERT_GE(all.size(), 4u);
    const std::vector<std::string> tail(all.end() - 4, all.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"GET /me/apprequests?fields=created_time,data,from",
                                              "DELETE r1", "DELETE r2", "DELETE r3"}));
}

TEST_F(FBManagerTest, TheInvitableFriendsCursorRestartsAfterTheLastPageOrAnError) {
    LogIn();
    // A page with a next link saves its "after" cursor in the prefs for the following call.
    SocialNetwork::SetGraphReply(
        "/me/invitable_friends",
        R"({"data":[{"id":"f1"}],"paging":{"next":"n","cursors":{"after":"CUR1"}}})");
    fb.GetInvitableFriends();
    app.StepFrames(2);
    EXPECT_EQ(engine::Prefs::Plain().GetString(FBManager::kNextInvitableKey, ""), "CUR1");
    EXPECT_EQ(fb.ListNode().size(), 1u);

    // This call still sends CUR1, then finds no next link and empties the cursor. Reading with the
    // default "x" tells an emptied key from a missing one.
    SocialNetwork::SetGraphReply("/me/invitable_friends", R"({"data":[{"id":"f2"}],"paging":{}})");
    fb.GetInvitableFriends();
    app.StepFrames(2);
    EXPECT_NE(Requests().back().find("&after=CUR1"), std::string::npos);
    EXPECT_EQ(engine::Prefs::Plain().GetString(FBManager::kNextInvitableKey, "x"), "");

    // A cursor is planted to show that an error empties it too, so the next call begins at the
    // first page.
    engine::Prefs::Plain().SetString(FBManager::kNextInvitableKey, "CUR2");
    SocialNetwork::SetGraphReply("/me/invitable_friends", "", "rate limited");
    std::string error;
    fb.GetInvitableFriendsFailAction = [&](const std::string& e) { error = e; };
    fb.GetInvitableFriends();
    app.StepFrames(2);
    EXPECT_EQ(error, "rate limited");
    EXPECT_EQ(engine::Prefs::Plain().GetString(FBManager::kNextInvitableKey, "x"), "");
}
