#pragma once

#include "engine/objects/Ref.h"

class CheckInMenuButton;
class CheckInPanel;

// One tab of the tabbed check-in popup: its button and its panel.
class CheckInMenu {
  public:
    engine::Ref<CheckInMenuButton> MenuButton;
    engine::Ref<CheckInPanel> Panel;
    bool isShowing = false;

    virtual ~CheckInMenu() = default;
    virtual bool ShouldBeShown() const;
    virtual void SetActive(bool active);
    // Button and panel hidden.
    virtual void Disable();
    // The badge while the panel has a claim, the tab's click, the button shown, the panel hidden.
    virtual void Initialize();
    virtual void Dismiss() { Hide(); }
    virtual void Show();
    virtual void Hide();
};
