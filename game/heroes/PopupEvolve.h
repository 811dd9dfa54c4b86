#pragma once

#include <optional>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/data/Hero.h"
#include "game/heroes/HeroPopup.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
class HeroConfig;
struct HeroEvolveConfig;
class HeroItem;
class StarBar;
class UILabel;
class UISprite;

// The price of evolving one copy of a hero at a star (copies, stones, gold)
// and the evolve itself; the success, refund and sale popups follow in the
// queue after it closes.
class PopupEvolve : public HeroPopup {
  public:
    std::optional<Hero> Data;  // a copy of the owned hero at the star evolved
    const HeroConfig* MyCfg = nullptr;
    const HeroEvolveConfig* EvolveCfg = nullptr;
    engine::Ref<engine::ui::Button> evolveButton;
    engine::Ref<HeroItem> heroCard;
    engine::Ref<UILabel> titleLb, materialLb, stoneLb, goldLb, evolveLb;
    engine::Ref<StarBar> materialStar;
    engine::Ref<UISprite> materialIcon;
    engine::Ref<engine::ui::Image> materialBG;

    static PopupEvolve* Show(HERO codeName, int star);

    UI_PANEL GetID() const override { return UI_PANEL::PopupEvolve; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(HERO codeName, int star);
    // Once per opening: a second tap while the popup closes evolves nothing.
    void Evolve();
    void RegisterEvent() override;
    void UnregisterEvent() override;

  private:
    void Fill();
    bool evolved_ = false;
};
