#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/RARITY.h"

namespace engine {
class GameObject;
}
class Hero;
class HeroConfig;
class HeroSystemConfig;
class UserProfile;

// What every hero display looks up: the hero table, colours by rarity,
// rows and owned records by code, and the number formats of the views.
class HeroLook {
  public:
    HeroLook() = delete;

    static const HeroSystemConfig* Table();
    static const HeroConfig* Config(HERO hero);
    // The owned record of a code; null when not owned or not loaded. Never
    // kept: the collection's records move when a hero is granted.
    static Hero* Owned(HERO hero);
    static UserProfile* Profile();

    // HeroSystemConfig's colour lists (entry rarity - 1; white for COMMON or past the list).
    static engine::Color Color(RARITY rarity);
    static engine::Color BGColor(RARITY rarity);
    static engine::Color TextColor(RARITY rarity);

    // Keeps the text on the node (or its label) in the chosen language.
    static void Localize(engine::GameObject& node, std::string_view key);

    // "{0:n0}": a whole number with group separators.
    static std::string Whole(double value);
    // "N3": three decimals with group separators.
    static std::string ThreeDecimals(double value);
    // The format with every "{0}" replaced by the argument.
    static std::string Fill(std::string_view format, const std::string& arg);
};
