#include "OnlineFixture.h"
#include "game/data/ProtectedPrefs.h"

using engine::Prefs;
using nlohmann::json;

namespace {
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
        Korva().Reset();
        device = std::string("dev-link-") + c.what;
        engine::DeviceInfo::SetUniqueIdentifier(device);
        Prefs::Plain().SetInt(KorvaIO::kFirstConnectKey, 1);
        ASSERT_EQ(ConnectAndLogin(), std::nullopt);
        ASSERT_TRUE(WaitFor([&] { return Services().PrivateDataQueue().Empty(); }));
        Prefs::Protected().SetInt(kGold, 5);
        // A change the server has not seen: held while the link runs.
        backend.Command({{"cmd", "switch"}, {"name", "UPDATE_PRIVATE_DATA_V1"}, {"drop", 1}});
        ProtectedPrefs::SetInt("Pending", ++pending, true);
        ASSERT_TRUE(WaitFor([&] { return Received("UPDATE_PRIVATE_DATA_V1").size() == 1; }));
        backend.Command({{"cmd", "reply"}, {"name", "FB_LINK_REQUEST_V2"}, {"body", c.reply}});

        FBLinkRequest request;
        request.AccessToken = "token";
        request.DeviceId = device;
        Korva().SendLinkRequest(request, "KorvaServices_LoginSequence_LinkFBRequest_SuccessCallback",
                                "KorvaServices_LoginSequence_LinkFBRequest_Error",
                                KEY_LOCALIZATION::CantLoginFacebook);
        EXPECT_FALSE(Services().UploadAllowed());  // paused while the link runs
        ASSERT_TRUE(WaitFor([&] { return Services().UploadAllowed(); }));
        EXPECT_EQ(Prefs::Protected().GetInt(kGold, 0), c.gold);
        EXPECT_EQ(Services().PrivateDataQueue().Empty(), c.queueCleared);
        EXPECT_EQ(Account().value("uploads", 0), c.uploads);
        EXPECT_TRUE(Received("FB_LINK_REQUEST_V2").at(0)["OS"].is_null());
    }
}

TEST_F(OnlineTest, ARefusedLinkAllowsUploadsAgain) {
    ASSERT_EQ(ConnectAndLogin(), std::nullopt);
    backend.Command({{"cmd", "switch"}, {"name", "FB_LINK_REQUEST_V2"}, {"refuse", {{"Error", 1004}}}});
    FBLinkRequest request;
    request.AccessToken = "token";
    Korva().SendLinkRequest(request, "pause", "KorvaServices_LoginSequence_LinkFBRequest_Error",
                            KEY_LOCALIZATION::CantLoginFacebook);
    EXPECT_FALSE(Services().UploadAllowed());
    ASSERT_TRUE(WaitFor([&] { return Services().UploadAllowed(); }));
    EXPECT_TRUE(KorvaIO::IsLogined());
}

TEST_F(OnlineTest, AnUnansweredLoginTimesOutOnce) {
    backend.Command({{"cmd", "switch"}, {"name", "MOBILE_LOGIN_REQUEST"}, {"drop", 1}});
    double now = 0;
    Korva().Timers().SetClock([&] { return now; });
    int outcomes = 0;
    std::optional<KorvaError> error;
    auto id = Korva().OnLoginResult.Connect([&](const std::optional<KorvaError>& e) {
        ++outcomes;
        error = e;
    });
    ASSERT_TRUE(Korva().Connect(backend.Url()));
    ASSERT_TRUE(WaitFor([&] { return Received("MOBILE_LOGIN_REQUEST").size() == 1; }));
    app.StepFrames(3);
    EXPECT_EQ(outcomes, 0);
    now = KorvaIO::kReplyTimeout + 1;
    ASSERT_TRUE(WaitFor([&] { return outcomes == 1; }));
    Korva().OnLoginResult.Disconnect(id);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Error, KorvaErrorCode::CheckInternet);
    EXPECT_FALSE(KorvaIO::IsLogined());
    EXPECT_FALSE(Korva().Logining());
    EXPECT_EQ(tapToStart, true);
}
