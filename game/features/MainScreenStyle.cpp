/*
 * Small stateless helpers for the main screen's parts: clock and text access, number formats, view
 * setters and two builder shortcuts. Fill builds on Text, and LocalizedLabel uses Text for its
 * first caption before handing the key to a UILocalize component.
 */
#include "game/features/MainScreenStyle.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameClock.h"
#include "game/core/StringExtensions.h"
#include "game/ui/Localization.h"
#include "game/ui/UILocalize.h"

engine::DateTime MainScreenStyle::Now() {
    return GameClock::Now();
}

std::string MainScreenStyle::Text(KEY_LOCALIZATION key) {
    return Localization::Get(key);
}

std::string MainScreenStyle::Fill(KEY_LOCALIZATION key, std::string_view arg) {
    return StringExtensions::FillFormat(Text(key), {arg});
}

// Pads each part to two digits: 1 hour, 5 minutes and 9 seconds read 01:05:09.
std::string MainScreenStyle::Hms(engine::TimeSpan s) {
    return fmt::format("{:02}:{:02}:{:02}", s.Hours(), s.Minutes(), s.Seconds());
}

std::string MainScreenStyle::Plain(float v) {
    return fmt::format("{}", v);
}

// A null ref is skipped, so callers may refresh views that have not been built.
void MainScreenStyle::SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void MainScreenStyle::SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The two refs are tested separately, so either may be null without stopping the other.
void MainScreenStyle::Tint(const engine::Ref<engine::ui::Image>& image,
                           const engine::Ref<engine::ui::Text>& label, const engine::Color& c) {
    if (image) image->SetColor(c);
    if (label) label->SetColor(c);
}

// Returns the builder so that callers can chain further settings onto the same text, such as
// RichText or a UILocalize component. Raycasts are off so that a caption on a button does not take
// its taps.
engine::ui::Builder& MainScreenStyle::Caption(engine::ui::Builder& b, std::string name,
                                              engine::ui::Out<engine::ui::Text> out, engine::Vector2 size,
                                              engine::ui::Align anchor, engine::Vector2 at, int fontSize,
                                              engine::ui::Align align, std::uint32_t colour, bool bold) {
    return b.Text(std::move(name), std::move(out))
        .Size(size.x, size.y)
        .Anchor(anchor)
        .Pos(at.x, at.y)
        .FontSize(fontSize)
        .Bold(bold)
        .Align(align)
        .TextColor(colour)
        .RaycastTarget(false);
}

void MainScreenStyle::LocalizedLabel(engine::ui::Builder& b, KEY_LOCALIZATION key, int fontSize) {
    b.Label(Text(key)).FontSize(fontSize);
    // Looks up the child by the name "Label" under the builder's current object. If there is none,
    // the text set above stays but gets no UILocalize.
    if (engine::Transform* label = b.node().transform()->Find("Label"))
        label->gameObject()->AddComponent<UILocalize>()->SetKey(key);
}
