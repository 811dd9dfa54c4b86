/*
 * Sends messages the client did not ask for, valid and malformed, to a logged-in device and checks
 * that valid ones are applied while bad ones leave data and settings as they were. SetUp logs in
 * and waits for the remote settings, so that first exchange is over before a test starts.
 * PushAndSettle turns a push into a synchronous step, after which the stores, the log and the
 * server's list of received requests can be read. Malformed replies to the client's own requests
 * and the volume of the log are covered too.
 */
#include "OnlineFixture.h"
#include "game/data/ProtectedPrefs.h"

using engine::Prefs;
using nlohmann::json;

namespace {
constexpr const char* kGold = "ResourceData_GOLD_Quantity_lowBits";
}

class PushTest : public OnlineTest {
  protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The baseline: a rejected message must leave this 5 in place. It is stored before the
        // login so that it is there from the first exchange on.
        Prefs::Protected().SetInt(kGold, 5);
        ASSERT_EQ(ConnectAndLogin(), std::nullopt);
        // Uploads allowed: the server answers "GET_REMOTE_CONFIG" with its settings.
        ASSERT_TRUE(WaitFor([] { return !KorvaRemoteConfig::Config().empty(); }));
    }
    // A push, then a round trip on the same connection: the push is handled
    // once its reply is in.
    void PushAndSettle(json command) {
        command["cmd"] = "push";
        command["device"] = device;
        // `sent` counts the connections the push went to. Anything but 1 means the device was not
        // connected exactly once, and the checks after it would prove nothing.
        EXPECT_EQ(backend.Command(command).value("sent", 0), 1);
        bool answered = false;
        // Either callback will do, because the request only marks a point in the message order;
        // whether the mail loads does not matter.
        Korva().SendMessage(
            LoadMailRequest{}, [&](const MessageResponse&) { answered = true; },
            [&](const std::optional<KorvaError>&) { answered = true; });
        EXPECT_TRUE(WaitFor([&] { return answered; }));
    }
};

TEST_F(PushTest, UserLoginPushIsAnnounced) {
    // Left empty until the handler runs, so a push that was never announced differs from one
    // announced as false.
    std::optional<bool> firstToday;
    auto id =
        KorvaObservable::OnUserLogin().Connect([&](const OnUserLogin& v) { firstToday = v.FirstLoginToDay; });
    PushAndSettle({{"name", "ON_USER_LOGIN"}, {"body", {{"FirstLoginToDay", true}}}});
    // The handler captures a local by reference, so it must be disconnected before the test
    // returns.
    KorvaObservable::OnUserLogin().Disconnect(id);
    EXPECT_EQ(firstToday, true);
}

TEST_F(PushTest, RemoteSettingsSwitchTheClientLogOff) {
    PushAndSettle(
        {{"name", "REMOTECONFIG_RESPONSE"}, {"body", {{"Data", {{"log_client_data_handle", "0"}}}}}});
    // The fallback passed in is true, so false can only come from the pushed "0".
    EXPECT_FALSE(KorvaRemoteConfig::PlayfabBoolConfig("log_client_data_handle", true));
    EXPECT_EQ(Prefs::Plain().GetString(KorvaRemoteConfig::kCacheKey), R"({"log_client_data_handle":"0"})");
    std::size_t logs = Received("LOG_DONG_BO").size();
    Korva().LogClient("here", "Test", "");
    // Only the round trip matters here: a log request sent by LogClient would have reached the
    // server before this settles, so an unchanged count means that none was sent.
    PushAndSettle({{"name", "ON_USER_LOGIN"}, {"body", json::object()}});
    EXPECT_EQ(Received("LOG_DONG_BO").size(), logs);
}

TEST_F(PushTest, DataChangedOverwritesTheStore) {
    ProtectedPrefs::SetInt("Unsent", 1, true);
    PushAndSettle(
        {{"name", "DATA_CHANGED_RESPONSE"},
         {"body",
          {{"Data", {{kGold, 77}}}, {"ProtectedKey", {std::string("INT|") + kGold}}, {"DataVersion", 9}}}});
    EXPECT_EQ(Prefs::Protected().GetInt(kGold, 0), 77);
    // The pushed DataVersion becomes the client's change count, and the overwrite leaves uploads
    // allowed.
    EXPECT_EQ(UserDataServices::DataChangeCount(), 9);
    EXPECT_TRUE(Services().PrivateDataQueue().Empty());
    EXPECT_TRUE(Services().UploadAllowed());
}

TEST_F(PushTest, MalformedServerInputIsLoggedAndDropped) {
    int version = UserDataServices::DataChangeCount();
    auto settings = KorvaRemoteConfig::Config();
    struct Case {
        const char* what;
        json command;
        const char* logged;
        // True for the DATA_CHANGED_RESPONSE cases. Even when such a message is rejected, tap to
        // start must be switched on, or the player would be stuck.
        bool dataChanged;
    };
    std::string huge(200000, 'x');
    const Case cases[] = {
        {"not an object", {{"raw", 5}}, "Error when handler for message", false},
        {"unknown name",
         {{"name", "NO_SUCH_PUSH"}, {"body", json::object()}},
         "Could not find handler",
         false},
        {"wrong field type",
         {{"name", "DATA_CHANGED_RESPONSE"}, {"body", {{"Data", {{kGold, 1}}}, {"DataVersion", "x"}}}},
         "Error when handler for message",
         true},
        {"data not a map",
         {{"name", "DATA_CHANGED_RESPONSE"}, {"body", {{"Data", {1, 2}}}}},
         "Error when handler",
         true},
        {"huge string",
         {{"name", "DATA_CHANGED_RESPONSE"}, {"body", {{"Data", {{kGold, 1}}}, {"Message", huge}}}},
         "is too long",
         true},
        {"settings not texts",
         {{"name", "REMOTECONFIG_RESPONSE"}, {"body", {{"Data", {{"a", 1}}}}}},
         "Error when handler",
         false},
        {"flag not a boolean",
         {{"name", "ON_USER_LOGIN"}, {"body", {{"FirstLoginToDay", "yes"}}}},
         "Error when handler",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case, since several cases expect the same text and an earlier
        // line would otherwise satisfy the check.
        testing_support::LogCapture log;
        tapToStart.reset();
        PushAndSettle(c.command);
        EXPECT_TRUE(log.Contains(c.logged));
        // Some rejected bodies hold a valid part: "wrong field type" brings gold 1 next to a bad
        // DataVersion. Still reading 5 shows that a message is applied as a whole or not at all.
        EXPECT_EQ(Prefs::Protected().GetInt(kGold, 0), 5);
        EXPECT_EQ(UserDataServices::DataChangeCount(), version);
        if (c.dataChanged) {
            EXPECT_EQ(tapToStart, true);
        }
        // Keeps received content from being copied into the log in full; the huge string alone has
        // 200000 characters.
        for (const auto& [level, text] : log.Messages()) EXPECT_LT(text.size(), 1000u);
    }
    EXPECT_EQ(KorvaRemoteConfig::Config(), settings);
}

TEST_F(PushTest, MalformedRepliesReachOnErrorOnce) {
    struct Case {
        const char* what;
        json reply;
    };
    for (const Case& c :
         {Case{"a number", 5}, Case{"null", nullptr}, Case{"status as text", {{"Status", "1"}}}}) {
        SCOPED_TRACE(c.what);
        // The switch replaces the server's answer to the mail request with the raw value, so the
        // fault lies in the reply and not in a push.
        backend.Command({{"cmd", "switch"}, {"name", "USER_LOAD_MAIL"}, {"raw", c.reply}});
        int successes = 0, errors = 0;
        Korva().SendMessage(
            LoadMailRequest{}, [&](const MessageResponse&) { ++successes; },
            [&](const std::optional<KorvaError>&) { ++errors; });
        // Waiting on the sum lets a wrong success end the wait as well. The frames after it give a
        // second callback the chance to show up.
        EXPECT_TRUE(WaitFor([&] { return errors + successes > 0; }));
        app.StepFrames(3);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(successes, 0);
    }
    EXPECT_EQ(Prefs::Protected().GetInt(kGold, 0), 5);
}

// A server flooding unknown pushes writes a few lines in full, then a count.
TEST_F(PushTest, AFloodOfUnknownPushesIsRateLimitedInTheLog) {
    testing_support::LogCapture log;
    const std::string payload(20000, 'p');
    // With the closing push this makes 151 unknown names, enough to pass the 10th and 100th line.
    // The names differ only in their suffix and must still be counted as one kind of line.
    for (int i = 0; i < 150; ++i)
        backend.Command({{"cmd", "push"},
                         {"device", device},
                         {"name", "NO_SUCH_" + std::to_string(i)},
                         {"body", {{"Junk", payload}}}});
    PushAndSettle({{"name", "NO_SUCH_LAST"}, {"body", json::object()}});
    std::size_t lines = 0, characters = 0;
    for (const auto& [level, text] : log.Messages()) {
        if (text.find("Could not find handler") == std::string::npos) continue;
        ++lines;
        characters += text.size();
    }
    EXPECT_EQ(lines, static_cast<std::size_t>(engine::Logger::kBurst + 2));  // 5 in full, the 10th, the 100th
    EXPECT_TRUE(log.Contains("(100 lines like this so far"));
    // A single payload has 20000 characters, so this bound fails if even one of them is written
    // out.
    EXPECT_LT(characters, 4000u);
}
