#pragma once

#include "engine/math/Quaternion.h"

namespace engine {
class Transform;
}

// Rotation setters for the movement job: each touches only the given
// transform or rotation, so jobs may call them for their own bullets from
// worker threads. Rotations about z alone (every bullet's) take a short path
// to the same rotation as the general Euler conversion gives. The rotation
// forms leave exactly what the transform forms would store.
class SalvixTransformAccessExtention {
  public:
    // The local rotation angle about z, 0..360.
    static float LocalEulerAngleZ(const engine::Transform& t);
    static float LocalEulerAngleZ(const engine::Quaternion& local);
    // Replaces the local angle about z, keeping the other two.
    static void SetLocalEulerAnglesZ(engine::Transform& t, float z);
    static void SetLocalEulerAnglesZ(engine::Quaternion& local, float z);
    // Adds to the local angle about z.
    static void AddLocalEulerAnglesZ(engine::Transform& t, float dz);
    static void AddLocalEulerAnglesZ(engine::Quaternion& local, float dz);
};
