#pragma once

#include "engine/objects/Behaviour.h"

namespace engine {

// The per-frame driver of the tweens: a behaviour on a hidden kept object
// made on first use. Its Update runs before other behaviours' and steps every
// tween; when the application (and with it this object) goes away, every
// tween is dropped without callbacks.
class TweenRunner : public Behaviour {
  public:
    TweenRunner();

    // The runner of the current Application, made when missing; nullptr without one.
    static TweenRunner* Ensure();

  protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace engine
