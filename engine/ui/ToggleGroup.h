#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on: switching one on switches the others
// off. With allowSwitchOff false, clicking the toggle that is on keeps it on.
class ToggleGroup : public Behaviour {
  public:
    ToggleGroup() = default;

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
    // Members in joining order (destroyed ones dropped).
    std::vector<Toggle*> toggles() const;
    // Switches every member off (raising their events).
    void SetAllTogglesOff();
    // The first member that is on; nullptr when none.
    Toggle* ActiveToggle() const;

  private:
    friend class Toggle;
    void Add(Toggle* t);
    void Remove(Toggle* t);
    void NotifyOn(Toggle* t);

    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine::ui
