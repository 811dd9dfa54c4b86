#pragma once

#include <nlohmann/json.hpp>

#include "engine/math/Vector3.h"
#include "game/config/enums/HERO.h"

// One hero slot of a formation: the hero placed and where it stands.
class FormationUnit {
  public:
    HERO CodeName = HERO::NONE;
    engine::Vector3 Position;  // (0, 0, 0) when made from a hero code alone

    // Used when a list is read back from JSON.
    FormationUnit() = default;
    explicit FormationUnit(HERO codeName) : CodeName(codeName) {}

    friend bool operator==(const FormationUnit&, const FormationUnit&) = default;
};

// {"CodeName": <hero number>, "Position": {"x", "y", "z"}}. Reading throws
// on a code that names no hero, so a damaged list is refused as a whole.
void to_json(nlohmann::json& j, const FormationUnit& unit);
void from_json(const nlohmann::json& j, FormationUnit& unit);
