#pragma once

#include "engine/math/Vector3.h"
#include "game/bullets/pipeline/BulletMotion.h"

namespace engine {
class Transform;
}
class SalvixBullet;

// The movement job: steers, accelerates and moves one bullet by one fixed
// step. Execute touches only the given state and transform, so bullets run in
// parallel; Load and Store read and write the bullet's own fields only.
struct SalvixBulletJob {
    float deltaTime = 0.0f;
    float deltaFrameCount = 0.0f;

    // The bullet's state; homing is the flag as it stood before this step's
    // target query, target that query's answer.
    static BulletMotion Load(const SalvixBullet& bullet, bool homing, engine::Vector3 target);
    // Writes the step's results back, except speed and angle (which go through
    // the bullet's virtual setters on the main thread). The homing clock is
    // written only while the bullet still homes.
    static void Store(SalvixBullet& bullet, const BulletMotion& m);

    void Execute(BulletMotion& m, engine::Transform& transform) const;
};
