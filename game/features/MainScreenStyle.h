#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"
#include "engine/ui/Builder.h"
#include "game/config/enums/KEY_LOCALIZATION.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// What the main screen's parts share: colours, the caption and label
// layouts, texts of the language and null-safe setters of the views.
class MainScreenStyle {
  public:
    MainScreenStyle() = delete;

    static constexpr std::uint32_t kPanelColour = 0x101828C8;
    static constexpr std::uint32_t kButtonColour = 0x23304AE6;
    static constexpr std::uint32_t kCaptionColour = 0xC8D2E6FF;
    static constexpr std::uint32_t kYellow = 0xFFD966FF;

    static engine::DateTime Now();
    static std::string Text(KEY_LOCALIZATION key);
    // The key's text with its one blank filled.
    static std::string Fill(KEY_LOCALIZATION key, std::string_view arg);
    // Two-digit hours, minutes and seconds of the span's components.
    static std::string Hms(engine::TimeSpan s);
    // A float as the shortest decimal that reads back the same ("2", "1.5").
    static std::string Plain(float v);

    static void SetActive(const engine::Ref<engine::GameObject>& go, bool on);
    static void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text);
    static void Tint(const engine::Ref<engine::ui::Image>& image, const engine::Ref<engine::ui::Text>& label,
                     const engine::Color& c);

    // A text of the layout: its rectangle, anchored and offset, its font size,
    // alignment and colour; never a tap target.
    static engine::ui::Builder& Caption(engine::ui::Builder& b, std::string name,
                                        engine::ui::Out<engine::ui::Text> out, engine::Vector2 size,
                                        engine::ui::Align anchor, engine::Vector2 at, int fontSize,
                                        engine::ui::Align align, std::uint32_t colour, bool bold = false);
    // The current button's label, in the key's text and following the language.
    static void LocalizedLabel(engine::ui::Builder& b, KEY_LOCALIZATION key, int fontSize);
};
