#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Builder.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
}

// The auto-play switch: shown only while auto play has time or the
// subscription buff; it records the player's choice (AutoPlayState).
class PopupAutoPlayToggle {
  public:
    engine::Ref<engine::GameObject> ToggleObject, OnObject, OffObject;
    engine::Ref<engine::ui::Button> ToggleButton;
    engine::Ref<engine::Transform> SliderObject;
    engine::Vector3 OnPosition{40, 0, 0}, OffPosition{-40, 0, 0};
    float speed = 0.5f;

    void Build(engine::ui::Builder& b, engine::Vector2 at);
    void Init() { UpdateState(); }
    void UpdateState();
    // Tapped: the choice flipped and saved.
    void Toggle();

  private:
    engine::Tween move_;
};
