/*
 * Follows local changes and guaranteed requests to the server through lost connections, missing
 * replies, refusals and restarts. Changes wait in PrivateDataQueue and guaranteed requests in
 * GuaranteedQueue, and both are expected to hold their entries until the server has answered. The
 * tests therefore check arrival at the server and the emptying of the queue separately. Faults
 * come from "switch" commands or from killing the backend, and timeouts from a clock the test sets
 * by hand.
 */
#include <map>

#include "OnlineFixture.h"
#include "game/data/ProtectedPrefs.h"

using engine::Prefs;
using nlohmann::json;

TEST_F(OnlineTest, ALocalChangeReachesTheServersCopy) {
    ASSERT_EQ(ConnectAndLogin(), std::nullopt);
    ProtectedPrefs::SetInt("ResourceData_GEM_Quantity_lowBits", 41, true);
    ProtectedPrefs::SetString("OtherData_Nickname", "Ann", true);
    EXPECT_TRUE(WaitFor([&] {
        // Fetched once per poll, so both values are judged against the same state of the server.
        json copy = Account()["copy"];
        return copy.value("ResourceData_GEM_Quantity_lowBits", 0) == 41 &&
               copy.value("OtherData_Nickname", "") == "Ann";
    }));
    // The server holds the values before its answer is back at the client, so the queue may empty
    // a little later than the copy fills.
    EXPECT_TRUE(WaitFor([&] { return Services().PrivateDataQueue().Empty(); }));
}

TEST_F(OnlineTest, AfterAServerRestartQueuedChangesArriveExactlyOnce) {
    ASSERT_EQ(ConnectAndLogin(), std::nullopt);
    ProtectedPrefs::SetInt("Before", 1, true);
    ASSERT_TRUE(WaitFor([&] { return Account()["copy"].value("Before", 0) == 1; }));
    // Acknowledged, so nothing of it is still on its way.
    ASSERT_TRUE(WaitFor([&] { return Services().PrivateDataQueue().Empty(); }));

    backend.Kill();
    // The client notices the loss only while frames run. Checking the login flags earlier could
    // still find the old connection's values.
    ASSERT_TRUE(WaitFor([&] { return Korva().connectState() != KorvaIO::ConnectState::ACTION_CONNECTED; }));
    EXPECT_FALSE(KorvaIO::IsLogined());
    EXPECT_FALSE(Services().UploadAllowed());
    ProtectedPrefs::SetInt("WhileDown1", 2, true);
    ProtectedPrefs::SetInt("WhileDown2", 3, true);
    app.StepFrames(3);
    EXPECT_EQ(Services().PrivateDataQueue().Size(), 2u);

    backend.Start();
    // Nothing here calls Connect again; the client has to reconnect, log in and send the two
    // waiting changes by itself.
    ASSERT_TRUE(WaitFor([&] {
        json copy = Account()["copy"];
        return copy.value("WhileDown1", 0) == 2 && copy.value("WhileDown2", 0) == 3;
    }));
    EXPECT_TRUE(WaitFor([&] { return Services().PrivateDataQueue().Empty(); }));
    // Counts how often the server recorded each change number. Before, WhileDown1 and WhileDown2
    // make three numbers, and one sent again after the reconnect and recorded twice would show up
    // as 2.
    std::map<int, int> seen;
    json account = Account();
    for (const auto& number : account["changes"]) ++seen[number.get<int>()];
    EXPECT_EQ(seen.size(), 3u);
    for (const auto& [number, times] : seen) EXPECT_EQ(times, 1) << "change " << number;
}

TEST_F(OnlineTest, ADroppedAckTimesOutOnce) {
    ASSERT_EQ(ConnectAndLogin(), std::nullopt);
    double now = 0;
    Korva().Timers().SetClock([&] { return now; });
    // Drops one answer only: the request reaches the server, but the client hears nothing back.
    // The second send is answered normally.
    backend.Command({{"cmd", "switch"}, {"name", "SET_NAME"}, {"drop", 1}});
    int successes = 0, errors = 0, timeouts = 0;
    SetNameRequest request;
    request.DisplayName = "Ann";
    auto send = [&] {
        Korva().SendMessageT(
            request, [&](const MessageResponse&) { ++successes; },
            [&](const std::optional<KorvaError>&) { ++errors; }, 5.0f, [&] { ++timeouts; });
    };
    send();
    ASSERT_TRUE(WaitFor([&] { return Received("SET_NAME").size() == 1; }));
    app.StepFrames(3);
    EXPECT_EQ(timeouts, 0);
    // One second past the 5.0 given to SendMessageT. The frames run at time 0 showed that nothing
    // fires early.
    now = 6;
    ASSERT_TRUE(WaitFor([&] { return timeouts == 1; }));
    // The next one is answered; the dropped one never reports again.
    send();
    ASSERT_TRUE(WaitFor([&] { return successes == 1; }));
    app.StepFrames(10);
    // Far beyond both requests' limits, so a timer left running by either of them would raise
    // timeouts to 2.
    now = 100;
    app.StepFrames(3);
    EXPECT_EQ(timeouts, 1);
    // A timeout reports through its own callback and must not count as an error too.
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(successes, 1);
}

TEST_F(OnlineTest, TheGuaranteedQueueSurvivesARestartAndGoesInNumericOrder) {
    // Twelve entries, because sorting the keys as text would put 10, 11 and 12 before 2. With nine
    // or fewer the two orders would look the same.
    for (int i = 1; i <= 12; ++i) Services().ChangeScoreValue("score", i);
    EXPECT_EQ(Korva().GuaranteedQueue().size(), 12u);

    // The game restarts.
    Korva().Reset();
    prefs.Reopen();
    Services().Init();
    ASSERT_EQ(Korva().GuaranteedQueue().size(), 12u);
    EXPECT_EQ(Prefs::Protected().GetInt(KorvaIO::kQueueCountKey, 0), 12);

    ASSERT_EQ(ConnectAndLogin(), std::nullopt);
    ASSERT_TRUE(WaitFor([&] { return Received("UPDATE_SCORE_REQUEST").size() == 12; }));
    auto sent = Received("UPDATE_SCORE_REQUEST");
    for (int i = 0; i < 12; ++i) EXPECT_EQ(sent[i]["Value"], i + 1);
    EXPECT_TRUE(WaitFor([&] { return Korva().GuaranteedQueue().empty(); }));
    EXPECT_EQ(Prefs::Protected().GetString(KorvaIO::kQueueKey), "{}");
}

TEST_F(OnlineTest, AGuaranteedRequestRefusedWhileLoggedInIsKeptAndResent) {
    ASSERT_EQ(ConnectAndLogin(), std::nullopt);
    backend.Command({{"cmd", "switch"}, {"name", "UPDATE_SCORE_REQUEST"}, {"refuse", {{"Error", 1}}}});
    UpdateScoreRequest request;
    request.Key = "score";
    request.Value = 5;
    Korva().SendMessageG(request);
    // Two arrivals: the refused request and its resend. The refusal must not remove the entry from
    // the queue.
    ASSERT_TRUE(WaitFor([&] { return Received("UPDATE_SCORE_REQUEST").size() == 2; }));
    EXPECT_TRUE(WaitFor([&] { return Korva().GuaranteedQueue().empty(); }));
}

TEST_F(OnlineTest, AConnectionLostMidRequestKeepsTheChangesAndSendsThemAfterTheNextLogin) {
    ASSERT_EQ(ConnectAndLogin(), std::nullopt);
    backend.Command({{"cmd", "switch"}, {"name", "UPDATE_PRIVATE_DATA_V1"}, {"close", true}});
    int logins = 0;
    // Connected after the first login, so the counter sees just the one that follows the lost
    // connection.
    auto id = Korva().OnLoginSuccess.Connect([&] { ++logins; });
    ProtectedPrefs::SetInt("Lost", 4, true);
    // The server closes the connection instead of answering; the client logs in again.
    ASSERT_TRUE(WaitFor([&] { return logins == 1 && KorvaIO::IsLogined(); }));
    Korva().OnLoginSuccess.Disconnect(id);
    EXPECT_TRUE(WaitFor([&] { return Account()["copy"].value("Lost", 0) == 4; }));
    EXPECT_TRUE(WaitFor([&] { return Services().PrivateDataQueue().Empty(); }));
    // Exactly two: the request cut off by the closed connection and its repeat after the new
    // login.
    EXPECT_EQ(Received("UPDATE_PRIVATE_DATA_V1").size(), 2u);
}

TEST_F(OnlineTest, ALostAckDoesNotStallTheGuaranteedQueue) {
    Services().ChangeScoreValue("score", 1);
    Services().ChangeScoreValue("score", 2);
    // Set before connecting, since the queue starts to go out with the login and its first request
    // is the one that must lose its answer.
    backend.Command({{"cmd", "switch"}, {"name", "UPDATE_SCORE_REQUEST"}, {"drop", 1}});
    ASSERT_EQ(ConnectAndLogin(), std::nullopt);
    double now = 0;
    Korva().Timers().SetClock([&] { return now; });
    ASSERT_TRUE(WaitFor([&] { return Received("UPDATE_SCORE_REQUEST").size() == 1; }));
    app.StepFrames(3);
    // The unanswered first request holds back the second, so both are still queued and the server
    // has seen only one.
    EXPECT_EQ(Korva().GuaranteedQueue().size(), 2u);
    now += KorvaIO::kReplyTimeout + 1;  // the reply is given up
    app.StepFrames(3);
    now += 60;  // the retry's back-off passes
    // Three arrivals: value 1, value 1 again after the timeout, then value 2. The resend keeps its
    // place at the front, so the order survives the lost answer.
    ASSERT_TRUE(WaitFor([&] { return Received("UPDATE_SCORE_REQUEST").size() == 3; }));
    EXPECT_TRUE(WaitFor([&] { return Korva().GuaranteedQueue().empty(); }));
    auto sent = Received("UPDATE_SCORE_REQUEST");
    EXPECT_EQ(sent[0]["Value"], 1);
    EXPECT_EQ(sent[1]["Value"], 1);
    EXPECT_EQ(sent[2]["Value"], 2);
}
