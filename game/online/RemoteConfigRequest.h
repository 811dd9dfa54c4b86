#pragma once

#include "game/online/MessageRequest.h"

// Asks the backend for the remote settings (they arrive as a server push).
class RemoteConfigRequest : public MessageRequest {
  public:
    std::string_view Name() const override { return "GET_REMOTE_CONFIG"; }

  protected:
    nlohmann::json Fields() const override { return nlohmann::json::object(); }
};
