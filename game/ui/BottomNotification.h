#pragma once

#include <functional>
#include <string>

#include "game/ui/StackNotification.h"

// The message bar at the bottom of the screen.
class BottomNotification : public StackNotification {
  public:
    // Queues a message on the bar and opens it; a tap runs action.
    static BottomNotification* Show(const std::string& content, std::function<void()> action = nullptr);

    UI_PANEL GetID() const override { return UI_PANEL::BottomNotification; }
    void Build(engine::ui::Builder& b) override { BuildBar(b, false); }
};
