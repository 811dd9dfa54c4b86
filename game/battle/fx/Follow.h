#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

namespace engine {
class Transform;
}

// Keeps its object at an offset from a target, each frame.
class Follow : public engine::Behaviour {
  public:
    engine::Transform* tfFollow = nullptr;
    engine::Vector3 offset;

  protected:
    void Update() override;
};
