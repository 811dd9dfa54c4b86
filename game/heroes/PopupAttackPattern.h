#pragma once

#include <array>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/heroes/HeroPopup.h"

namespace engine::ui {
class Button;
}
class AttackPatternTab;
class HeroConfig;
struct HeroAttackPattern;
class UILabel;

// A hero's main and sub attack figures star by star (range, projectiles,
// area damage, auto aim, attack speed, piercing) with one tab per star. No
// recorded attack clip exists: the clip view holds the button that opens the
// live preview of the shown star instead.
class PopupAttackPattern : public HeroPopup {
  public:
    static constexpr int kFigures = 6;
    static constexpr int kFirstStar = 4;
    static constexpr int kTabs = 4;  // stars 4 to 7

    const HeroConfig* MyCfg = nullptr;
    std::vector<engine::Ref<AttackPatternTab>> tabs;
    std::array<engine::Ref<UILabel>, kFigures> mainLb;
    std::array<engine::Ref<UILabel>, kFigures> subLb;
    engine::Ref<UILabel> mainDes;
    engine::Ref<UILabel> subDes;
    engine::Ref<engine::GameObject> videoView;
    engine::Ref<engine::ui::Button> btnPreview;
    int shownStar = 0;

    static PopupAttackPattern* Show(const HeroConfig* cfg);

    UI_PANEL GetID() const override { return UI_PANEL::PopupAttackPattern; }
    void Build(engine::ui::Builder& b) override;
    void RegisterEvent() override;
    using UIPanel::OnAppear;
    void OnAppear(const HeroConfig* cfg);
    // The figures of a star; past the authored lists their last entry.
    void ShowInfo(int level);
    // Closes and opens the preview scene with the hero at the shown star.
    void ShowPreview();

    // The six figures of an attack at a star as shown.
    static std::array<std::string, kFigures> Figures(const HeroAttackPattern& attack, HERO hero, int level);
};
