/*
 * Keeps the debug items of one frame in a shared list. Box, Button and Items each check the frame
 * number first, so whichever is called first in a new frame drops the old items and no explicit
 * begin call is needed.
 */
#include "engine/ui/DebugGui.h"

#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

namespace {
std::vector<DebugGui::Item> gItems;
int gFrame = -1;
}  // namespace

void DebugGui::BeginFrameIfNeeded() {
    if (gFrame == Time::frameCount()) return;
    gFrame = Time::frameCount();
    gItems.clear();
}

void DebugGui::Box(Rect rect, const std::string& label) {
    BeginFrameIfNeeded();
    gItems.push_back({false, rect, label});
}

bool DebugGui::Button(Rect rect, const std::string& label) {
    BeginFrameIfNeeded();
    gItems.push_back({true, rect, label});
    if (!Input::GetMouseButtonUp(0)) return false;
    const Vector2 p = Input::mousePosition();
    const float y = static_cast<float>(Screen::height()) - p.y;  // the input's origin is lower-left
    // With a height of 1080, an input y of 1000 has become 80 here. Points on the edges count as
    // inside.
    return p.x >= rect.x && p.x <= rect.x + rect.width && y >= rect.y && y <= rect.y + rect.height;
}

const std::vector<DebugGui::Item>& DebugGui::Items() {
    BeginFrameIfNeeded();
    return gItems;
}

}  // namespace engine::ui
