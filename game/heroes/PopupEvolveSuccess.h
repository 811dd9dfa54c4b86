#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/ui/UIPanel.h"

namespace engine {
class SkeletonGraphic;
}
namespace engine::ui {
class Button;
}
class HeroConfig;
class HeroItem;
class UISprite;

// The celebration of an evolve: the hero's card and artwork over a backdrop
// of its rarity. A hero not owned closes it at once.
class PopupEvolveSuccess : public UIPanel {
  public:
    HERO myData = HERO::NONE;
    const HeroConfig* myCfg = nullptr;
    engine::Ref<engine::ui::Button> closeButton, BGInteract;
    engine::Ref<HeroItem> heroCard;
    engine::Ref<UISprite> background;
    std::vector<std::string> backgrounds;  // by rarity
    engine::Ref<engine::SkeletonGraphic> animatedArtwork;

    static PopupEvolveSuccess* Show(HERO codeName);

    UI_PANEL GetID() const override { return UI_PANEL::PopupEvolveSuccess; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(HERO codeName);
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
