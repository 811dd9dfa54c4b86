#pragma once

#include <functional>
#include <string>

#include "game/ui/StackNotification.h"

// The message bar at the top of the screen.
class TopNotification : public StackNotification {
  public:
    // Queues a message on the bar and opens it; a tap runs action.
    static TopNotification* Show(const std::string& content, std::function<void()> action = nullptr);

    UI_PANEL GetID() const override { return UI_PANEL::TopNotification; }
    void Build(engine::ui::Builder& b) override { BuildBar(b, true); }
};
