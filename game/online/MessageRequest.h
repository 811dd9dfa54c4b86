#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

// The base of every request to the backend. A request is sent as its own
// fields plus "Name" (its wire name) and "Log" (true).
class MessageRequest {
  public:
    virtual ~MessageRequest() = default;
    // The wire name ("UPDATE_PRIVATE_DATA_V1").
    virtual std::string_view Name() const = 0;
    // The request as it goes into the envelope's Body.
    nlohmann::json ToJson() const {
        nlohmann::json j = Fields();
        if (!j.is_object()) j = nlohmann::json::object();
        j["Name"] = Name();
        j["Log"] = true;
        return j;
    }

  protected:
    // The request's own fields under their wire names.
    virtual nlohmann::json Fields() const = 0;
};
