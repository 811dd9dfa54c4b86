/*
 * Decides when a legend sale is over and converts it to and from JSON, with the enumerations
 * stored as numbers.
 */
#include "game/data/SaleLegendData.h"

#include <nlohmann/json.hpp>

#include "game/data/RecordJson.h"

// The end moment itself counts as ended: a sale begun on the 1st at 10:00 is over from the 4th at
// 10:00.
bool SaleLegendData::EndedAt(const engine::DateTime& now) const {
    return timeBegin.AddDays(kDays) <= now;
}

void to_json(nlohmann::json& j, const SaleLegendData& sale) {
    j = {{"packName", EnumToInt(sale.packName)},
         {"timeBegin", sale.timeBegin},
         {"heroName", EnumToInt(sale.heroName)},
         {"heroElement", EnumToInt(sale.heroElement)}};
}

void from_json(const nlohmann::json& j, SaleLegendData& sale) {
    record_json::RequireObject(j, "a legend sale");
    // Filled apart and assigned last, so a read that throws part-way leaves the caller's sale
    // unchanged.
    SaleLegendData read;
    record_json::Member(j, "packName", read.packName);
    record_json::Member(j, "timeBegin", read.timeBegin);
    record_json::Member(j, "heroName", read.heroName);
    record_json::Member(j, "heroElement", read.heroElement);
    sale = read;
}
