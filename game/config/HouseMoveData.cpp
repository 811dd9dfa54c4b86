/*
 * Reads a wave's home move, turning the ease name into an enum value and reporting an unknown name
 * or a time that is not positive.
 */
#include "game/config/HouseMoveData.h"

#include <string>

#include "game/config/ConfigReader.h"
#include "game/config/PathData.h"

HouseMoveData HouseMoveData::Read(ConfigObject& o) {
    HouseMoveData h;
    o.Field("moveOnHouseRule", h.moveOnHouseRule);
    std::string ease = o.Get<std::string>("moveOnHouseEase", std::string("Linear"));
    if (!engine::Easing::TryParse(ease, &h.moveOnHouseEase))
        o.Error("moveOnHouseEase", "\"" + ease + "\" is not an ease of the tweening library");
    o.Field("moveOnHouseTime", h.moveOnHouseTime);
    // Written as a negated comparison so that NaN is refused along with zero and negative times.
    if (!(h.moveOnHouseTime > 0)) o.Error("moveOnHouseTime", "must be above 0");
    h.v3_MoveOnStartOffset = ReadVector3(o, "v3_MoveOnStartOffset");
    h.v3_MoveOnEndOffset = ReadVector3(o, "v3_MoveOnEndOffset");
    return h;
}
