#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenTypes.h"

class ConfigObject;

// An authored path a wave enemy flies along (its entry, or a mini-boss's
// patrol): world way points, curve, easing and loops.
class PathData {
  public:
    float delay = 0.0f;
    std::vector<engine::Vector3> pathArray;
    bool isClosePath = false;
    engine::PathType pathType = engine::PathType::CatmullRom;
    engine::PathMode pathMode = engine::PathMode::TopDown2D;
    engine::Ease easeType = engine::Ease::Linear;
    // Used instead of easeType when useEaseCurve (the authored "Custom" ease).
    engine::AnimationCurve easeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool useEaseCurve = false;
    int loopValue = 1;
    engine::LoopType loopType = engine::LoopType::Restart;

    // pathType with more than one point, else linear.
    engine::PathType GetPathType() const;
    PathData Clone() const { return *this; }
    // Room for paths of up to `points` way points and `curveKeys` ease keys,
    // so assigning such a path to this one allocates nothing.
    void Reserve(std::size_t points, std::size_t curveKeys);

    // Reads one path object; faults go to the object's reader.
    static PathData Read(ConfigObject& o);
};

// Reads a required [x, y] or [x, y, z] field; a fault and zero otherwise.
engine::Vector3 ReadVector3(ConfigObject& o, const char* key);
