/*
 * Adds the side's turn to a shot angle and wraps the sum: 180 plus 270 gives 90.
 */
#include "game/battle/DirectionObject.h"

#include "engine/math/Mathf.h"
#include "game/battle/IObject.h"
#include "game/config/GameEnumConverts.h"

DirectionObject::DirectionObject(IObject* unit) : controller(unit) {
    if (unit) angleAdd = GameEnumConverts::Direction(unit->IdGroup);
}

float DirectionObject::GetRealDirection(float angle) const {
    return engine::Mathf::Wrap360(angleAdd + angle);
}
