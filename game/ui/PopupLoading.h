#pragma once

#include "game/ui/UIPanel.h"

// A blocking wait overlay. It opens without entrance, sound or listeners;
// its caller closes it when the reply arrives (or after the given seconds).
class PopupLoading : public UIPanel {
  public:
    // seconds > 0: closes itself after that long; 0: stays until closed.
    static PopupLoading* Show(int seconds);

    UI_PANEL GetID() const override { return UI_PANEL::PopupLoading; }
    void Build(engine::ui::Builder& b) override;
};
