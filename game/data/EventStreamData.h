#pragma once

#include <nlohmann/json.hpp>
#include <string>

// One queued player event: its name and its parameters (text -> value).
struct EventStreamData {
    std::string Event_Name;
    nlohmann::json Data = nlohmann::json::object();

    bool operator==(const EventStreamData&) const = default;
};

inline void to_json(nlohmann::json& j, const EventStreamData& e) {
    j = {{"Event_Name", e.Event_Name}, {"Data", e.Data}};
}

// Throws nlohmann::json::exception when Event_Name is missing or not a text.
inline void from_json(const nlohmann::json& j, EventStreamData& e) {
    e.Event_Name = j.at("Event_Name").get<std::string>();
    auto data = j.find("Data");
    e.Data = data == j.end() || data->is_null() ? nlohmann::json::object() : *data;
}
