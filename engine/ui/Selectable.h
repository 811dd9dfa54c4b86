#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

// Base of the widgets a pointer operates (Button, Toggle, Slider,
// InputField, Dropdown): the interactable flag, the pressed state and a
// colour tint of the target graphic (normal, pressed, disabled).
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class State { Normal, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Own flag, the behaviour enabled and active, and every canvas group
    // above interactable.
    bool IsInteractable() const;
    State state() const;

    // The graphic tinted by the state (the widget's own image by default).
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g);
    // Tint colours multiplied into the target's drawn colour (a renderer reads tint()).
    void SetColors(Color normal, Color pressed, Color disabled);
    Color tint() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

  protected:
    Selectable() = default;
    void Awake() override;
    void OnDisable() override;
    bool pressed() const { return pressed_; }

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> targetGraphic_;
    Color normal_ = Color::white();
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine::ui
