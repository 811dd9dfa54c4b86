#pragma once

#include "engine/math/Vector3.h"
#include "game/bullets/pipeline/BulletHeading.h"
#include "game/bullets/pipeline/BulletMotion.h"
#include "game/bullets/pipeline/BulletPose.h"

class SalvixBullet;

// The movement job: steers, accelerates and moves one bullet by one fixed
// step. Execute touches only the given state and pose, so bullets run in
// parallel; Load and Store read and write the bullet's own fields only.
struct SalvixBulletJob {
    float deltaTime = 0.0f;
    float deltaFrameCount = 0.0f;

    // The bullet's state; direction its flight axis in the world, homing the
    // flag as it stood before this step's target query (the target comes
    // with the query's answer).
    static BulletMotion Load(const SalvixBullet& bullet, engine::Vector3 direction, bool homing);
    // Writes the step's results back, speed and angle included. The homing
    // clock is written only while the bullet still homes.
    static void Store(SalvixBullet& bullet, const BulletMotion& m);
    // Asks the cache for the lines of the bullet that a step reads, a few
    // bullets ahead of the one being moved (the objects are not contiguous).
    static void Prefetch(const SalvixBullet& bullet);

    // world: the bullet's world position before the step; heading the angle
    // its rotation was last set to (kept in the bullet's row).
    void Execute(BulletMotion& m, BulletPose& pose, BulletHeading& heading,
                 const engine::Vector3& world) const;
};
