#pragma once

#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"

namespace engine::ui {
class Text;
}
class UISprite;

// One cell of the damage board: a formation hero's icon and damage share,
// an open slot, or hidden.
class DamageHeroItem : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> txtPercent;
    std::string heroAtlas = "heroes";
    engine::Ref<UISprite> ItemIcon;

    // The hero's icon and "{percent}%".
    void Active(HERO codeName, const std::string& percent);
    // An open slot: no icon, no text.
    void Active();
    void Deactive();
};
