#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/RARITY.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Canvas;
class Image;
class RectTransform;
}  // namespace engine::ui
class StarBar;
class UILabel;
class UISprite;

// The badge over a duel hero on the field: its slot number on the side's
// colour, its element and stars until the battle starts. A tap on a badge of
// the player's side opens the slot swap, except during the battle.
class SlotHeroTraining : public engine::Behaviour {
  public:
    static constexpr float kButtonOffset = 60.0f;

    engine::Ref<engine::ui::Canvas> cvRoot;
    std::array<engine::Color, 2> sprBg{};  // the button's colour by type: 0 player, 1 opponent
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> buttonImage;
    std::array<engine::Color, 2> font{};  // the slot number's colour by type
    engine::Ref<UILabel> txtLevel;
    engine::Ref<UISprite> uiElement;
    engine::Ref<StarBar> starBar;
    int stt = 0;
    int type = 0;

    // A badge as a child of the unit, at local (0, 0, -1), upright on either side.
    static SlotHeroTraining* Make(engine::GameObject& unit);
    // stt: slot index; type 0 the player's side, 1 the opponent's.
    void Init(int stt, int type, int star, RARITY rarity, ELEMENT element);
    // The battle starts: element and stars hidden.
    void OnStartBattle();
    void OnClickButton();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool listening_ = false;
};
