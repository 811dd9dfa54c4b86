#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class AnimatorController;
class GameObject;
}  // namespace engine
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
    // A mini-boss's attack sets, one of three by campaign stage.
    std::vector<std::vector<Attack>> AttackSets;
    struct Clip {
        std::string name;
        float length = 0.0f;
        bool loop = false;
        std::string next;  // the state that follows when the clip ends; empty: none
        std::vector<std::pair<float, std::string>> events;  // (time, function)
    };
    // The animation states; the first is the default one.
    std::vector<Clip> Animations;

    static std::unique_ptr<EnemyTemplate> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

    // A new enemy object: box, view with one sprite per element and a
    // health bar, animation and sound parts, the attacks (timed for ordinary
    // enemies, by animation event for mini-bosses), the state controller of
    // its kind and the unit.
    engine::GameObject* Create() const;

    // The template read from enemies/<name>.json, kept for the run; null
    // (faults logged) when it is missing or broken.
    static const EnemyTemplate* Get(std::string_view name);

  private:
    // Built once from Animations, shared by every object of this template.
    mutable std::shared_ptr<engine::AnimatorController> controller_;
};
