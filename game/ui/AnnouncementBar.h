#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "game/core/SyncBehaviour.h"

namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui

// A plain announcement strip on the main screen (not a panel).
class AnnouncementBar : public SyncBehaviour {
  public:
    engine::Ref<engine::ui::Canvas> Root;
    engine::Ref<engine::ui::Text> Label;

    // Shows the strip with the text for duration seconds.
    void Announce(const std::string& content, float duration);
    void Show();
    void Hide();

  private:
    engine::RoutineHandle running_;
};
