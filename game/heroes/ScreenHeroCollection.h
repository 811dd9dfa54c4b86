#pragma once

#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/heroes/SortBy.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
class RectTransform;
}  // namespace engine::ui
class HeroItem;
class StatInfoTab;
class UILabel;

// The catalogue of every configured hero and novice, owned or not: a tab of
// each, the heroes' sort buttons, the count of heroes owned and a stat panel
// for a tapped novice.
class ScreenHeroCollection : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseButton, heroesTab, noviceTab, hideStatButton;
    engine::Ref<engine::ui::RectTransform> heroRoot;
    std::vector<engine::Ref<HeroItem>> cards;
    engine::Ref<engine::GameObject> filterGroup, statCanvas;
    std::vector<engine::Ref<engine::ui::Button>> sortButtons;  // in the order of the handlers
    engine::Ref<UILabel> unlockCountLb, heroNameLb;
    bool showNovice = false;
    SortBy sort = SortBy::CpLow;
    std::vector<engine::Ref<StatInfoTab>> listStats;

    static ScreenHeroCollection* Show();
    // The collection while it is open; null otherwise.
    static ScreenHeroCollection* Opened();

    UI_PANEL GetID() const override { return UI_PANEL::HeroCollectionScreen; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    using UIPanel::Close;
    void Close() override;
    void Init();
    void TabHeroes();
    void TabNovice();
    std::string GetUnlockedCount() const;
    void InitListHeroes();
    void SortByElementLow();
    void SortByElementHigh();
    void SortByRarityHigh();
    void SortByRarityLow();
    void SortByNameHigh();
    void SortByNameLow();
    void ShowStats(HERO code);
    void RefreshStat(HERO code);
    void HideStat();
    void RegisterEvent() override;
    void UnregisterEvent() override;

  private:
    void SortAndList(SortBy by);
};
