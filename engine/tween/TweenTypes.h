#pragma once

namespace engine {

// Easing curves. Unset means "the default ease" (Tweens::SetDefaultEase,
// OutQuad unless changed); Custom is a keyframed AnimationCurve.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,
};

// What a loop does at its end: start again, play backward, or start again
// from where it ended (the change added once more).
enum class LoopType { Restart, Yoyo, Incremental };

// Rotation to an Euler target: Fast takes the shortest way (never more than
// 180 degrees per axis), FastBeyond360 goes the literal difference (a target
// of 720 spins twice).
enum class RotateMode { Fast, FastBeyond360 };

// Path shapes: straight segments or a smooth Catmull-Rom curve through the points.
enum class PathType { Linear, CatmullRom };

// Orientation along a path: TopDown2D turns around z only; Full3D turns freely.
enum class PathMode { TopDown2D, Full3D };

}  // namespace engine
