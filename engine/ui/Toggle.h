#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class ToggleGroup;

// An on/off widget: a click flips it (inside a group, a click selects it and
// the group switches the others off). graphic is shown only while on.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Toggle() = default;

    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state; raises onValueChanged when it changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    // The object shown while on (a check mark).
    GameObject* graphic() const { return graphic_.get(); }
    void SetGraphic(GameObject* go);
    ToggleGroup* group() const { return group_.get(); }
    // Joins a group (leaves the previous one); nullptr leaves.
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;

  protected:
    void OnDestroy() override;

  private:
    friend class ToggleGroup;
    void Apply(bool on, bool notify);

    bool isOn_ = false;
    Ref<GameObject> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
