#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/Builder.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui
class UIPanel;

// Pieces that the generic panels' layouts share.
class PanelLayout {
  public:
    PanelLayout() = delete;

    // The panel root's canvas and canvas group, bound to Root and RootGraphic.
    static void RootCanvas(engine::ui::Builder& b, UIPanel& panel, bool withGroup = true);
    // The label text of the current widget, made with text when missing.
    static engine::ui::Text* LabelOf(engine::ui::Builder& b, const std::string& text);
    // The button's one click action: its old listeners removed first. Nothing without a button.
    static void Rebind(engine::ui::Button* button, std::function<void()> fn);
};
