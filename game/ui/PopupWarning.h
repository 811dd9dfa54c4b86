#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

class UILabel;

// A message that closes itself after a duration (every caller passes 2 s).
class PopupWarning : public UIPanel {
  public:
    engine::Ref<UILabel> MessageText;

    static PopupWarning* Show(const std::string& message, float duration);

    UI_PANEL GetID() const override { return UI_PANEL::PopupWarning; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const std::string& message, float duration);
};
