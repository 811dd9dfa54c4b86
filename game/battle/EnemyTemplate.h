#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}
class ConfigObject;
class ConfigReader;

// The authored template of one enemy (assets/enemies/<Name>.json): its body
// size, hit box, muzzles, health-bar place, and whether it is a mini-boss.
class EnemyTemplate {
  public:
    std::string Name;
    bool isMiniBoss = false;
    engine::Vector2 Size, HitBox, HealthBar;
    std::vector<engine::Vector2> Muzzles;
    struct Attack {
        std::string pattern;
        float fireRate = 1.0f;
        float damageRate = 1.0f;
    };
    // Ordinary enemies' timed attacks; attack i fires from muzzle i.
    std::vector<Attack> Attacks;

    static std::unique_ptr<EnemyTemplate> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

    // A new enemy object: box, view with one sprite per element and a
    // health bar, animation and sound parts, the attacks (ordinary enemies),
    // the state controller of its kind and the unit.
    engine::GameObject* Create() const;

    // The template read from enemies/<name>.json, kept for the run; null
    // (faults logged) when it is missing or broken.
    static const EnemyTemplate* Get(std::string_view name);
};
