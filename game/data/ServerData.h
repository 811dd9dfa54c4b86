#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The backend's copy of the player's stored keys, as a login reply, an
// account link or a data-changed push brings it.
struct ServerData {
    // Stored key -> value (integer, decimal or text, as the JSON reader gives it).
    nlohmann::json Data = nlohmann::json::object();
    // Keys of the plain namespace.
    std::vector<std::string> AllKey;
    // Keys of the protected namespace, each "INT|key", "STR|key" or "FLO|key".
    std::vector<std::string> ProtectedKey;
    // The server's data version; the local change counter takes it.
    int DataVersion = 0;

    // Reads the members "Data", "AllKey", "ProtectedKey" and "DataVersion" of
    // a reply body; a missing member keeps its default. Throws
    // nlohmann::json::exception when a member has the wrong kind.
    static ServerData FromJson(const nlohmann::json& body);
};
