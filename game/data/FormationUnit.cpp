/*
 * Converts a formation slot to and from JSON, storing the hero as its number and checking that
 * number on the way in.
 */
#include "game/data/FormationUnit.h"

#include <string>

#include "game/data/JsonConverters.h"

void to_json(nlohmann::json& j, const FormationUnit& unit) {
    j = {{"CodeName", EnumToInt(unit.CodeName)}, {"Position", unit.Position}};
}

void from_json(const nlohmann::json& j, FormationUnit& unit) {
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "a formation unit must be an object", &j);
    // A missing code reads as 0 and must pass the same member check.
    int code = j.value("CodeName", 0);
    if (!EnumIsDefined<HERO>(code))
        throw nlohmann::json::other_error::create(501, std::to_string(code) + " names no HERO member", &j);
    unit.CodeName = static_cast<HERO>(code);
    unit.Position = j.value("Position", engine::Vector3{});
}
