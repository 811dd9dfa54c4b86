#pragma once

#include <functional>
#include <initializer_list>

#include "engine/objects/Ref.h"
#include "engine/ui/Builder.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class UIPanel;

// The frame the mission and drone popups share: a dimmed backdrop that
// closes (close2), a box with a title and a close button, and the body
// built by `body` inside the box.
class PopupFrame {
  public:
    PopupFrame() = delete;

    static void Build(engine::ui::Builder& b, UIPanel& panel, float width, float height,
                      engine::Ref<engine::ui::Text>* title, engine::Ref<engine::ui::Button>* close,
                      engine::Ref<engine::ui::Button>* close2, const std::function<void()>& body);
    // The buttons close the panel (their earlier listeners removed), or hear nothing.
    static void BindClose(UIPanel& panel, std::initializer_list<engine::ui::Button*> buttons);
    static void UnbindClose(std::initializer_list<engine::ui::Button*> buttons);
    // A coloured button with a localized caption.
    static void CaptionButton(engine::ui::Builder& b, const char* name, engine::Ref<engine::ui::Button>* out,
                              float width, float height, float x, float y, std::uint32_t colour, int key);
};
