/*
 * Reads and writes the novices on the field as JSON. Writing exists twice, through a json value
 * and as text appended straight to a string, and the two must produce the same members. A change
 * to one format has to be made in the other and in the reader.
 */
#include "game/data/NoviceUnit.h"

#include <string>

#include "game/data/JsonConverters.h"
#include "game/data/JsonText.h"

void to_json(nlohmann::json& j, const NoviceUnit& unit) {
    j = {{"CodeName", EnumToInt(unit.CodeName)}, {"Position", unit.Position}};
}

void AppendSavedJson(std::string& out, const std::vector<NoviceUnit>& units) {
    // Members in name order, as the JSON writer sorts them.
    out.reserve(out.size() + 2 + units.size() * 72);
    out += '[';
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The comma goes before every entry but the first, so an empty list gives [].
        if (i) out += ',';
        out += "{\"CodeName\":";
        JsonText::AppendInt(out, EnumToInt(units[i].CodeName));
        out += ",\"Position\":{\"x\":";
        JsonText::AppendFloat(out, units[i].Position.x);
        out += ",\"y\":";
        JsonText::AppendFloat(out, units[i].Position.y);
        out += ",\"z\":";
        JsonText::AppendFloat(out, units[i].Position.z);
        out += "}}";
    }
    out += ']';
}

void from_json(const nlohmann::json& j, NoviceUnit& unit) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a novice unit must be an object", &j);
    // A missing CodeName reads as 0 and must then pass the same check as a stored number.
    int code = j.value("CodeName", 0);
    if (!EnumIsDefined<HERO>(code))
        throw nlohmann::json::other_error::create(501, std::to_string(code) + " names no HERO member", &j);
    unit.CodeName = static_cast<HERO>(code);
    unit.Position = j.value("Position", engine::Vector3{});
}
