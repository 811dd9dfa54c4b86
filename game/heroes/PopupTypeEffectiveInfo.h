#pragma once

#include "game/ui/PopupNotify.h"

// The element effectiveness chart: a notice over the chart art.
class PopupTypeEffectiveInfo : public PopupNotify {
  public:
    static PopupTypeEffectiveInfo* Show(const std::string& content, std::function<void()> action = nullptr,
                                        const std::string& buttonText = "");

    UI_PANEL GetID() const override { return UI_PANEL::PopupTypeEffectiveInfo; }
    void Build(engine::ui::Builder& b) override;
};
