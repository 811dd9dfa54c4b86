#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

namespace engine {
class Transform;
}

// Angle arithmetic shared by the shot patterns (degrees; 0 along +y,
// counter-clockwise) and a wait on the bullet clock.
class SalvixUtil {
  public:
    enum class AXIS { X_AND_Y = 0, X_AND_Z = 1 };

    // Heading of way wayIndex of an N-way fan: 0 on the base, then one step to
    // one side, one to the other, two to the first side, ...
    static float GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle);
    // The angle brought into 0..360 (360 stays 360).
    static float Get360Angle(float angle);
    // Heading about z from one point to the other, in -360..0.
    static float GetZangleFromTwoPosition(engine::Vector3 from, engine::Vector3 to);
    // 0 when either transform is missing.
    static float GetZangleFromTwoPosition(const engine::Transform* from, const engine::Transform* to);
    // The same in the x-z plane.
    static float GetYangleFromTwoPosition(engine::Vector3 from, engine::Vector3 to);
    static float GetYangleFromTwoPosition(const engine::Transform* from, const engine::Transform* to);
    // X_AND_Y: the z heading; X_AND_Z: the y heading; any other axis: 0.
    static float GetAngleFromTwoPosition(engine::Vector3 from, engine::Vector3 to, AXIS axis);
    static float GetAngleFromTwoPosition(const engine::Transform* from, const engine::Transform* to,
                                         AXIS axis);
    // The transform of the first active object with the tag; nullptr when the
    // tag is empty or nothing carries it.
    static engine::Transform* GetTransformFromTagName(std::string_view tag);
    // Waits, one frame at a time, until the bullet clock's step lengths add up
    // to waitTime; ends at once for 0 or less.
    static engine::Routine WaitForSeconds(float waitTime);
};
