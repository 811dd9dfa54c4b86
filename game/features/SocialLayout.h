#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/Align.h"
#include "engine/ui/Builder.h"
#include "game/config/enums/KEY_LOCALIZATION.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class UIListReward;
class UIPanel;
class UIScrollview;

// Pieces the mailbox, profile, ranking and settings layouts share.
class SocialLayout {
  public:
    SocialLayout() = delete;

    // A label at (x, y); plain: markup is shown as typed (texts from outside).
    static void Label(engine::ui::Builder& b, const char* name, engine::Ref<engine::ui::Text>* out, float w,
                      float h, float x, float y, int size, bool plain = false,
                      engine::ui::Align align = engine::ui::Center);
    // The popup frame (PopupFrame) with a localized title.
    static void Frame(engine::ui::Builder& b, UIPanel& panel, float w, float h, KEY_LOCALIZATION title,
                      engine::Ref<engine::ui::Button>* close, engine::Ref<engine::ui::Button>* close2,
                      const std::function<void()>& body);
    // A coloured button with a localized caption.
    static void Button(engine::ui::Builder& b, const char* name, engine::Ref<engine::ui::Button>* out,
                       float w, float h, float x, float y, std::uint32_t colour, KEY_LOCALIZATION caption);
    // A localized fixed text.
    static void Caption(engine::ui::Builder& b, const char* name, float w, float h, float x, float y,
                        int size, KEY_LOCALIZATION key, engine::ui::Align align = engine::ui::Center);
    // A scroll view whose rows are copies of a registered row template in a column.
    static UIScrollview* ScrollList(engine::ui::Builder& b, const char* name, float w, float h, float x,
                                    float y, const char* rowTemplate, float spacing);
    // A row of reward cells of size cell under an optional caption.
    static UIListReward* RewardRow(engine::ui::Builder& b, const char* name, float w, float h, float x,
                                   float y, float cell);
};
