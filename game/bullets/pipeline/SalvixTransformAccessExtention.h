#pragma once

namespace engine {
class Transform;
}

// Rotation setters for the movement job: each touches only the given
// transform, so jobs may call them for their own bullets from worker threads.
// Rotations about z alone (every bullet's) take a short path to the same
// rotation as the general Euler conversion gives.
class SalvixTransformAccessExtention {
  public:
    // The local rotation angle about z, 0..360.
    static float LocalEulerAngleZ(const engine::Transform& t);
    // Replaces the local angle about z, keeping the other two.
    static void SetLocalEulerAnglesZ(engine::Transform& t, float z);
    // Adds to the local angle about z.
    static void AddLocalEulerAnglesZ(engine::Transform& t, float dz);
};
