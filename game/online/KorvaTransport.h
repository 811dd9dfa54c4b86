#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

// What the backend client sends through and hears from: the socket.io
// connection, or a stand-in in tests. Everything is called and calls back
// on the main thread.
class KorvaTransport {
  public:
    using Ack = std::function<void(const nlohmann::json& reply)>;
    using EventHandler = std::function<void(const std::string& event, const nlohmann::json& argument)>;

    virtual ~KorvaTransport() = default;
    // Sends an event with one argument; ack, when given, later receives the
    // first argument of the acknowledgement.
    virtual void Emit(const std::string& event, const nlohmann::json& argument, Ack ack) = 0;
    // Where server events go; set by the client when the transport is attached.
    virtual void SetEventHandler(EventHandler handler) = 0;
};
