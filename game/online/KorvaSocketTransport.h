#pragma once

#include <memory>
#include <string>

#include "engine/net/SocketIoClient.h"
#include "game/online/KorvaTransport.h"

// The backend connection over the engine's socket.io client. Connection
// changes reach the event handler under the socket.io names "connect",
// "disconnect" (argument: why), "reconnecting" (the attempt number) and
// "connect_error" (why). Emit throws std::runtime_error while not connected.
class KorvaSocketTransport : public KorvaTransport {
  public:
    KorvaSocketTransport(engine::net::SocketIoEndpoint endpoint, engine::net::SocketIoOptions options = {});

    void Emit(const std::string& event, const nlohmann::json& argument, Ack ack) override;
    void SetEventHandler(EventHandler handler) override;
    // Starts connecting (and reconnecting after every loss).
    void Open() { client_.Open(); }
    bool Connected() const { return client_.Connected(); }

  private:
    engine::net::SocketIoClient client_;
    std::shared_ptr<EventHandler> handler_ = std::make_shared<EventHandler>();
};
