#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "game/modes/scenery/ParallaxElement.h"

// The main field's parallax layers: each scrolls endlessly along x with a
// copy tiling next to it; they speed up on a pass, rush in from -25 on a
// return or rush, settle when a stage starts, and darken during a rush.
class ParallaxEffect : public engine::Behaviour {
  public:
    static constexpr float kTileShare = 0.905f;

    std::vector<ParallaxElement> parallaxLayers;
    // World x of the screen's right and left edges, shared by every instance.
    static inline float screenMaxEdge = 0.0f;
    static inline float screenMinEdge = 0.0f;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Every layer's speed from `from` (the current one when unset) to its resting speed x factor.
    void TweenSpeeds(float factor, float duration, const float* from);
    void TweenTint(bool dark);
};
