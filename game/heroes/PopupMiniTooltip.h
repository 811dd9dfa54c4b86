#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui
class UILabel;

// The small text tooltip: a text beside the tapped item; a tap anywhere closes it.
class PopupMiniTooltip : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseBG;
    engine::Ref<engine::ui::RectTransform> box;
    engine::Ref<UILabel> contentLb;

    // Opens it with the text at a world position (the item's).
    static PopupMiniTooltip* Show(const std::string& content, engine::Vector3 position);

    UI_PANEL GetID() const override { return UI_PANEL::PopupMiniTooltip; }
    void Build(engine::ui::Builder& b) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
