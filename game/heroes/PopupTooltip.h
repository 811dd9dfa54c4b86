#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/ShortcutType.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui
class UILabel;
class UIShortcutButton;

// The item tooltip: the item's name and description beside it, with a
// shortcut button to each feature where it is found or used (each shows the
// feature's lock state); a tap outside closes it.
class PopupTooltip : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseBG;
    engine::Ref<engine::ui::RectTransform> box;
    engine::Ref<UILabel> titleLb;
    engine::Ref<UILabel> contentLb;
    engine::Ref<engine::GameObject> shortcutRow;
    std::vector<engine::Ref<UIShortcutButton>> shortcuts;  // made as needed, the unused hidden

    // Opens it for a name key ("<key>" and "<key>_des") at a world position.
    static PopupTooltip* Show(const std::string& key, engine::Vector3 position,
                              const std::vector<ShortcutType>& list);

    UI_PANEL GetID() const override { return UI_PANEL::PopupTooltip; }
    void Build(engine::ui::Builder& b) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

  private:
    UIShortcutButton* Slot(std::size_t i);
};
