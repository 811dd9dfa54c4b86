#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"

namespace engine {
class TrailRenderer;
}

// Clears its trails when the object is put away, so a pooled object that
// comes back elsewhere draws no streak from its old place.
class FixTrailEffect : public engine::Behaviour {
  public:
    std::vector<engine::TrailRenderer*> trails;

  protected:
    void OnDisable() override;
};
