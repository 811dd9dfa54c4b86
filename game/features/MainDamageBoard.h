#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/Builder.h"
#include "game/config/enums/HERO.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
class DamageHeroItem;

// The main screen's damage board (left): each formation hero's share of the
// damage since the last reading, as a big board or a compact strip, the
// choice kept on the device.
class MainDamageBoard {
  public:
    // The device preference of the damage board's size.
    static constexpr const char* kDamageBigKey = "BattleDmgIndicatorShowBig";

    // One formation slot of the damage board.
    struct DmgHeroInTeam {
        HERO codeName = HERO::NONE;
        double dmg = 0.0;
        std::string perCent = "0";
    };

    std::array<engine::Ref<engine::GameObject>, 2> objDamageHero;  // 0 compact, 1 big
    std::vector<engine::Ref<DamageHeroItem>> listDamageHero;
    std::vector<engine::Ref<engine::ui::Image>> listDamageHeroSmall;
    std::array<std::string, 2> sprDamageHeroSmall{"HeroList", "Button"};
    engine::Ref<engine::ui::Button> btnDamageHero;

    void Build(engine::ui::Builder& b);

    // The damage board from the tally since the last reading (then emptied).
    void UpdateUIDamage();
    // The shares of the formation's heroes, highest first (formation order on ties).
    static std::vector<DmgHeroInTeam> DamageShares(const std::vector<HERO>& formation,
                                                   const std::map<HERO, double>& tally);
    // The big board (preference above 0, absent 1) or the compact strip.
    bool isShowDamageBig() const;
    void ShowDamageIndicator();
    void OnClickButtonHeroDamage();
};
