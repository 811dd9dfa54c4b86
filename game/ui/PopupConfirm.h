#pragma once

#include <functional>
#include <string>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// A confirm box: OK runs its action, then closes; the close buttons and
// cancel close and run the close action. Listeners are set afresh on every
// opening, so an earlier opening's actions never run.
class PopupConfirm : public UIPanel {
  public:
    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::ui::Text> txtContent;
    engine::Ref<engine::ui::Button> btnOK;
    engine::Ref<engine::ui::Text> txtOK;
    engine::Ref<engine::ui::Button> btnCancel;
    engine::Ref<engine::ui::Text> txtCancel;
    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<engine::ui::Button> btnClose2;

    // Empty OK / cancel texts use the localized ConfirmLb / CancelLb.
    static PopupConfirm* Show(const std::string& title, const std::string& content,
                              const std::string& okText = "", std::function<void()> okAction = nullptr,
                              bool showCancel = false, const std::string& cancelText = "",
                              std::function<void()> closeAction = nullptr);

    UI_PANEL GetID() const override { return UI_PANEL::PopupConfirm; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const std::string& title, const std::string& content, const std::string& okText,
                  std::function<void()> okAction, bool showCancel, const std::string& cancelText,
                  std::function<void()> closeAction);
};
