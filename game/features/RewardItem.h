#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "game/data/Reward.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Builder;
class Image;
class RectMask2D;
}  // namespace engine::ui
class StarBar;

// The reward cell of every reward list: a resource or drone icon with its
// quantity, or a hero portrait on its rarity backdrop with its star bar.
class RewardItem : public UIItem {
  public:
    static constexpr const char* kTemplate = "Features.RewardItem";
    static constexpr int kNewHeroStar = 4;

    Reward Data;
    engine::Ref<StarBar> starBar;  // optional
    std::string heroAtlas = "heroes";
    std::string itemAtlas = "items";
    engine::Ref<engine::ui::Image> heroColorBg;  // optional, with a mask
    engine::Ref<engine::ui::RectMask2D> heroColorMask;
    engine::Ref<engine::ui::Image> imgFade;  // optional dimming overlay
    bool IsDismissItem = false;
    bool OverrideXCharacter = false;
    bool ShowStarBarForHero = true;
    bool CustomizeScale = false;
    engine::Vector3 ItemScale = engine::Vector3::one();
    engine::Vector3 HeroScale = engine::Vector3::one();

    // Registers the cell's template (a 200 x 200 cell) once.
    static void RegisterTemplate();
    // Builds the cell's widgets on the builder's current node and binds them.
    void Build(engine::ui::Builder& b, float size);

    using UIItem::Init;
    // Draws the cell for the reward (by its kind) and wires its button.
    void Init(const Reward& reward) override;
    // Normal look (true) or dimmed (false); nothing without the overlay.
    void SetActiveItem(bool isActive);
    // A dismiss-list cell raises the removal of its hero copy.
    virtual void InteractAction();

  private:
    void DrawItem(const Reward& reward);
    void DrawHero(const Reward& reward);
    void SetBackdrop(bool on, const engine::Color& color);
};
