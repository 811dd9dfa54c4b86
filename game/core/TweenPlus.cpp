/*
 * Builds an endless clockwise spin by repeating one full turn at constant pace.
 */
#include "game/core/TweenPlus.h"

#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"

engine::Tween TweenPlus::Spin(engine::Transform* transform, float speed) {
    // Seconds per turn: a speed of 90 gives 360 / 90 = 4.
    const float turn = speed > 0.0f ? 360.0f / speed : 0.0f;
    return engine::Tweens::RotateBy(transform, {0.0f, 0.0f, -360.0f}, turn)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}
