#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/RARITY.h"

namespace engine::ui {
class Builder;
class Image;
}  // namespace engine::ui
class Hero;
class StarBar;
class UISprite;

// A hero card of the training screens: the hero's avatar on its rarity's
// colour, its element and its stars. The hero cards of the hero screens
// draw it when they are there (TrainingLinks::InitHeroCard).
class TrainingHeroCard : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> imgBg;
    engine::Ref<UISprite> uiAvatar;
    engine::Ref<UISprite> uiElement;
    engine::Ref<StarBar> starBar;
    HERO codeName = HERO::NONE;

    // A card of size x size pixels named name under the builder's parent; the card node becomes current.
    static TrainingHeroCard* Make(engine::ui::Builder& b, const std::string& name, float size);
    // The background colour of a rarity (the hero table's colours).
    static engine::Color RarityColor(RARITY rarity);
    // From bare values.
    void Init(HERO code, ELEMENT element, RARITY rarity, int star);
    // An owned hero (its star); a hero not owned shows as configured, with 4 stars.
    void InitHero(HERO code);
};
