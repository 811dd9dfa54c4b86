#pragma once

#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {

class GameObject;
class LineRenderer;

// One lightning bolt between a start object and an end object: each frame,
// after the updates, it lays the LineRenderer on its object (added when
// missing) along a jagged path of `segments` pieces between the two, the
// kinks at most `chaos` times the bolt's length aside and redrawn every
// `flickerTime` seconds. Without both ends the line is emptied. The kinks
// come from the bolt's own generator, so drawing takes nothing from the
// game's random source.
class LightningBolt : public Behaviour {
  public:
    Ref<GameObject> startObject;
    Ref<GameObject> endObject;
    int segments = 8;
    float chaos = 0.12f;
    float flickerTime = 0.05f;

    void SetEnds(GameObject* start, GameObject* end);
    LineRenderer* line() const { return line_; }

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    float NextJitter();
    LineRenderer* line_ = nullptr;
    std::uint32_t state_ = 0x9E3779B9u;
    std::uint32_t seed_ = 1;
    float sinceFlicker_ = 0.0f;
};

}  // namespace engine
