/*
 * Packs one event's id, name and free-form JSON payload into the fields of a message; a payload
 * nobody sets goes out as an empty object.
 */
#pragma once

#include <string>

#include "game/online/MessageRequest.h"

// One player event of the event queue.
class EventStreamRequest : public MessageRequest {
  public:
    std::string Event_ID;
    std::string Event_Name;
    nlohmann::json Data = nlohmann::json::object();

    std::string_view Name() const override { return "EVENT_STREAM_REQUEST"; }

  protected:
    nlohmann::json Fields() const override {
        return {
            {"Event_ID", Event_ID}, {"Event_Name", Event_Name}, {"Data", Data.is_null() ? nullptr : Data}};
    }
};
