/*
 * Takes the backend client from Connect to a reported login outcome and checks what that leaves in
 * the stores, the upload queue and the tap-to-start switch. A test prepares local prefs, may
 * script the account's answer, and calls ConnectAndLogin, which steps frames until OnLoginResult
 * fires. It then looks at both sides: the client's own state and the account as the server sees
 * it. Work that continues after the outcome, such as an upload, is polled with WaitFor. The client
 * is a singleton, so tests that log in repeatedly call Reset between attempts.
 */
#include "OnlineFixture.h"
#include "game/data/ProtectedPrefs.h"

using engine::Prefs;
using nlohmann::json;

namespace {
// The same text is the key in the local store and in the server's copy, so one value can be
// followed across an upload. With "INT|" in front it names the key in the protectedKey lists.
constexpr const char* kGold = "ResourceData_GOLD_Quantity_lowBits";
}

TEST_F(OnlineTest, ANewDeviceKeepsItsChangesAndUploadsThem) {
    // Written before any connection exists, so the change can only wait: the queue holds 1 entry
    // here and must be empty again at the end.
    ProtectedPrefs::SetInt(kGold, 7, true);
    ASSERT_EQ(Services().PrivateDataQueue().Size(), 1u);

    EXPECT_EQ(ConnectAndLogin(), std::nullopt);
    EXPECT_TRUE(KorvaIO::IsLogined());
    EXPECT_EQ(Prefs::Plain().GetInt(KorvaIO::kFirstConnectKey, 0), 1);
    EXPECT_TRUE(Services().UploadAllowed());
    EXPECT_EQ(tapToStart, true);
    // The upload may still be under way when ConnectAndLogin returns, so the server's copy and the
    // drained queue are polled instead of asserted at once.
    EXPECT_TRUE(WaitFor([&] { return Account()["copy"].value(kGold, 0) == 7; }));
    EXPECT_TRUE(WaitFor([&] { return Services().PrivateDataQueue().Empty(); }));
    // The login carried the device secret the server bound to the account.
    auto logins = Received("MOBILE_LOGIN_REQUEST");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["DeviceSecret"], Prefs::Protected().GetString(KorvaIO::kDeviceSecretKey));
    EXPECT_EQ(logins[0]["FirstOpen"], true);
    EXPECT_EQ(Account()["secret"], logins[0]["DeviceSecret"]);
}

TEST_F(OnlineTest, ServerDataOverwritesTheStoreAndTheQueues) {
    // Marks the device as having connected before, the same value a first login leaves behind.
    // Without it the login would go out with FirstOpen true.
    Prefs::Plain().SetInt(KorvaIO::kFirstConnectKey, 1);
    ProtectedPrefs::SetInt(kGold, 7, true);
    // The answer feeds both stores: the key listed in protectedKey goes to the protected prefs as
    // an int, the one in allKey to the plain prefs. It also sets uploadAll, yet no full upload may
    // follow when the server supplied data itself, as the last line of the test checks.
    Script({{"data", {{kGold, 900}, {"Language", "Japanese"}}},
            {"protectedKey", {std::string("INT|") + kGold}},
            {"allKey", {"Language"}},
            {"dataVersion", 50},
            {"uploadAll", true}});

    EXPECT_EQ(ConnectAndLogin(), std::nullopt);
    EXPECT_EQ(Prefs::Protected().GetInt(kGold, 0), 900);
    EXPECT_EQ(Prefs::Plain().GetString("Language"), "Japanese");
    // The queued 7 lost to the server's 900, so it must be dropped; sending it later would undo
    // the overwrite.
    EXPECT_TRUE(Services().PrivateDataQueue().Empty());
    EXPECT_EQ(UserDataServices::DataChangeCount(), 50);
    EXPECT_TRUE(Services().UploadAllowed());
    EXPECT_TRUE(Received("DEVICE_UPLOAD_REQUEST").empty());
}

TEST_F(OnlineTest, UploadAllSendsTheWholeDeviceAndThenAllowsUploads) {
    // The 33 goes straight into the store and is expected to travel with the full upload.
    // QueuedBefore goes through the queueing call but is not in protectedKey, so once the queue is
    // dropped nothing carries it to the server.
    Prefs::Protected().SetInt(kGold, 33);
    ProtectedPrefs::SetInt("QueuedBefore", 1, true);
    Script({{"uploadAll", true}, {"newlyCreated", false}, {"protectedKey", {std::string("INT|") + kGold}}});

    EXPECT_EQ(ConnectAndLogin(), std::nullopt);
    EXPECT_TRUE(WaitFor([&] { return Account().value("uploads", 0) == 1; }));
    EXPECT_EQ(Account()["copy"].value(kGold, 0), 33);
    EXPECT_TRUE(WaitFor([&] { return Services().UploadAllowed(); }));
    // A device that never logged in to an existing account drops its queue.
    EXPECT_TRUE(Services().PrivateDataQueue().Empty());
    EXPECT_FALSE(Account()["copy"].contains("QueuedBefore"));
}

TEST_F(OnlineTest, AFailedFullUploadIsRetriedWhileConnected) {
    Prefs::Protected().SetInt(kGold, 12);
    Script({{"uploadAll", true}, {"newlyCreated", false}, {"protectedKey", {std::string("INT|") + kGold}}});
    backend.Command({{"cmd", "switch"}, {"name", "DEVICE_UPLOAD_REQUEST"}, {"refuse", {{"Error", 1}}}});

    EXPECT_EQ(ConnectAndLogin(), std::nullopt);
    // Holds right after the login because the full upload has not been accepted yet. A change made
    // in this gap has to wait and may only follow once the retry has gone through.
    EXPECT_FALSE(Services().UploadAllowed());
    ProtectedPrefs::SetInt("MadeMeanwhile", 5, true);
    EXPECT_TRUE(WaitFor([&] { return Account().value("uploads", 0) == 1; }));
    EXPECT_EQ(Account()["copy"].value(kGold, 0), 12);
    EXPECT_TRUE(WaitFor([&] { return Account()["copy"].value("MadeMeanwhile", 0) == 5; }));
}

TEST_F(OnlineTest, AResumingDeviceUploadsItsQueue) {
    Prefs::Plain().SetInt(KorvaIO::kFirstConnectKey, 1);
    ProtectedPrefs::SetInt(kGold, 8, true);
    // With neither data nor uploadAll in the answer, the device keeps its queue, and the 8 set
    // before connecting goes up as an ordinary change.
    Script({{"newlyCreated", false}});

    EXPECT_EQ(ConnectAndLogin(), std::nullopt);
    EXPECT_EQ(Received("MOBILE_LOGIN_REQUEST").at(0)["FirstOpen"], false);
    EXPECT_TRUE(WaitFor([&] { return Account()["copy"].value(kGold, 0) == 8; }));
}

TEST_F(OnlineTest, LoginErrorCodes) {
    // One refusal by the server: the code it answers with, whether it orders the local data wiped,
    // and the state the client must end in.
    struct Case {
        int code;
        bool clearData;
        KorvaIO::ELoginState state;
    };
    for (const Case& c :
         {Case{1002, true, KorvaIO::ELoginState::BANNED}, Case{1003, false, KorvaIO::ELoginState::LOGOUT},
          Case{1008, false, KorvaIO::ELoginState::LOGOUT}}) {
        SCOPED_TRACE(c.code);
        Korva().Reset();
        // A separate device per code, such as dev-code-1002, gives each case its own server
        // account, so scripts and received requests of one case do not leak into the next. Script
        // and Received both read this field.
        device = "dev-code-" + std::to_string(c.code);
        engine::DeviceInfo::SetUniqueIdentifier(device);
        // A marker for the wipe: ClearData true for 1002 must remove it, while after 1003 and 1008
        // it must still be there.
        Prefs::Plain().SetInt("KeptUnlessWiped", 1);
        tapToStart.reset();
        Script({{"error", {{"Error", c.code}, {"ErrorMessage", "refused"}, {"ClearData", c.clearData}}}});

        auto error = ConnectAndLogin();
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(static_cast<int>(error->Error), c.code);
        EXPECT_EQ(Korva().LoginState(), c.state);
        EXPECT_EQ(tapToStart, true);
        EXPECT_EQ(Prefs::Plain().HasKey("KeptUnlessWiped"), !c.clearData);
        // 1003 and 1008 both end in LOGOUT, so this flag is what tells them apart.
        EXPECT_EQ(Korva().multi_device(), c.code == 1003);
        if (c.code == 1002) {
            ASSERT_TRUE(Korva().last_korvaException().has_value());
            // While banned and connected, a new attempt re-reports without sending.
            std::size_t sent = Received("MOBILE_LOGIN_REQUEST").size();
            std::optional<KorvaError> again;
            // The callback has to run inside this call, since no frame is stepped before the
            // result is checked.
            Korva().SendLoginRequest(false, [&](const std::optional<KorvaError>& e) { again = e; });
            ASSERT_TRUE(again.has_value());
            EXPECT_EQ(again->Error, KorvaErrorCode::AccountBanned);
            EXPECT_EQ(Received("MOBILE_LOGIN_REQUEST").size(), sent);
        }
    }
}

TEST_F(OnlineTest, WithoutNetworkTheLoginFailsAtOnceWith1005) {
    engine::DeviceInfo::SetReachability(engine::NetworkReachability::NotReachable);
    std::optional<KorvaError> error;
    // No Connect and no frame comes before the checks, so the error must be delivered
    // synchronously from within the call.
    Korva().SendLoginRequest(false, [&](const std::optional<KorvaError>& e) { error = e; });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Error, KorvaErrorCode::CheckInternet);
    EXPECT_NE(error->ErrorMessage.find(" 61&2&0"), std::string::npos) << error->ErrorMessage;
    EXPECT_EQ(tapToStart, true);
}

TEST_F(OnlineTest, NoConnectionWithinTenSecondsIsServerDown) {
    double now = 0;
    // The timers read the local variable, so assigning to it moves their time and the ten seconds
    // pass without real waiting.
    Korva().Timers().SetClock([&] { return now; });
    backend.Kill();  // nothing listens on its port now
    ASSERT_TRUE(Korva().Connect(backend.Url()));
    int calls = 0;
    std::optional<KorvaError> error;
    Korva().SendLoginRequest(false, [&](const std::optional<KorvaError>& e) {
        ++calls;
        error = e;
    });
    // A second caller joins the attempt under way.
    Korva().SendLoginRequest(false, [&](const std::optional<KorvaError>&) { ++calls; });
    app.StepFrames(5);
    EXPECT_EQ(calls, 0);
    // Just past the ten-second limit. Both callers must be told, so calls goes from 0 to 2,
    // although there was only one attempt.
    now = 10.5;
    app.StepFrames(2);
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Error, KorvaErrorCode::ServerDown);
    EXPECT_EQ(error->ErrorMessage, "ServerDown");
}

TEST_F(OnlineTest, ADifferentDeviceSecretIsRefused) {
    ASSERT_EQ(ConnectAndLogin(), std::nullopt);
    Korva().Reset();
    // The first login bound the device's original secret to the account. Replacing it after Reset
    // makes the next login present one that no longer matches.
    Prefs::Protected().SetString(KorvaIO::kDeviceSecretKey, std::string(64, 'a'));

    auto error = ConnectAndLogin();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(static_cast<int>(error->Error), 1001);
    EXPECT_FALSE(KorvaIO::IsLogined());
    EXPECT_FALSE(Services().UploadAllowed());
}

// A backend that drops every login must not hold the splash: the game plays offline.
TEST_F(OnlineTest, ALoginTheBackendDropsTurnsTapToStartOn) {
    // Frames of the Engine.IO and Socket.IO protocols: 0 opens the session, 40 joins the
    // namespace, 42 carries an event and 44 refuses the join. The client's login request therefore
    // arrives as a 42.
    const std::string open = R"(0{"sid":"h","upgrades":[],"pingInterval":25000,"pingTimeout":20000})";
    const json connect = json::array({{{"send", open}}, {{"expect", "40"}}, {{"send", R"(40{"sid":"n"})"}}});
    struct Case {
        const char* name;
        json last;
    };
    const Case cases[] = {
        {"closed at the login", json::array({{{"expect", "42"}}, {{"close", true}}})},
        {"reset at the login", json::array({{{"expect", "42"}}, {{"reset", true}}})},
        {"connect error", json::array()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Korva().Reset();
        tapToStart.reset();
        testing_support::TestBackend peer(prefs.Dir().Path() / "peer.json",
                                          testing_support::TestBackend::Kind::Hostile);
        ASSERT_TRUE(peer.Running());
        // An empty `last` selects the script that refuses the namespace join with a 44. The other
        // cases complete the join first and then append their steps, which wait for the login and
        // cut the connection.
        json steps =
            c.last.empty()
                ? json::array(
                      {{{"send", open}}, {{"expect", "40"}}, {{"send", R"(44{"message":"go away"})"}}})
                : connect;
        for (const json& s : c.last) steps.push_back(s);
        peer.Command({{"cmd", "script"}, {"steps", steps}});
        std::vector<std::optional<KorvaError>> outcomes;
        auto id =
            Korva().OnLoginResult.Connect([&](const std::optional<KorvaError>& e) { outcomes.push_back(e); });
        ASSERT_TRUE(Korva().Connect(peer.Url()));
        EXPECT_TRUE(WaitFor([&] { return tapToStart == true; }));
        Korva().OnLoginResult.Disconnect(id);
        EXPECT_FALSE(KorvaIO::IsLogined());
        // The outcome may go unreported, so an empty list passes, but whatever is reported has to
        // be an error. That is why the wait above is on tapToStart and not on OnLoginResult.
        for (const auto& o : outcomes) EXPECT_TRUE(o.has_value());
        // Disconnects the client while the peer still exists, because the peer is destroyed at the
        // end of this iteration.
        Korva().Reset();
    }
}

// The id lives in the data folder: a relaunch logs in to the same account,
// a new data folder is a new device.
TEST_F(OnlineTest, ARelaunchKeepsTheDeviceIdAndItsAccount) {
    // Imitates a process start. The data folder must be set before the id is asked for, since the
    // id comes from that folder, and the fixture's `device` must follow it because Account() looks
    // the account up by that field.
    auto launch = [&](const std::filesystem::path& dir) {
        Korva().Reset();
        engine::DeviceInfo::SetUniqueIdentifier("");  // a new process knows no id yet
        std::string error;
        EXPECT_TRUE(engine::Application::SetDataDir(dir, &error)) << error;
        device = engine::DeviceInfo::UniqueIdentifier();
        return ConnectAndLogin();
    };
    ASSERT_EQ(launch(app.dataDir()), std::nullopt);
    const std::string first = device;
    EXPECT_EQ(Account()["KorvaId"], "k-" + first);

    ASSERT_EQ(launch(app.dataDir()), std::nullopt);
    EXPECT_EQ(device, first);
    // Both launches count on one account, which shows that the server saw the same device twice.
    EXPECT_EQ(Account()["logins"], 2);

    testing_support::TempDir other;
    launch(other.Path());
    EXPECT_NE(device, first);
    // Points the application back at its own folder before `other` goes out of scope.
    ASSERT_TRUE(engine::Application::SetDataDir(app.dataDir()));
}
