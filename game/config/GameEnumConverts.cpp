/*
 * Both lookups go through GroupIndex, which logs an id other than 0 or 1 and uses entry 0, so the
 * two-entry tables are not read past their end.
 */
#include "game/config/GameEnumConverts.h"

#include "engine/platform/Log.h"

namespace {

std::size_t GroupIndex(std::int32_t idGroup) {
    if (idGroup == 0 || idGroup == 1) return static_cast<std::size_t>(idGroup);
    engine::Logf(engine::LogLevel::Error, "GameEnumConverts: unknown unit group {}, using 0", idGroup);
    return 0;
}

}  // namespace

engine::Vector3 GameEnumConverts::HomingDirection(std::int32_t idGroup) {
    return CONVERT_ID_GROUP_TO_DIRECTION_HOMMING[GroupIndex(idGroup)];
}

float GameEnumConverts::Direction(std::int32_t idGroup) {
    return CONVERT_ID_GROUP_TO_DIRECTION[GroupIndex(idGroup)];
}
