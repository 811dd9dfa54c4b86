#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
class Toggle;
}  // namespace engine::ui
class UIScrollview;

// What each share of players overtaken earns, per ranking type; the three
// newbie types have a toggle each.
class PopupRankingReward : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> btnClose, btnClose2;
    engine::Ref<engine::GameObject> objToogle;
    engine::Ref<engine::ui::Text> txtContent;
    std::vector<engine::Ref<engine::ui::Toggle>> listToogle;
    engine::Ref<UIScrollview> scroll;
    int shownType = -1;

    static PopupRankingReward* Show(int type);

    UI_PANEL GetID() const override { return UI_PANEL::PopupRankingReward; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(int type);
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void LoadReward(int type);
    void OnToogleChange(bool isOn);
};
