#pragma once

namespace engine {
class Transform;
}

// One-component setters of a transform's position, rotation and scale that
// keep the other components (main thread only).
class SalvixTransformExtention {
  public:
    // Identity world rotation (worldSpace) or local rotation.
    static void ResetRotation(engine::Transform* t, bool worldSpace);
    // Origin world position (worldSpace) or local position.
    static void ResetPosition(engine::Transform* t, bool worldSpace);
    static void SetPosition(engine::Transform* t, float x, float y, float z);
    static void SetPositionX(engine::Transform* t, float x);
    static void SetPositionY(engine::Transform* t, float y);
    static void AddPositionY(engine::Transform* t, float dy);
    // World rotation angle about z, keeping the angles about x and y.
    static void SetEulerAnglesZ(engine::Transform* t, float z);
    static void AddEulerAnglesZ(engine::Transform* t, float dz);
    static void SetLocalEulerAngles(engine::Transform* t, float x, float y, float z);
    static void SetLocalEulerAnglesZ(engine::Transform* t, float z);
    static void SetLocalScale(engine::Transform* t, float x, float y, float z);
    static void SetLocalScaleX(engine::Transform* t, float x);
};
