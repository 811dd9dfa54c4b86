/*
 * Runs login and account linking against a test backend that can be told to drop a message, refuse
 * it or answer with a given body. A typical test logs in, sends a link request and waits for the
 * reply to be handled. Uploads are paused from the moment of sending until then, which is also how
 * several tests notice that the reply is through. The reply decides whether local data is
 * replaced, whether queued changes are dropped and whether everything is uploaded. Social, Google
 * and Game Center logins come from simulated services whose next outcome the test sets.
 */
#include "OnlineFixture.h"
#include "game/core/Context.h"
#include "game/data/DataManager.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/UserDataLinks.h"
#include "game/online/KorvaServices.h"

using engine::Prefs;
using nlohmann::json;

namespace {
// Key of the gold amount in the protected prefs. The replies below name it in ProtectedKey with
// INT| in front, and the received amount then shows up in the protected store.
constexpr const char* kGold = "ResourceData_GOLD_Quantity_lowBits";
}

// The account-link reply decides what happens to the local data.
TEST_F(OnlineTest, LinkResultsDecideTheData) {
    struct Case {
        const char* what;
        json reply;
        int gold;  // in the store afterwards
        bool queueCleared;
        int uploads;  // full uploads the server got
    };
    // LinkType 1 clears the queue with or without data, while 2 keeps it. UploadAll leaves the
    // local 5 in place, clears the queue and sends one full upload in its stead.
    const Case cases[] = {
        {"another device's data",
         {{"LinkType", 1}, {"Data", {{kGold, 300}}}, {"ProtectedKey", {std::string("INT|") + kGold}}},
         300,
         true,
         0},
        {"new device without data", {{"LinkType", 1}}, 5, true, 0},
        {"relogin without data", {{"LinkType", 2}}, 5, false, 0},
        {"upload all",
         {{"LinkType", 0}, {"UploadAll", true}, {"ProtectedKey", {std::string("INT|") + kGold}}},
         5,
         true,
         1},
    };
    int pending = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends the previous row's session. The device name of its own then gives the row a
        // separate account, so the upload count below is not mixed with another row's.
        Korva().Reset();
        device = std::string("dev-link-") + c.what;
        engine::DeviceInfo::SetUniqueIdentifier(device);
        Prefs::Plain().SetInt(KorvaIO::kFirstConnectKey, 1);
        ASSERT_EQ(ConnectAndLogin(), std::nullopt);
        // The login's own changes have to be through first, so that the one made below is what the
        // queue holds.
        ASSERT_TRUE(WaitFor([&] { return Services().PrivateDataQueue().Empty(); }));
        // The local amount. A row that ends at 5 kept it; 300 means the reply replaced it.
        Prefs::Protected().SetInt(kGold, 5);
        // A change the server has not seen: held while the link runs.
        backend.Command({{"cmd", "switch"}, {"name", "UPDATE_PRIVATE_DATA_V1"}, {"drop", 1}});
        // Counts up over the rows, so the value differs from the one stored by the row before.
        ProtectedPrefs::SetInt("Pending", ++pending, true);
        // The backend has received this update but drops it unanswered, so the change stays in the
        // queue when the link starts.
        ASSERT_TRUE(WaitFor([&] { return Received("UPDATE_PRIVATE_DATA_V1").size() == 1; }));
        // Sets the answer before the request goes out, so the backend's own linking rules do not
        // decide this row.
        backend.Command({{"cmd", "reply"}, {"name", "FB_LINK_REQUEST_V2"}, {"body", c.reply}});

        FBLinkRequest request;
        request.AccessToken = engine::SocialNetwork::Issuer().Issue("fb:" + device + ":1");
        request.DeviceId = device;
        Korva().SendLinkRequest(request, "KorvaServices_LoginSequence_LinkFBRequest_SuccessCallback",
                                "KorvaServices_LoginSequence_LinkFBRequest_Error",
                                KEY_LOCALIZATION::CantLoginFacebook);
        // No frame has run since the call, so the pause has to begin inside SendLinkRequest and
        // not with the reply.
        EXPECT_FALSE(Services().UploadAllowed());  // paused while the link runs
        // Uploads come back once the reply has been handled, so the checks below see the final
        // state.
        ASSERT_TRUE(WaitFor([&] { return Services().UploadAllowed(); }));
        EXPECT_EQ(Prefs::Protected().GetInt(kGold, 0), c.gold);
        // After the relogin row the unanswered change is still queued; the other rows have dropped
        // it.
        EXPECT_EQ(Services().PrivateDataQueue().Empty(), c.queueCleared);
        EXPECT_EQ(Account().value("uploads", 0), c.uploads);
        EXPECT_TRUE(Received("FB_LINK_REQUEST_V2").at(0)["OS"].is_null());
    }
}

TEST_F(OnlineTest, ARefusedLinkAllowsUploadsAgain) {
    ASSERT_EQ(ConnectAndLogin(), std::nullopt);
    backend.Command({{"cmd", "switch"}, {"name", "FB_LINK_REQUEST_V2"}, {"refuse", {{"Error", 1004}}}});
    FBLinkRequest request;
    request.AccessToken = engine::SocialNetwork::Issuer().Issue("fb:1:1");
    Korva().SendLinkRequest(request, "pause", "KorvaServices_LoginSequence_LinkFBRequest_Error",
                            KEY_LOCALIZATION::CantLoginFacebook);
    EXPECT_FALSE(Services().UploadAllowed());
    // A refusal has to lift the pause as well, or this session would upload nothing more. The
    // login itself stays valid.
    ASSERT_TRUE(WaitFor([&] { return Services().UploadAllowed(); }));
    EXPECT_TRUE(KorvaIO::IsLogined());
}

TEST_F(OnlineTest, AnUnansweredLoginTimesOutOnce) {
    backend.Command({{"cmd", "switch"}, {"name", "MOBILE_LOGIN_REQUEST"}, {"drop", 1}});
    double now = 0;
    // The timers read the local variable, so the test can jump past the time limit without waiting
    // for it.
    Korva().Timers().SetClock([&] { return now; });
    int outcomes = 0;
    std::optional<KorvaError> error;
    auto id = Korva().OnLoginResult.Connect([&](const std::optional<KorvaError>& e) {
        ++outcomes;
        error = e;
    });
    ASSERT_TRUE(Korva().Connect(backend.Url()));
    // Waits until the login has reached the backend, so that the missing part is the answer and
    // not the request.
    ASSERT_TRUE(WaitFor([&] { return Received("MOBILE_LOGIN_REQUEST").size() == 1; }));
    // Frames alone must not end the wait: the clock still stands at 0.
    app.StepFrames(3);
    EXPECT_EQ(outcomes, 0);
    // One past the limit. The login then ends with a single result, CheckInternet, and is neither
    // logged in nor still trying.
    now = KorvaIO::kReplyTimeout + 1;
    ASSERT_TRUE(WaitFor([&] { return outcomes == 1; }));
    Korva().OnLoginResult.Disconnect(id);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Error, KorvaErrorCode::CheckInternet);
    EXPECT_FALSE(KorvaIO::IsLogined());
    EXPECT_FALSE(Korva().Logining());
    EXPECT_EQ(tapToStart, true);
}

namespace {

// What the player is shown (title, text) through the confirm popup.
struct Shown {
    std::vector<std::string> texts;
    // The hook is static and the lambda holds this object's address, so the object must stay where
    // it was built, and the destructor empties the hook. The player's confirmation is not called
    // back; just the text is kept.
    Shown() {
        UserDataLinks::ShowConfirm = [this](const std::string&, const std::string& text,
                                            std::function<void()>) { texts.push_back(text); };
    }
    ~Shown() { UserDataLinks::ShowConfirm = nullptr; }
};

}  // namespace

// A new player taps the social button: the login's event links the account.
// A failed login first does not keep the later good one from linking.
TEST_F(OnlineTest, ASocialLoginLinksTheAccountEvenAfterAFailedOne) {
    ASSERT_EQ(ConnectAndLogin(), std::nullopt);
    ASSERT_TRUE(WaitFor([&] { return Services().UploadAllowed(); }));
    // Chooses the account that the next social login returns.
    engine::SocialNetwork::SetAccount("fb-new-1", "Ann Example", "https://social.example/ann.png");
    Korva().fbManager.FirstInit();
    ASSERT_TRUE(WaitFor([&] { return Korva().fbManager.IsInit(); }));
    int linked = 0;
    Korva().fbManager.LoginFBObservable([&] { ++linked; });

    // Covers the next login alone, so the second FirstLogin below succeeds.
    engine::SocialNetwork::SetNextMode(engine::ServiceMode::Fail);
    Korva().fbManager.FirstLogin();
    // Gives a wrongly sent link request time to reach the backend before its absence is checked.
    app.StepFrames(10);
    EXPECT_FALSE(Korva().fbManager.IsLogin());
    EXPECT_TRUE(Received("FB_LINK_REQUEST_V2").empty());

    Korva().fbManager.FirstLogin();
    // The login event comes before the link reply, so the wait also needs uploads to be allowed
    // again.
    ASSERT_TRUE(WaitFor([&] { return linked == 1 && Services().UploadAllowed(); }));
    const auto requests = Received("FB_LINK_REQUEST_V2");
    ASSERT_EQ(requests.size(), 1u);
    // The link has to carry the token of the current session, which is what the backend checks.
    EXPECT_EQ(requests[0]["AccessToken"], engine::SocialNetwork::CurrentAccessToken()->TokenString);
    EXPECT_TRUE(requests[0]["OS"].is_null());
    EXPECT_TRUE(KorvaServices::IsFBLinked());
    EXPECT_EQ(Account().value("facebookId", ""), "fb-new-1");
    // The picture link may arrive after the link itself, so it gets a wait of its own.
    ASSERT_TRUE(WaitFor([] { return DataManager::AvatarLink == "https://social.example/ann.png"; }));

    // Logged in already: a second tap neither logs in nor links again.
    Korva().fbManager.FirstLogin();
    app.StepFrames(10);
    EXPECT_EQ(Received("FB_LINK_REQUEST_V2").size(), 1u);
    // The next device login carries the token.
    Korva().Reset();
    ASSERT_EQ(ConnectAndLogin(), std::nullopt);
    EXPECT_EQ(Received("MOBILE_LOGIN_REQUEST").back()["AccessToken"],
              engine::SocialNetwork::CurrentAccessToken()->TokenString);
}

// The social account already plays on another device: this one takes that
// account and forgets the changes it had queued.
TEST_F(OnlineTest, ASocialAccountOfAnotherDeviceMovesThisDeviceThere) {
    // Logs in on this device's own account first, so there is something to move away from.
    ASSERT_EQ(ConnectAndLogin(), std::nullopt);
    ASSERT_TRUE(WaitFor([&] { return Services().PrivateDataQueue().Empty(); }));
    // Ties the social account to the other device beforehand, so that linking it here finds an
    // existing account.
    backend.Command(
        {{"cmd", "link"}, {"kind", "facebook"}, {"socialId", "fb-old"}, {"device", "dev-old-phone"}});
    engine::SocialNetwork::SetAccount("fb-old", "Old Phone", "https://social.example/old.png");
    // Leaves one change unanswered in the queue, as in the table of link results above.
    backend.Command({{"cmd", "switch"}, {"name", "UPDATE_PRIVATE_DATA_V1"}, {"drop", 1}});
    ProtectedPrefs::SetInt("Pending", 1, true);
    ASSERT_TRUE(WaitFor([&] { return Received("UPDATE_PRIVATE_DATA_V1").size() == 1; }));
    Korva().fbManager.FirstLogin();
    // The backend's id for an account is "k-" and the device name, so this value shows that the
    // profile is now the old phone's.
    ASSERT_TRUE(WaitFor([] { return Context::CurrentUserPlayfabProfile()->KorvaId == "k-dev-old-phone"; }));
    // The queued change belonged to the account left behind and must not reach the one taken over.
    EXPECT_TRUE(Services().PrivateDataQueue().Empty());
    EXPECT_TRUE(Services().UploadAllowed());
}

TEST_F(OnlineTest, GoogleAndGameCenterLinksCarryProofTheBackendChecks) {
    // Collects the popups of the whole test. The counts further down include earlier ones.
    Shown shown;
    ASSERT_EQ(ConnectAndLogin(), std::nullopt);
    ASSERT_TRUE(WaitFor([&] { return Services().UploadAllowed(); }));

    // A claimed id with a token signed for another account, and one signed by no stand-in.
    struct Forged {
        const char* what;
        std::string token;
    };
    const Forged forged[] = {
        {"another account's token", engine::GoogleSignIn::Issuer().Issue("google:g-attacker")},
        {"an unsigned token", "google:g-victim.00ff"},
    };
    for (const Forged& f : forged) {
        SCOPED_TRACE(f.what);
        GoogleLoginRequest request;
        // Both rounds claim the same id; just the token differs. The first is properly signed but
        // for another id, so checking the signature alone would not be enough.
        request.GoogleId = "g-victim";
        request.IdToken = f.token;
        const std::size_t before = shown.texts.size();
        Korva().SendLinkRequest(request, "GoogleLoginRequest",
                                "KorvaServices_LoginSequence_LinkGoogleRequest_Error",
                                KEY_LOCALIZATION::CantLoginGoogle);
        // Waits for one more popup and for the pause to end, so the next round starts with uploads
        // allowed.
        ASSERT_TRUE(WaitFor([&] { return shown.texts.size() == before + 1 && Services().UploadAllowed(); }));
        EXPECT_EQ(shown.texts.back(), UserDataLinks::Text("CantLoginGoogle"));
        EXPECT_FALSE(KorvaServices::IsGoogleLinked());
    }

    // The game's own Google link signs in first and sends the sign-in's token.
    engine::GoogleSignIn::SetAccount("g-real", "Real Player", "https://google.example/real.png");
    Korva().LoginGoogle();
    ASSERT_TRUE(WaitFor([] { return KorvaServices::IsGoogleLinked(); }));
    EXPECT_EQ(Context::CurrentUserPlayfabProfile()->GoogleId.value_or(""), "g-real");
    ASSERT_TRUE(WaitFor([&] { return Services().UploadAllowed(); }));

    // A failed sign-in shows its warning and sends nothing.
    engine::GoogleSignIn::SetNextMode(engine::ServiceMode::Cancel);
    // The refused rounds and the good link have already sent such requests, so the check is that
    // this count does not grow.
    const std::size_t googleLinks = Received("GOOGLE_LOGIN_REQUEST").size();
    Korva().LoginGoogle();
    // The third popup: two came from the refused tokens and this one from the cancelled sign-in.
    // The successful link showed none.
    ASSERT_TRUE(WaitFor([&] { return shown.texts.size() == 3; }));
    EXPECT_EQ(shown.texts.back(), UserDataLinks::Text("LoginFail"));
    EXPECT_EQ(Received("GOOGLE_LOGIN_REQUEST").size(), googleLinks);

    // Game Center: the identity signature verifies once; a replay of it is refused.
    Korva().LoginGameCenter();
    ASSERT_TRUE(WaitFor([] { return KorvaServices::IsGameCenterLinked(); }));
    ASSERT_TRUE(WaitFor([&] { return Services().UploadAllowed(); }));
    // Takes the proof the backend has just accepted, so the repeat is refused for being used
    // before and not for its content.
    const json sent = Received("GAMECENTER_LOGIN_REQUEST").at(0);
    GameCenterLoginRequest replay;
    replay.GameCenterId = sent["GameCenterId"].get<std::string>();
    // An unset text travels as null, and reading null as a string would throw.
    replay.BundleId = sent["BundleId"].is_string() ? sent["BundleId"].get<std::string>() : "";
    replay.IdentitySignature = sent["IdentitySignature"].get<std::string>();
    replay.IdentitySalt = sent["IdentitySalt"].get<std::string>();
    replay.IdentityTimestamp = sent["IdentityTimestamp"].get<std::int64_t>();
    Korva().SendLinkRequest(replay, "GameCenterLoginRequest",
                            "KorvaServices_LoginSequence_LinkGameCenter_Error",
                            KEY_LOCALIZATION::CantLoginGamecenter);
    // The fourth popup, after the three from Google.
    ASSERT_TRUE(WaitFor([&] { return shown.texts.size() == 4; }));
    EXPECT_EQ(shown.texts.back(), UserDataLinks::Text("CantLoginGamecenter"));

    // A failed authentication asks the player to reopen the game from then on.
    engine::GameCenter::Reset();
    engine::GameCenter::SetNextMode(engine::ServiceMode::Fail);
    Korva().LoginGameCenter();
    ASSERT_TRUE(WaitFor([&] { return shown.texts.size() == 5; }));
    EXPECT_EQ(shown.texts.back(), UserDataLinks::Text("LoginFail"));
    Korva().LoginGameCenter();
    // No wait here: after a failed authentication the popup has to appear within the call itself.
    ASSERT_EQ(shown.texts.size(), 6u);
    EXPECT_EQ(shown.texts.back(), UserDataLinks::Text("ReOpenGame"));
}
