#pragma once

#include "game/battle/IDirectionHelper.h"

class IObject;

// The side turn of a unit's shots, read from its side when made: 0 degrees
// for the squad, 180 for the other side.
class DirectionObject : public IDirectionHelper {
  public:
    float angleAdd = 0.0f;
    IObject* controller = nullptr;

    explicit DirectionObject(IObject* unit);
    // angleAdd + angle, brought into 0..360.
    float GetRealDirection(float angle) const override;
};
