/*
 * Adapts the socket.io client to the transport interface, so that one handler receives both
 * connection changes and server events as a name with one JSON argument. The client's callbacks
 * are set once in the constructor and look up the current handler at each event.
 */
#include "game/online/KorvaSocketTransport.h"

#include <stdexcept>

using engine::net::SocketIoEvent;

KorvaSocketTransport::KorvaSocketTransport(engine::net::SocketIoEndpoint endpoint,
                                           engine::net::SocketIoOptions options)
    : client_(std::move(endpoint), std::move(options)) {
    // Members are destroyed in reverse order, so handler_ goes before client_. An event raised
    // while the client shuts down then finds nothing to lock and is dropped.
    std::weak_ptr<EventHandler> handler = handler_;
    client_.SetStateHandler([handler](SocketIoEvent event, const std::string& detail) {
        auto h = handler.lock();
        if (!h || !*h) return;
        switch (event) {
            case SocketIoEvent::Connected:
                (*h)("connect", nullptr);
                break;
            case SocketIoEvent::Disconnected:
                (*h)("disconnect", detail);
                break;
            case SocketIoEvent::Reconnecting:
                (*h)("reconnecting", detail);
                break;
            case SocketIoEvent::ConnectError:
                (*h)("connect_error", detail);
                break;
        }
    });
    client_.SetEventHandler([handler](const std::string& name, const nlohmann::json& args) {
        auto h = handler.lock();
        // Just the first argument is passed on: ["a","b"] arrives as "a", and an empty list as
        // null.
        if (h && *h) (*h)(name, args.empty() ? nlohmann::json() : args[0]);
    });
}

void KorvaSocketTransport::Emit(const std::string& event, const nlohmann::json& argument, Ack ack) {
    engine::net::SocketIoClient::Ack wrapped;
    // Stays empty when the caller wants no acknowledgement.
    if (ack)
        wrapped = [ack = std::move(ack)](const nlohmann::json& args) {
            ack(args.empty() ? nlohmann::json() : args[0]);
        };
    if (!client_.Emit(event, nlohmann::json::array({argument}), std::move(wrapped)))
        throw std::runtime_error("the socket is not connected");
}

// Writes into the shared holder instead of replacing it, because the constructor's callbacks watch
// that very object.
void KorvaSocketTransport::SetEventHandler(EventHandler handler) {
    *handler_ = std::move(handler);
}
