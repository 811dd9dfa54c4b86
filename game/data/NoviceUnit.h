#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/config/enums/HERO.h"

// One novice (NOVICE1 .. NOVICE11) standing on the campaign field; the field
// code fills both members.
class NoviceUnit {
  public:
    HERO CodeName = HERO::NONE;
    engine::Vector3 Position;

    friend bool operator==(const NoviceUnit&, const NoviceUnit&) = default;
};

// {"CodeName": <hero number>, "Position": {"x", "y", "z"}}; as FormationUnit.
void to_json(nlohmann::json& j, const NoviceUnit& unit);
void from_json(const nlohmann::json& j, NoviceUnit& unit);
// The saved list's text, byte for byte what the JSON writer gives, without a
// json value (the field's list is saved with every drop and merge).
void AppendSavedJson(std::string& out, const std::vector<NoviceUnit>& units);
