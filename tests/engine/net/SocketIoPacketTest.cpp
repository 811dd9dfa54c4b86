/*
 * Checks how Socket.IO text becomes packets and how server URLs become endpoints. Parse takes the
 * packet text alone, starting at the type digit, while Frame puts the Engine.IO message digit 4 in
 * front. Both Parse functions return an empty result for bad input, so each test asserts on
 * success before reading fields.
 */
#include <gtest/gtest.h>

#include "engine/net/SocketIoEndpoint.h"
#include "engine/net/SocketIoPacket.h"

using engine::net::SocketIoEndpoint;
using engine::net::SocketIoPacket;
using Type = SocketIoPacket::Type;

TEST(SocketIoPacket, ReadsTheRootNamespacePackets) {
    // The first digit is the type and the digits up to the bracket are the ack id: 212 is type 2
    // with id 12, not type 21.
    auto event = SocketIoPacket::Parse(R"(212["msgAsync",{"Name":"X"}])");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type, Type::Event);
    EXPECT_EQ(event->id, 12u);
    EXPECT_EQ(event->data[0], "msgAsync");

    auto ack = SocketIoPacket::Parse(R"(37[{"Status":1}])");
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->type, Type::Ack);
    EXPECT_EQ(ack->id, 7u);
    EXPECT_EQ(ack->data[0]["Status"], 1);

    auto connect = SocketIoPacket::Parse(R"(0{"sid":"abc"})");
    ASSERT_TRUE(connect);
    EXPECT_EQ(connect->type, Type::Connect);

    auto other = SocketIoPacket::Parse(R"(2/admin,["x"])");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->nsp, "/admin");
}

TEST(SocketIoPacket, RefusesWhatIsNotAPacket) {
    // Refusals include an event without a string name, an ack without an id, and an id of 21
    // digits, which does not fit in 64 bits.
    for (const char* bad :
         {"", "9", "2", "2[]", "2[5]", "3[1]", "2{\"a\":1}", "2[\"x\"", "3123456789012345678901[]"})
        EXPECT_FALSE(SocketIoPacket::Parse(bad)) << bad;
}

TEST(SocketIoPacket, WritesFramesWithAckIds) {
    SocketIoPacket p;
    p.type = Type::Event;
    p.id = 3;
    p.data = nlohmann::json::array({"msg", {{"Name", "A"}}});
    EXPECT_EQ(p.Frame(), R"(423["msg",{"Name":"A"}])");
    SocketIoPacket c;
    c.type = Type::Connect;
    EXPECT_EQ(c.Frame(), "40");
}

TEST(SocketIoEndpoint, ReadsAddresses) {
    struct Case {
        const char* url;
        bool secure;
        const char* host;
        const char* port;
        const char* path;
    };
    // A missing port follows the scheme, a missing path becomes /socket.io/, the host is
    // lowercased, IPv6 brackets are dropped, and /io gains its closing slash.
    for (const Case& c : {Case{"wss://backend.example.net:1945/socket.io/", true, "backend.example.net",
                               "1945", "/socket.io/"},
                          Case{"ws://127.0.0.1:5000", false, "127.0.0.1", "5000", "/socket.io/"},
                          Case{"https://Host.Example", true, "host.example", "443", "/socket.io/"},
                          Case{"ws://[::1]:81/io", false, "::1", "81", "/io/"}}) {
        auto ep = SocketIoEndpoint::Parse(c.url);
        ASSERT_TRUE(ep) << c.url;
        EXPECT_EQ(ep->secure, c.secure);
        EXPECT_EQ(ep->host, c.host);
        EXPECT_EQ(ep->port, c.port);
        EXPECT_EQ(ep->path, c.path);
    }
    EXPECT_EQ(SocketIoEndpoint::Parse("ws://127.0.0.1:5000")->Target(),
              "/socket.io/?EIO=4&transport=websocket");
    // A port must be all digits, above 0 and no more than 65535; a query is refused because Target
    // adds its own.
    for (const char* bad : {"127.0.0.1:80", "ftp://x", "ws://", "ws://a b", "ws://h:0", "ws://h:70000",
                            "ws://h:1x", "ws://h/p?q=1", "ws://[::1"}) {
        std::string why;
        EXPECT_FALSE(SocketIoEndpoint::Parse(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

TEST(SocketIoEndpoint, KnowsLoopback) {
    for (const char* url : {"ws://127.0.0.1:1", "ws://localhost:1", "ws://[::1]:1", "ws://127.8.9.1:1"})
        EXPECT_TRUE(SocketIoEndpoint::Parse(url)->IsLoopback()) << url;
    for (const char* url : {"ws://192.168.1.20:1", "ws://example.net:1", "ws://128.0.0.1:1"})
        EXPECT_FALSE(SocketIoEndpoint::Parse(url)->IsLoopback()) << url;
}
