#pragma once

#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Canvas;
}
class StarBar;
class UILabel;
class UISprite;

// The info panel over the unit the player holds on the field: for a hero
// its rarity, stars, level, name and combat points; for a novice its name
// and combat points. A world-space panel drawn with the main camera.
class InfoHero : public engine::Behaviour {
  public:
    // Template parts.
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<UISprite> imgRarity;
    std::vector<std::string> sprRarity;  // by rarity − 1: RARE, EPIC, LEGENDARY
    engine::Ref<StarBar> starBar;
    engine::Ref<UILabel> txtLevelName;
    engine::Ref<UILabel> txtCombatPoint;
    engine::Ref<engine::GameObject> heroGroup;
    engine::Ref<UILabel> txtNoviceName;

    // The marker's panel, with its widgets made first when the marker has none.
    static InfoHero* Ensure(engine::GameObject& marker);
    // Fills the panel for Context's selected unit (nothing without one).
    void Init();

  protected:
    void OnEnable() override;
};
