#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

// One Socket.IO v5 packet of the root namespace inside an Engine.IO v4
// message frame ("4" + type + [ack id] + JSON): connect, disconnect, event,
// ack, connect error. Binary packets are not spoken.
struct SocketIoPacket {
    enum class Type { Connect = 0, Disconnect = 1, Event = 2, Ack = 3, ConnectError = 4 };

    Type type = Type::Event;
    std::string nsp = "/";
    std::optional<std::uint64_t> id;
    // Event: [name, args...]; Ack: [args...]; Connect / ConnectError: an object.
    nlohmann::json data;

    // The packet of an Engine.IO message payload (the text after the "4");
    // nullopt for text that is not a packet of the types above.
    static std::optional<SocketIoPacket> Parse(std::string_view payload);
    // The whole Engine.IO frame ("42" ...).
    std::string Frame() const;
};

}  // namespace engine::net
