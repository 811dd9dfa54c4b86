#pragma once

#include "engine/objects/Ref.h"
#include "game/heroes/HeroFilter.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
class RecyclingList;
}  // namespace engine::ui
class FormationGroup;
class HeroFilterBar;
class UISprite;

// Where the player arranges the campaign squad: the formation editor, the
// current team tactic, the element chart and every owned hero's level-up
// row, filtered and sorted; each saved formation change re-sorts the list
// where it stands.
class ScreenHero : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseButton, tacticButton, effectiveButton, collectionButton;
    engine::Ref<FormationGroup> formationGroup;
    engine::Ref<engine::ui::RecyclingList> heroScrollView;
    engine::Ref<UISprite> teamTacticIcon;
    engine::Ref<engine::GameObject> teamTacticOff;
    engine::Ref<HeroFilterBar> filter;
    HeroFilter::HeroList CurrentList;

    static ScreenHero* Show();

    UI_PANEL GetID() const override { return UI_PANEL::HeroScreen; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void OnDisappear() override;
    // Refused while a level-up or upgrade button is held.
    using UIPanel::Close;
    void Close() override;
    void Init();
    void InitTactic();
    void InitListHeroes(const HeroFilter::HeroList& heroes);
    void InitListHero();
    void ShowTeamTactic();
    void ShowEffectiveInfo();
    void ShowCollection();
    void OnClose();
    int GetNumberOfCells() const { return static_cast<int>(CurrentList.size()); }
    void RegisterEvent() override;
    void UnregisterEvent() override;

  protected:
    void OnEnable() override;

  private:
    void BindRow(int index, engine::GameObject& row);
};
