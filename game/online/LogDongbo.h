#pragma once

#include <string>

#include "game/online/MessageRequest.h"

// A diagnostic line of the client's data handling, sent to the backend.
class LogDongbo : public MessageRequest {
  public:
    std::string Reason;
    std::string Action;
    std::string Note;

    std::string_view Name() const override { return "LOG_DONG_BO"; }

  protected:
    nlohmann::json Fields() const override {
        return {{"Reason", Reason}, {"Action", Action}, {"Note", Note}};
    }
};
