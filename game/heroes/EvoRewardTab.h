#pragma once

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
}  // namespace engine::ui
class Hero;
class HeroConfig;
struct HeroEvolveConfig;
class StarBar;

// One star's evolve reward: claimable once the hero has reached the star.
class EvoRewardTab : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    int Star = 4;
    HERO Data = HERO::NONE;
    bool preview = false;
    const HeroConfig* MyCfg = nullptr;
    const HeroEvolveConfig* EvoCfg = nullptr;
    engine::Ref<engine::ui::Button> claimButton;
    engine::Ref<engine::GameObject> disabledButton, claimedMark;
    engine::Ref<StarBar> starBar;

    static EvoRewardTab* Make(engine::ui::Builder& b, int star, float width);

    void Init(const Hero& data);
    // Pays the reward once, for an owned hero at the star or above.
    void ClaimReward();
};
