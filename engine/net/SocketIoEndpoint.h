#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

// Where a socket.io server listens: ws:// or wss:// (http:// and https:// are
// read as the same), host, port and the socket.io path ("/socket.io/" when
// the address gives none).
struct SocketIoEndpoint {
    bool secure = false;
    std::string host;
    std::string port;
    std::string path = "/socket.io/";

    // nullopt with *error set for an address that is not of that form.
    static std::optional<SocketIoEndpoint> Parse(std::string_view url, std::string* error = nullptr);
    // "wss://host:port/socket.io/".
    std::string Url() const;
    // The host is this machine (127.0.0.0/8, ::1 or "localhost").
    bool IsLoopback() const;
    // The WebSocket request target of the Engine.IO v4 handshake.
    std::string Target() const;
};

}  // namespace engine::net
