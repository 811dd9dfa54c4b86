/*
 * Converts between Socket.IO packet text and its parts. Parse takes the payload without the
 * leading Engine.IO "4", whereas Frame writes that digit too, so its output must lose one
 * character before Parse can read it.
 */
#include "engine/net/SocketIoPacket.h"

#include <cctype>

namespace engine::net {

// Reads type, optional namespace, optional id and JSON in that order: 213["ok"] gives an Event
// with id 13 and data ["ok"].
std::optional<SocketIoPacket> SocketIoPacket::Parse(std::string_view payload) {
    if (payload.empty() || payload[0] < '0' || payload[0] > '4') return std::nullopt;
    SocketIoPacket p;
    p.type = static_cast<Type>(payload[0] - '0');
    std::size_t i = 1;
    if (i < payload.size() && payload[i] == '/') {
        auto comma = payload.find(',', i);
        if (comma == std::string_view::npos) {
            p.nsp = std::string(payload.substr(i));
            i = payload.size();
        } else {
            p.nsp = std::string(payload.substr(i, comma - i));
            i = comma + 1;
        }
    }
    std::size_t digits = i;
    while (digits < payload.size() && std::isdigit(static_cast<unsigned char>(payload[digits]))) ++digits;
    if (digits > i) {
        // Eighteen digits always fit in 64 bits, so stoull cannot throw out of range.
        if (digits - i > 18) return std::nullopt;
        p.id = std::stoull(std::string(payload.substr(i, digits - i)));
        i = digits;
    }
    std::string_view body = payload.substr(i);
    if (!body.empty()) {
        // With exceptions off, bad JSON comes back as a discarded value. An empty body leaves data
        // null.
        p.data = nlohmann::json::parse(body, nullptr, false);
        if (p.data.is_discarded()) return std::nullopt;
    }
    switch (p.type) {
        case Type::Event:
            if (!p.data.is_array() || p.data.empty() || !p.data[0].is_string()) return std::nullopt;
            break;
        case Type::Ack:
            if (!p.id || !p.data.is_array()) return std::nullopt;
            break;
        default:
            break;
    }
    return p;
}

std::string SocketIoPacket::Frame() const {
    std::string out = "4";
    out += static_cast<char>('0' + static_cast<int>(type));
    if (nsp != "/") out += nsp + ",";
    if (id) out += std::to_string(*id);
    // Invalid UTF-8 is replaced, since dump would otherwise throw on it.
    if (!data.is_null()) out += data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return out;
}

}  // namespace engine::net
