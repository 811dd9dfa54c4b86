#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/config/enums/HERO.h"

namespace engine {
class GameObject;
}
class AbsAttackPlayerController;
class ConfigObject;
class ConfigReader;

// The authored template of one hero or novice (assets/units/<Name>.json):
// its parts and its attack sets per star tier, each attack naming its shot
// pattern by id.
class UnitTemplate {
  public:
    struct Box {
        engine::Vector2 size, offset;
    };
    struct Sprite {
        std::string sprite;
        engine::Vector2 size, offset;
    };
    struct Attack {
        std::string pattern;
        float fireRate = 1.0f;
        float damageRate = 1.0f;
    };

    std::string Name;  // the template name (HeroConfig's Prefab)
    HERO CodeName = HERO::NONE;
    Sprite Body;
    Box HitBox;
    std::vector<engine::Vector2> Muzzles;  // attack i fires from entry i
    Sprite Glow;
    Sprite HealthBar;  // offset above the unit and size of the bar
    std::string SpawnEffect;
    std::optional<Box> BeamBox;  // beam weapons only
    bool HasAttackAnimation = false;
    // A controller of the attack controller catalog in place of the plain
    // one (empty: the plain one), with the fields its maker reads.
    std::string AttackController;
    std::shared_ptr<const nlohmann::json> AttackControllerFields;
    std::vector<std::vector<Attack>> Attacks;  // entry k: star step k

    static std::unique_ptr<UnitTemplate> Load(ConfigObject& root);
    // At least one set, each with an attack; intervals above 0; a muzzle per
    // attack of the largest set.
    void Validate(ConfigReader& reader) const;

    // Builds the unit's parts on root (a fresh template object): hit box,
    // view with body, muzzles, glow and health bar, spawn effect, beam box,
    // attack controller with its patterns, movement, sound, and the unit.
    void Build(engine::GameObject& root) const;
    // The template's attack controller on root; with a reader its fields are
    // read aloud (unknown keys and bad values reported) for the load check.
    AbsAttackPlayerController* MakeAttackController(engine::GameObject& root,
                                                    ConfigReader* reader = nullptr) const;
    // Every pattern id the sets name, in order of first use.
    std::vector<std::string> PatternIds() const;
};
