#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/UIEvent.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui
class UILabel;

// A help text: the title and the text of a key (the text's key is the key
// followed by "_des"), placed at a horizontal position.
class PopupHelp : public UIPanel {
  public:
    engine::Ref<engine::ui::RectTransform> rootRectTransform;
    engine::Ref<UILabel> titleLb;
    engine::Ref<UILabel> contentLb;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::Button> CloseBG;

    static PopupHelp* Show(const std::string& key, float x);
    static PopupHelp* Show(const std::string& title, const std::string& content, float x);

    UI_PANEL GetID() const override { return UI_PANEL::PopupHelp; }
    void Build(engine::ui::Builder& b) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

  private:
    void Place(float x);
    engine::Connection closeButtonListener_ = 0;
    engine::Connection closeBgListener_ = 0;
};
