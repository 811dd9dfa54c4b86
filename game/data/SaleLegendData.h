#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/DateTime.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/SHOP_PACK.h"

// One running legend-hero sale; it runs kDays days from timeBegin.
class SaleLegendData {
  public:
    static constexpr int kDays = 3;

    SHOP_PACK packName = SHOP_PACK::NONE;  // the sale pack
    engine::DateTime timeBegin;
    HERO heroName = HERO::NONE;  // the hero offered
    ELEMENT heroElement = ELEMENT::NONE;

    // The sale has run its days at `now` (its end is not after now).
    bool EndedAt(const engine::DateTime& now) const;

    friend bool operator==(const SaleLegendData&, const SaleLegendData&) = default;
};

// {"packName": <number>, "timeBegin": <JSON date-time>, "heroName": <number>,
// "heroElement": <number>}. A number that names no member fails the read.
void to_json(nlohmann::json& j, const SaleLegendData& sale);
void from_json(const nlohmann::json& j, SaleLegendData& sale);
