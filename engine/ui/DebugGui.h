#pragma once

#include <string>
#include <vector>

namespace engine::ui {

// An immediate-mode debug interface for developer overlays: each frame a
// component calls Box and Button with rectangles in screen pixels (origin
// top-left, y down, as debug overlays are laid out); a button reports true
// in the frame a primary-pointer release lands inside it. The frame's items
// are kept for drawing and are dropped when the next frame begins.
class DebugGui {
  public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    struct Item {
        bool button = false;
        Rect rect;
        std::string label;
    };

    static void Box(Rect rect, const std::string& label);
    static bool Button(Rect rect, const std::string& label);
    // The items of the current frame, in call order.
    static const std::vector<Item>& Items();

  private:
    static void BeginFrameIfNeeded();
};

}  // namespace engine::ui
