#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/data/Hero.h"
#include "game/data/RewardList.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
class RecyclingList;
}  // namespace engine::ui
class UIListReward;

// Spare copies turned into resources: every owned hero's row with its copy
// cards in dismiss mode, the picked copies and their refund, and the button
// that dismisses them. Picks change working copies only; the saved heroes
// change when the dismissal is applied as one action.
class ScreenDismiss : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseButton, dismissButton;
    engine::Ref<engine::ui::RecyclingList> heroScrollView;
    engine::Ref<UIListReward> listHeroSelected, rewards;
    engine::Ref<engine::GameObject> buttonEnable, buttonDisable;
    RewardList heroesSelected;
    RewardList refund;
    std::vector<Hero> ListData;
    HERO originSelect = HERO::NONE;

    static ScreenDismiss* Show(HERO code);

    UI_PANEL GetID() const override { return UI_PANEL::DismissScreen; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(HERO code);
    using UIPanel::Close;
    void Close() override;
    void Init();
    void InitListHero();
    void CheckButtonAvailable();
    void AddHero(HERO code, int star);
    void RemoveHero(HERO code, int star);
    void Dismiss();
    void RegisterEvent() override;
    void UnregisterEvent() override;

  private:
    void Pick(HERO code, int star, int copies);
    void BindRow(int index, engine::GameObject& row);
    void Redraw();
};
