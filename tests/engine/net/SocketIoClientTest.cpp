#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "MainQueue.h"
#include "engine/net/SecureRandom.h"
#include "engine/net/SocketIoClient.h"
#include "support/TempDir.h"
#include "support/TestBackend.h"

using engine::net::SocketIoClient;
using engine::net::SocketIoEndpoint;
using engine::net::SocketIoEvent;
using nlohmann::json;

TEST(SocketIoClient, TalksToARealServerAndReconnectsAfterAKick) {
    testing_support::TempDir dir;
    testing_support::TestBackend backend(dir / "state.json");
    ASSERT_TRUE(backend.Running());
    MainQueue main;
    engine::net::SocketIoOptions options;
    options.post = main.Poster();
    options.reconnectionDelay = 0.1;
    options.reconnectionDelayMax = 0.5;
    SocketIoClient client(*SocketIoEndpoint::Parse(backend.Url()), options);
    std::vector<SocketIoEvent> events;
    client.SetStateHandler([&](SocketIoEvent e, const std::string&) { events.push_back(e); });
    std::vector<json> pushes;
    client.SetEventHandler([&](const std::string& name, const json& args) {
        if (name == "msgAsync") pushes.push_back(args);
    });
    EXPECT_FALSE(client.Emit("msg", json::array({1})));  // not connected yet
    client.Open();
    ASSERT_TRUE(main.RunUntil([&] { return client.Connected(); }));

    std::string device = "socket-test";
    json login = {{"Name", "MOBILE_LOGIN_REQUEST"},
                  {"Log", false},
                  {"Body", {{"DeviceId", device}, {"DeviceSecret", engine::net::SecureRandom::Hex(32)}}}};
    json reply;
    ASSERT_TRUE(client.Emit("msg", json::array({login}), [&](const json& args) { reply = args; }));
    ASSERT_TRUE(main.RunUntil([&] { return !reply.is_null(); }));
    ASSERT_TRUE(reply.is_array());
    EXPECT_EQ(reply[0]["Status"], 1);
    EXPECT_EQ(reply[0]["Body"]["KorvaId"], "k-" + device);

    backend.Command({{"cmd", "push"}, {"name", "ON_USER_LOGIN"}, {"body", {{"FirstLoginToDay", true}}}});
    ASSERT_TRUE(main.RunUntil([&] { return pushes.size() == 1; }));
    EXPECT_EQ(pushes[0][0]["Body"]["FirstLoginToDay"], true);

    backend.Command({{"cmd", "kick"}});
    ASSERT_TRUE(main.RunUntil([&] {
        return std::count(events.begin(), events.end(), SocketIoEvent::Connected) == 2 && client.Connected();
    }));
    EXPECT_NE(std::find(events.begin(), events.end(), SocketIoEvent::Disconnected), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), SocketIoEvent::Reconnecting), events.end());

    client.Close();
    ASSERT_TRUE(main.RunUntil([&] { return !client.Connected(); }));
}

TEST(SocketIoClient, AnUnreachableServerReportsConnectErrorsAndKeepsTrying) {
    MainQueue main;
    engine::net::SocketIoOptions options;
    options.post = main.Poster();
    options.reconnectionDelay = 0.05;
    options.reconnectionDelayMax = 0.1;
    // Port 1 on loopback: nothing listens there.
    SocketIoClient client(*SocketIoEndpoint::Parse("ws://127.0.0.1:1/socket.io/"), options);
    int errors = 0;
    client.SetStateHandler(
        [&](SocketIoEvent e, const std::string&) { errors += e == SocketIoEvent::ConnectError; });
    client.Open();
    ASSERT_TRUE(main.RunUntil([&] { return errors >= 3; }));
    EXPECT_FALSE(client.Connected());
}

TEST(SecureRandom, GivesFreshHexSecrets) {
    std::string a = engine::net::SecureRandom::Hex(32), b = engine::net::SecureRandom::Hex(32);
    EXPECT_EQ(a.size(), 64u);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
}
