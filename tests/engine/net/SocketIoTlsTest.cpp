/*
 * Runs the Socket.IO client against a local TLS backend to pin down when a connection is accepted
 * and when the trust store is loaded. Each test makes a fresh certificate in a temporary
 * directory, starts the backend with it, and goes through TryConnect, which boils one attempt down
 * to an Outcome. Both tests are skipped when the certificate cannot be made.
 */
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "MainQueue.h"
#include "engine/net/SocketIoClient.h"
#include "support/TempDir.h"
#include "support/TestBackend.h"

using engine::net::SocketIoClient;
using engine::net::SocketIoEndpoint;
using engine::net::SocketIoEvent;

namespace {

// A self-signed certificate for "localhost" only, made with the openssl tool.
bool MakeCertificate(const testing_support::TempDir& dir) {
    // The -nodes option leaves the key without a passphrase, so the server can start unattended.
    // The certificate serves both as the server's identity and, passed as caFile, as the client's
    // trust root.
    std::string cmd =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost "
        "-addext subjectAltName=DNS:localhost -keyout '" +
        (dir / "key.pem").string() + "' -out '" + (dir / "cert.pem").string() + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// Neither field is set if the wait ends without an event, so tests of a failed attempt also check
// that error is filled.
struct Outcome {
    bool connected = false;
    std::string error;
};

// Connects once (no reconnection) and reports how it went.
Outcome TryConnect(const std::string& url, const std::string& caFile) {
    // Declared before the client, so the queue is destroyed after it and the poster handed over in
    // the options stays usable for the client's whole life.
    MainQueue main;
    engine::net::SocketIoOptions options;
    options.reconnection = false;
    options.caFile = caFile;
    options.post = main.Poster();
    SocketIoClient client(*SocketIoEndpoint::Parse(url), options);
    Outcome outcome;
    client.SetStateHandler([&](SocketIoEvent e, const std::string& detail) {
        if (e == SocketIoEvent::Connected) outcome.connected = true;
        // An empty detail is replaced because a non-empty error is what ends the wait below and
        // marks the attempt as failed.
        if (e == SocketIoEvent::ConnectError) outcome.error = detail.empty() ? "refused" : detail;
    });
    client.Open();
    main.RunUntil([&] { return outcome.connected || !outcome.error.empty(); });
    return outcome;
}

// A loopback port nothing listens on (bound, then let go).
int ClosedPort() {
    boost::asio::io_context io;
    // Port 0 lets the system pick a free port; the acceptor closes on return, so a later
    // connection there is refused.
    boost::asio::ip::tcp::acceptor acceptor(
        io, boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
    return acceptor.local_endpoint().port();
}

}  // namespace

// Loading a trust store costs a start milliseconds: only a secure connection
// that reached a server pays it, once per client.
TEST(SocketIoTls, TheTrustStoreLoadsOnlyOnceASecureConnectionReachesAServer) {
    testing_support::TempDir dir;
    if (!MakeCertificate(dir)) GTEST_SKIP() << "the openssl tool is not installed";
    // The counter is shared by all clients in the process, so the test compares with this starting
    // value rather than with zero.
    const int before = SocketIoClient::TrustStoresLoaded();
    { SocketIoClient unopened(*SocketIoEndpoint::Parse("wss://localhost:1945/socket.io/")); }
    Outcome refused = TryConnect("wss://127.0.0.1:" + std::to_string(ClosedPort()) + "/socket.io/", "");
    EXPECT_FALSE(refused.connected);
    EXPECT_FALSE(refused.error.empty());
    EXPECT_EQ(SocketIoClient::TrustStoresLoaded(), before);

    testing_support::TestBackend backend(dir / "state.json", dir / "cert.pem", dir / "key.pem");
    ASSERT_TRUE(backend.Running());
    const std::string port = std::to_string(backend.Port());
    // This attempt does reach the server, but without TLS on the client's side there is no
    // certificate to check and nothing to load.
    Outcome plain = TryConnect("ws://127.0.0.1:" + port + "/socket.io/", "");
    EXPECT_FALSE(plain.connected);
    EXPECT_EQ(SocketIoClient::TrustStoresLoaded(), before);

    Outcome secure = TryConnect("wss://localhost:" + port + "/socket.io/", (dir / "cert.pem").string());
    EXPECT_TRUE(secure.connected) << secure.error;
    EXPECT_EQ(SocketIoClient::TrustStoresLoaded(), before + 1);
}

TEST(SocketIoTls, ConnectsOnlyToAServerWhoseCertificateAndNameCheckOut) {
    testing_support::TempDir dir;
    if (!MakeCertificate(dir)) GTEST_SKIP() << "the openssl tool is not installed";
    testing_support::TestBackend backend(dir / "state.json", dir / "cert.pem", dir / "key.pem");
    ASSERT_TRUE(backend.Running());
    std::string port = std::to_string(backend.Port());
    std::string ca = (dir / "cert.pem").string();

    // The self-signed certificate is its own issuer, so naming it as the CA completes the chain,
    // and the host matches its subjectAltName. Each later attempt changes one of these conditions.
    Outcome trusted = TryConnect("wss://localhost:" + port + "/socket.io/", ca);
    EXPECT_TRUE(trusted.connected) << trusted.error;

    // The system's trust store does not know a self-signed certificate.
    Outcome unknown = TryConnect("wss://localhost:" + port + "/socket.io/", "");
    EXPECT_FALSE(unknown.connected);
    EXPECT_FALSE(unknown.error.empty());

    // The certificate names localhost, not 127.0.0.1.
    Outcome wrongName = TryConnect("wss://127.0.0.1:" + port + "/socket.io/", ca);
    EXPECT_FALSE(wrongName.connected);
    EXPECT_FALSE(wrongName.error.empty());

    // Plain ws:// to a TLS port never gets through either.
    Outcome plain = TryConnect("ws://127.0.0.1:" + port + "/socket.io/", "");
    EXPECT_FALSE(plain.connected);
}
