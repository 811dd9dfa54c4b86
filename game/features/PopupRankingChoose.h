#pragma once

#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
}
class UIScrollview;

// The ranking groups on offer to a returning player; a group opens its last
// season's best (PopupRankingJoin).
class PopupRankingChoose : public UIPanel {
  public:
    static constexpr float kReplyTimeout = 10.0f;

    engine::Ref<engine::ui::Button> btnClose, btnClose2, btnConfirm;
    engine::Ref<UIScrollview> scroll;
    std::vector<std::string> listData;

    static PopupRankingChoose* Show(const std::vector<std::string>& lsData);

    UI_PANEL GetID() const override { return UI_PANEL::PopupRankingChoose; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const std::vector<std::string>& lsData);
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void OnClickGroup(const std::string& groupName);
    // The icon of a group: its last digit, else the default icon.
    static std::string Icon(const std::string& group);

  private:
    bool asking_ = false;
};
