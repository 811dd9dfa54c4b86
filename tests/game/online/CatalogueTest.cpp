/*
 * Checks the plain rules of the online layer: how requests become JSON envelopes, how reply bodies
 * are read with their kinds checked, how errors print, how loaded settings convert, and which
 * server addresses are accepted. Several tests just build a value or call a static function and
 * compare the result. Remote settings, reachability, the server override and the resource root
 * belong to the whole process, so a test that changes one puts it back before it ends. The
 * bad-port test goes further: it writes a settings file, points the resource root at it and starts
 * the client.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/DeviceInfo.h"
#include "engine/resources/Resources.h"
#include "engine/time/CommandLine.h"
#include "game/online/GrivelErrorCodes.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaMessages.h"
#include "game/online/KorvaObservable.h"
#include "game/online/KorvaRemoteConfig.h"
#include "game/online/ProfileModel.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "support/PrefsFixture.h"
#include "support/TempDir.h"

using nlohmann::json;

TEST(KorvaCatalogue, ARequestCarriesItsNameAndLogInsideTheEnvelope) {
    FBLinkRequest request;
    request.AccessToken = "t";
    request.DataVersion = 3;
    // The envelope repeats the request's name but has a Log flag of its own: false outside, true
    // in the body. A mix-up of the two levels would show in these checks.
    json envelope = KorvaIO::Envelope(request);
    EXPECT_EQ(envelope["Name"], "FB_LINK_REQUEST_V2");
    EXPECT_EQ(envelope["Log"], false);
    const json& body = envelope["Body"];
    EXPECT_EQ(body["Name"], "FB_LINK_REQUEST_V2");
    EXPECT_EQ(body["Log"], true);
    EXPECT_EQ(body["AccessToken"], "t");
    EXPECT_TRUE(body["OS"].is_null());  // unset texts travel as null
    EXPECT_EQ(body["DataVersion"], 3);
    // Five keys are checked by name above. The total of 8 makes a field that is added or lost fail
    // here too.
    EXPECT_EQ(body.size(), 8u);

    // Requests built with nothing set show the defaults on the wire: null for Version and mails,
    // but an empty object for settings and plain numbers for Aggregate and UpdateType.
    EXPECT_TRUE(KorvaToJson(LeaderBoardMyRankRequest{})["Version"].is_null());
    EXPECT_EQ(SettingsRequest{}.ToJson()["settings"], json::object());
    EXPECT_EQ(UpdateLeaderBoardRequest{}.ToJson()["Aggregate"], 1);
    EXPECT_EQ(UpdateCloudDataRequest{}.ToJson()["UpdateType"], 2);
    EXPECT_TRUE(ReadAllMailRequest{}.ToJson()["mails"].is_null());
}

TEST(KorvaCatalogue, ReplyBodiesReadByExactNamesAndRefuseWrongKinds) {
    // An unknown key is skipped, an empty text stays an empty text, and a missing key leaves its
    // optional without a value, so a caller can tell the last two apart.
    auto profile = KorvaFromJson<ProfileModel>(json::parse(R"({"KorvaId":"k1","FacebookId":"","DataVersion":4,
        "UploadAll":true,"UserRole":99,"AllKey":["a"],"Data":{"x":1},"Unknown":5})"));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->KorvaId, "k1");
    EXPECT_EQ(profile->FacebookId, "");
    EXPECT_FALSE(profile->GoogleId.has_value());
    EXPECT_EQ(profile->UserRole, UserRole::Admin);
    EXPECT_EQ(profile->AllKey->at(0), "a");

    auto ranking = KorvaFromJson<RankingData>(json::parse(R"({"RankNumber":2,"PlayerData":{"Zone":3}})"));
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->PlayerData->Zone, 3);

    // No conversion is tried: "4" is not taken as 4, 4.5 is not rounded and 1 is not true.
    // 99999999999 is whole but above 4294967295, the most that 32 bits hold. The last two texts
    // are not objects at all.
    for (const char* bad :
         {R"({"DataVersion":"4"})", R"({"DataVersion":4.5})", R"({"DataVersion":99999999999})",
          R"({"UploadAll":1})", R"({"AllKey":[1]})", R"({"KorvaId":{}})", "[1]", "5"}) {
        // Declared inside the loop, so a reason left by an earlier text cannot satisfy the check
        // for this one.
        std::string fault;
        EXPECT_FALSE(KorvaFromJson<ProfileModel>(json::parse(bad), &fault)) << bad;
        EXPECT_FALSE(fault.empty()) << bad;
    }
    std::string fault;
    // One overlong text refuses the whole reply, and the reason names the field. The nested braces
    // build a JSON object, because an entry is a pair that starts with a text.
    EXPECT_FALSE(KorvaFromJson<LinkResponse>({{"DisplayName", std::string(20000, 'x')}}, &fault));
    EXPECT_EQ(fault, "DisplayName is too long");
}

TEST(KorvaCatalogue, DerivedValuesOfReplies) {
    CloudDataResponse cloud;
    cloud.Data = "True";
    // The match is exact, capital letter included: "true" gives false and no error.
    EXPECT_TRUE(cloud.BoolValue());
    cloud.Data = "true";
    EXPECT_FALSE(cloud.BoolValue());
    cloud.Data = "42";
    // Data can hold a text or a number: 42 is parsed from text here, while 2.5 below is a JSON
    // number. 2.5 has an exact binary form, so comparing floats for equality works.
    EXPECT_EQ(cloud.IntValue(), 42);
    cloud.Data = 2.5;
    EXPECT_EQ(cloud.FloatValue(), 2.5f);

    LeaderBoardMyScoreResponse score;
    score.nextReset = "2024-03-01T10:00:00Z";
    ASSERT_TRUE(score.NextReset());
    // The printed form puts the day first, so 2024-03-01 becomes 01/03/2024. A text that is no
    // date gives an empty optional.
    EXPECT_EQ(score.NextReset()->ToString(), "01/03/2024 10:00:00");
    score.nextReset = "soon";
    EXPECT_FALSE(score.NextReset());
}

TEST(KorvaError, TextAndReport) {
    KorvaError e = KorvaError::Of(KorvaErrorCode::NotLogin, "x");
    EXPECT_EQ(e.ToString(), "KorvaError(NotLogin, x)");
    e.ErrorDetails["k"] = {"a", "b"};
    // Values of one key are joined by commas and the key is closed by " | ", the last one too. The
    // report below instead repeats the key on a line for each value.
    EXPECT_EQ(e.ToString(), "KorvaError(NotLogin, x - Details: k: a, b | )");
    EXPECT_EQ(e.GenerateErrorReport(), "x\nk: a\nk: b");
    // A code outside the named ones prints as its number.
    EXPECT_EQ(KorvaError::Of(static_cast<KorvaErrorCode>(1001), "y").ToString(), "KorvaError(1001, y)");
}

TEST(GrivelErrorCodes, SuffixTellsTheNetwork) {
    // The two arguments pass through unchanged, and the last part follows the network: 1 on a
    // carrier, 0 with none.
    engine::DeviceInfo::SetReachability(engine::NetworkReachability::ViaCarrier);
    EXPECT_EQ(GrivelErrorCodes::GetErrorCode(61, 2), " 61&2&1");
    engine::DeviceInfo::SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(GrivelErrorCodes::GetErrorCode(61, 2), " 61&2&0");
    // Reachability outlives the test, so a later one would otherwise start without a network.
    engine::DeviceInfo::SetReachability(engine::NetworkReachability::ViaLocalArea);
}

TEST(KorvaRemoteConfig, BoolSettingsAndReplacement) {
    testing_support::PrefsFixture prefs;
    struct Case {
        std::optional<std::string> value;
        bool expected;
    };
    // The default is true throughout, so the false rows tell the most: "2" is a number other than
    // 1 and reads as false, while "yes" and the absent key fall back to the default.
    for (const Case& c :
         {Case{"1", true}, Case{"0", false}, Case{"2", false}, Case{"yes", true}, Case{std::nullopt, true}}) {
        std::map<std::string, std::string> data;
        if (c.value) data["log_client_data_handle"] = *c.value;
        KorvaRemoteConfig::OnLoadConfig(data);
        EXPECT_EQ(KorvaRemoteConfig::PlayfabBoolConfig("log_client_data_handle", true), c.expected)
            << c.value.value_or("absent");
    }
    KorvaRemoteConfig::OnLoadConfig(std::map<std::string, std::string>{{"n", "12"}, {"f", "0.5"}});
    EXPECT_EQ(KorvaRemoteConfig::PlayfabIntConfig("n", 0), 12);
    // "0.5" is not a whole number, so the default 7 comes back and not a truncated 0.
    EXPECT_EQ(KorvaRemoteConfig::PlayfabIntConfig("f", 7), 7);
    EXPECT_EQ(KorvaRemoteConfig::PlayfabFloatConfig("f", 0), 0.5f);
    // A load that brings no settings must leave the old ones in place and raise no reload event.
    // The handler holds a reference to this local counter, so it is disconnected before the test
    // ends.
    int reloads = 0;
    auto id = KorvaObservable::KorvaConfigReload().Connect([&] { ++reloads; });
    KorvaRemoteConfig::OnLoadConfig(std::nullopt);
    KorvaObservable::KorvaConfigReload().Disconnect(id);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(KorvaRemoteConfig::PlayfabIntConfig("n", 0), 12);
    KorvaRemoteConfig::Reset();
}

TEST(KorvaEndpoints, AReleaseBuildDemandsEncryptionAwayFromThisMachine) {
    struct Case {
        const char* url;
        bool release;
        bool debug;
    };
    for (const Case& c :
         {Case{"wss://backend.example.net:1945/socket.io/", true, true},
          Case{"ws://127.0.0.1:5000/socket.io/", true, true},
          Case{"ws://192.168.1.20:1945/socket.io/", false, true},
          Case{"ws://backend.example.net:1945/socket.io/", false, true}, Case{"nonsense", false, false}}) {
        std::string why;
        EXPECT_EQ(KorvaIO::EndpointAllowed(c.url, true, &why), c.release) << c.url;
        EXPECT_EQ(KorvaIO::EndpointAllowed(c.url, false, nullptr), c.debug) << c.url;
    }
}

TEST(KorvaEndpoints, OnlyHostsUnderTheReservedExampleDomainArePlaceholders) {
    // What counts is the last label of the host: "example" alone or after a dot. In
    // backend.example.net it stands in the middle, and myexample has no dot before it.
    EXPECT_TRUE(KorvaIO::IsPlaceholder("wss://backend.mergesquad.example:1945/socket.io/"));
    EXPECT_TRUE(KorvaIO::IsPlaceholder("ws://example:1945/socket.io/"));
    EXPECT_FALSE(KorvaIO::IsPlaceholder("ws://backend.example.net:1945/socket.io/"));
    EXPECT_FALSE(KorvaIO::IsPlaceholder("ws://myexample:1945/socket.io/"));
    EXPECT_FALSE(KorvaIO::IsPlaceholder("ws://127.0.0.1:1945/socket.io/"));
    EXPECT_FALSE(KorvaIO::IsPlaceholder("nonsense"));
}

TEST(KorvaEndpoints, ServerIndexAndOverride) {
    testing_support::PrefsFixture prefs;
    KorvaIO::ChangeServer();
    // The default of -1 tells a stored 0 from an index that was not stored.
    int index = engine::Prefs::Protected().GetInt(KorvaIO::kServerIndexKey, -1);
#ifdef NDEBUG
    EXPECT_EQ(index, 0);  // the LAN test server cannot be chosen in a release build
#else
    EXPECT_EQ(index, 1);
#endif
    // The override wins over the address of the server asked for. It is process-wide, so it is
    // cleared again at the end.
    KorvaIO::SetServerOverride("ws://127.0.0.1:9/socket.io/");
    EXPECT_EQ(KorvaIO::EndpointFor(KorvaIO::Server::Publish), "ws://127.0.0.1:9/socket.io/");
    KorvaIO::SetServerOverride("");
}

TEST(KorvaEndpoints, ABadPortInTheSettingsIsNamedAndTheGamePlaysOffline) {
    testing_support::HeadlessApp app;
    testing_support::PrefsFixture prefs;
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "online");
    ASSERT_TRUE(engine::Resources::SetRoot(dir.Path()));
    // These go into the JSON unquoted, so the first is a text and the last a real null. 0 and
    // 65536 lie just outside the valid ports 1 to 65535.
    for (const char* port : {"\"1945\"", "3.5", "1e12", "0", "-1945", "65536", "null"}) {
        SCOPED_TRACE(port);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the endpoint is read.
        std::ofstream(dir / "online" / "KorvaServer.json")
            << R"({"Publish": {"scheme": "wss", "host": "h.example", "port": )" << port << "}}";
        // A new capture for each port keeps an earlier port's error from passing this one's check.
        testing_support::LogCapture log;
        EXPECT_EQ(KorvaIO::EndpointFor(KorvaIO::Server::Publish), "");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "online/KorvaServer.json: Publish.port: ")) << port;
        // Reset comes first so that Init starts over with the file just written. A bad port must
        // leave the client without a transport.
        KorvaIO::Instance().Reset();
        KorvaIO::Instance().Init();
        EXPECT_FALSE(KorvaIO::Instance().HasTransport());
        EXPECT_TRUE(log.Contains("the game runs offline"));
    }
    // 443.0 is written as a fraction but has a whole value, so it counts as 443. A missing scheme
    // becomes wss.
    std::ofstream(dir / "online" / "KorvaServer.json")
        << R"({"Publish": {"host": "h.example", "port": 443.0}})";
    EXPECT_EQ(KorvaIO::EndpointFor(KorvaIO::Server::Publish), "wss://h.example:443/socket.io/");
    // The root would otherwise keep pointing at this test's temporary folder.
    engine::Resources::ClearRoot();
}

TEST(KorvaEndpoints, TheServerFlagRefusesEveryMalformedAddressAtParseTime) {
    // The address check is handed to the parser as a function, so a bad address fails while the
    // flags are read and not at the first connection.
    auto parse = [](const std::string& url) {
        const char* argv[] = {"mergesquad", "--server", url.c_str()};
        return engine::CommandLine::Parse(3, argv, &KorvaIO::CheckServerFlag);
    };
    // Besides missing hosts and bad ports, this covers a user name before the host, a space or an
    // encoded line break in the path, and IPv6 addresses whose brackets are missing or unclosed.
    for (const char* bad : {"ws://", "ws://:1945", "ws://127.0.0.1:99999", "ws://user@host",
                            "ws://127.0.0.1:0", "ws://127.0.0.1/a path/", "ws://127.0.0.1/%0d%0a/",
                            "ws://::1:1945", "ws://[::1", "wss://host:12ab", "ftp://127.0.0.1"}) {
        auto r = parse(bad);
        EXPECT_FALSE(r.ok()) << bad;
        EXPECT_NE(r.error.find("--server"), std::string::npos) << r.error;
    }
    // Port and path are both optional, and an IPv6 host needs its brackets. The option keeps the
    // text as typed, with nothing filled in.
    for (const char* good :
         {"ws://127.0.0.1:1945", "wss://backend.example.net/socket.io/", "ws://[::1]:80/x/"}) {
        auto r = parse(good);
        EXPECT_TRUE(r.ok()) << good << ": " << r.error;
        EXPECT_EQ(r.options.server, good);
    }
}
