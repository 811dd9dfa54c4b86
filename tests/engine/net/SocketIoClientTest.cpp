/*
 * Runs the socket.io client against live backends: one that answers logins, pushes and kicks, and
 * a hostile one that plays a scripted list of packets. The client posts its callbacks to a queue
 * that the test thread drains in RunUntil, so handlers run on that thread and plain locals can
 * collect events without locks. Each client needs its handlers set before Open, and nothing is
 * observed until the queue is drained. The cases cover login, reconnecting, unreachable servers
 * and malformed handshakes.
 */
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
#include "support/LogCapture.h"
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
    // The poster holds a pointer to the queue, so the queue is declared before the client and is
    // destroyed after it.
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
    // The reply starts as JSON null and is filled by the acknowledgement callback, so leaving null
    // marks its arrival.
    ASSERT_TRUE(main.RunUntil([&] { return !reply.is_null(); }));
    ASSERT_TRUE(reply.is_array());
    EXPECT_EQ(reply[0]["Status"], 1);
    EXPECT_EQ(reply[0]["Body"]["KorvaId"], "k-" + device);

    backend.Command({{"cmd", "push"}, {"name", "ON_USER_LOGIN"}, {"body", {{"FirstLoginToDay", true}}}});
    ASSERT_TRUE(main.RunUntil([&] { return pushes.size() == 1; }));
    // The first index picks the push, the second its first argument, since a handler receives the
    // event's arguments as an array.
    EXPECT_EQ(pushes[0][0]["Body"]["FirstLoginToDay"], true);

    backend.Command({{"cmd", "kick"}});
    ASSERT_TRUE(main.RunUntil([&] {
        // Connected() alone could still be true from before the kick was noticed; a second
        // Connected event proves a new connection was made.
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
    // The comparison adds 1 for a connect error and 0 for other events.
    client.SetStateHandler(
        [&](SocketIoEvent e, const std::string&) { errors += e == SocketIoEvent::ConnectError; });
    client.Open();
    // Three errors need more than the first attempt, so this also shows that retrying goes on
    // after a failed retry.
    ASSERT_TRUE(main.RunUntil([&] { return errors >= 3; }));
    EXPECT_FALSE(client.Connected());
}

TEST(SecureRandom, GivesFreshHexSecrets) {
    std::string a = engine::net::SecureRandom::Hex(32), b = engine::net::SecureRandom::Hex(32);
    // Each byte becomes two hex digits, so 32 bytes give 64 characters.
    EXPECT_EQ(a.size(), 64u);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
}

namespace {

// Builds the Engine.IO open packet, type 0 followed by JSON. Both values are pasted in unquoted,
// so a caller can choose their JSON type: 25000 gives a number, while "25000" with its own quotes
// gives a string.
std::string Open(const std::string& interval, const std::string& timeout) {
    return R"(0{"sid":"h","upgrades":[],"pingInterval":)" + interval + R"(,"pingTimeout":)" + timeout + "}";
}

}  // namespace

// A peer that breaks the protocol costs one report per attempt and a
// reconnect with back-off; nothing it sends may end the process.
TEST(SocketIoClient, AWronglyTypedPacketDropsTheConnectionAndReconnects) {
    struct Case {
        const char* name;
        json steps;
        const char* reason;
    };
    // The first two cases break the open packet itself, so nothing more is scripted. The last two
    // pass it, wait for the client's connect packet 40 and answer with connect error 44, whose
    // message is not text; the report then falls back to "refused".
    const Case cases[] = {
        {"interval as text", json::array({{{"send", Open("\"25000\"", "20000")}}}),
         "pingInterval is not a number"},
        {"timeout as object", json::array({{{"send", Open("25000", "{}")}}}), "pingTimeout is not a number"},
        {"error message a number",
         json::array(
             {{{"send", Open("25000", "20000")}}, {{"expect", "40"}}, {{"send", R"(44{"message":42})"}}}),
         "connect error: refused"},
        {"error message an object",
         json::array({{{"send", Open("25000", "20000")}},
                      {{"expect", "40"}},
                      {{"send", R"(44{"message":{"a":1}})"}}}),
         "connect error: refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        testing_support::TestBackend peer(dir / "state.json", testing_support::TestBackend::Kind::Hostile);
        ASSERT_TRUE(peer.Running());
        // The script is loaded before the client opens, so the first connection already meets it.
        peer.Command({{"cmd", "script"}, {"steps", c.steps}});
        MainQueue main;
        engine::net::SocketIoOptions options;
        options.post = main.Poster();
        options.reconnectionDelay = 0.05;
        options.reconnectionDelayMax = 0.1;
        SocketIoClient client(*SocketIoEndpoint::Parse(peer.Url()), options);
        std::vector<std::string> errors;
        int connected = 0;
        client.SetStateHandler([&](SocketIoEvent e, const std::string& detail) {
            if (e == SocketIoEvent::ConnectError) errors.push_back(detail);
            connected += e == SocketIoEvent::Connected;
        });
        client.Open();
        // A second error can come only from another attempt, so this waits for the reconnect as
        // well as the report.
        ASSERT_TRUE(main.RunUntil([&] { return errors.size() >= 2; }));
        client.Close();
        EXPECT_EQ(connected, 0);
        for (const std::string& e : errors) EXPECT_NE(e.find(c.reason), std::string::npos) << e;
        // The peer's own count confirms that the retries reached it as new connections.
        EXPECT_GE(peer.Command({{"cmd", "state"}})["connections"].get<int>(), 2);
    }
}

TEST(SocketIoClient, PingTimesOutOfRangeAreClampedWithAWarning) {
    struct Case {
        const char* interval;
        const char* timeout;
    };
    // Near 2^31 each (their int sum overflows), far past any range, below zero.
    for (const Case& c : {Case{"2147483000", "2147483000"}, Case{"1e20", "20000"}, Case{"-1000000", "-1"}}) {
        // The first pair adds up to 4294966000, past the int limit of 2147483647. 1e20 is a valid
        // JSON number that no int can hold, and its timeout of 20000 is in range, so there the
        // interval alone must cause the warning.
        SCOPED_TRACE(c.interval);
        // Capture starts before the client opens, because the warning is logged while the
        // handshake is handled.
        testing_support::LogCapture log;
        testing_support::TempDir dir;
        testing_support::TestBackend peer(dir / "state.json", testing_support::TestBackend::Kind::Hostile);
        ASSERT_TRUE(peer.Running());
        // Apart from its ping times this handshake is well formed: open, wait for 40, then accept
        // with 40 and a session id, so the client must end up connected.
        peer.Command({{"cmd", "script"},
                      {"steps", json::array({{{"send", Open(c.interval, c.timeout)}},
                                             {{"expect", "40"}},
                                             {{"send", R"(40{"sid":"n"})"}}})}});
        MainQueue main;
        engine::net::SocketIoOptions options;
        options.post = main.Poster();
        SocketIoClient client(*SocketIoEndpoint::Parse(peer.Url()), options);
        int dropped = 0;
        client.SetStateHandler([&](SocketIoEvent e, const std::string&) {
            dropped += e == SocketIoEvent::Disconnected || e == SocketIoEvent::ConnectError;
        });
        client.Open();
        ASSERT_TRUE(main.RunUntil([&] { return client.Connected(); }));
        // A window of zero or less would time out at once and reconnect in a loop.
        main.RunUntil([] { return false; }, 0.5);
        EXPECT_TRUE(client.Connected());
        // Connected() could be true again after a quick reconnect; a zero count shows the first
        // connection lasted the whole wait.
        EXPECT_EQ(dropped, 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "out of 1000..600000 ms"));
        client.Close();
    }
}
