#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/config/TutConfig.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Canvas;
}

// The pointing arrow of a tutorial step: follows the step's first target,
// ArrowOffsetY above it (flipped when the offset is negative).
class TutArrow : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Transform>> ListTargets;
    TutConfig Cfg;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::ui::Canvas> myCanvas;
    int targetIndex = 0;
    bool IsLoop = false;

    // Jumps to the first target at once.
    void Snap();

  protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};
