#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/net/SocketIoEndpoint.h"

namespace engine::net {

// What the connection went through; delivered with a detail text.
enum class SocketIoEvent {
    Connected,     // the root namespace is connected
    Disconnected,  // a connected session ended (detail: why)
    Reconnecting,  // waiting before the next attempt (detail: the attempt number)
    ConnectError,  // an attempt failed before the namespace connected (detail: why)
};

struct SocketIoOptions {
    // Seconds from the start of an attempt to the namespace's connect.
    double connectTimeout = 15.0;
    bool reconnection = true;
    // Back-off between attempts: delay * 2^(attempt-1), at most delayMax,
    // each spread by up to half of it either way.
    double reconnectionDelay = 1.0;
    double reconnectionDelayMax = 5.0;
    // Where every callback runs; default engine::Application::Post, the main
    // thread's queue, drained in the frame loop.
    std::function<void(std::function<void()>)> post;
    // wss: a PEM file of certificates to trust in place of the system's
    // (a local test server); empty: the system's trust store.
    std::string caFile;
};

// A Socket.IO v5 client over Engine.IO v4 on the WebSocket transport only
// (Boost.Beast; TLS through OpenSSL with peer and host name checks): the
// handshake, ping and pong, events with acknowledgements, and reconnection
// with back-off until Close. The connection lives on a thread of its own
// that never calls the game: handlers and acknowledgements are posted to
// the main thread and run there, in arrival order. Use from the main thread.
class SocketIoClient {
  public:
    // Acknowledgement arguments (a JSON array).
    using Ack = std::function<void(const nlohmann::json& args)>;
    // A server event: its name and its arguments (a JSON array).
    using EventHandler = std::function<void(const std::string& name, const nlohmann::json& args)>;
    using StateHandler = std::function<void(SocketIoEvent event, const std::string& detail)>;

    explicit SocketIoClient(SocketIoEndpoint endpoint, SocketIoOptions options = {});
    // Closes the connection and stops its thread; nothing is called afterwards.
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    void SetEventHandler(EventHandler handler);
    void SetStateHandler(StateHandler handler);

    // Starts connecting (once; later calls do nothing while open).
    void Open();
    // Disconnects and stops reconnecting; pending acknowledgements are dropped.
    void Close();
    // The namespace is connected, as far as the main thread has heard.
    bool Connected() const;

    // Sends an event with its arguments (a JSON array); ack, when given,
    // receives the acknowledgement's arguments. False, and nothing sent,
    // while not connected. An acknowledgement still missing when the
    // session ends is dropped (Disconnected tells).
    bool Emit(const std::string& event, const nlohmann::json& args, Ack ack = {});

    const SocketIoEndpoint& Endpoint() const;

    // How many TLS trust stores the clients of this process have loaded: a
    // client loads one on its first wss:// connection (after the address
    // resolved), never for ws:// or before a secure connection is made.
    static int TrustStoresLoaded();

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine::net
