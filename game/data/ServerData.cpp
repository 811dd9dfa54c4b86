/*
 * Builds a ServerData from a reply body; a member that is absent or null keeps its default, so a
 * sparse reply still gives a usable result.
 */
#include "game/data/ServerData.h"

ServerData ServerData::FromJson(const nlohmann::json& body) {
    ServerData data;
    if (!body.is_object())
        throw nlohmann::json::type_error::create(302, "server data is not an object", &body);
    if (auto it = body.find("Data"); it != body.end() && !it->is_null()) {
        // Checked by hand, since assigning to a json member accepts a value of whatever kind.
        if (!it->is_object()) throw nlohmann::json::type_error::create(302, "Data is not an object", &*it);
        data.Data = *it;
    }
    if (auto it = body.find("AllKey"); it != body.end() && !it->is_null())
        data.AllKey = it->get<std::vector<std::string>>();
    if (auto it = body.find("ProtectedKey"); it != body.end() && !it->is_null())
        data.ProtectedKey = it->get<std::vector<std::string>>();
    if (auto it = body.find("DataVersion"); it != body.end() && !it->is_null())
        data.DataVersion = it->get<int>();
    return data;
}
