#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "game/config/ConfigColor.h"

namespace engine {
class GameObject;
}
class ConfigObject;

// One authored battle effect of assets/effects/ (a sprite effect, a damage
// number, a text label or a beam: a straight line Size.x long and Size.y
// wide along its object's local +x) that the effect pool builds and spawns copies of.
// A bad field is warned of, naming file, row and field, and takes its default.
class EffectTemplate {
  public:
    enum class Kind { Sprite, DamageNumber, Label, Beam };
    // Bounds of the authored counts: more is a fault of the file, not a pool.
    static constexpr int kMaxPrewarm = 1024;
    static constexpr int kMaxFontSize = 1000;

    std::string Name;  // the engine template it is registered under
    Kind kind = Kind::Sprite;
    std::string sprite;          // sprite effects: the atlas sprite
    engine::Vector2 size{1, 1};  // sprite size, or the text box, in world units before scale
    ConfigColor color;
    float scale = 1.0f;
    int sortingOrder = 20;
    std::string sortingLayer = "Default";
    float lifetime = 0.0f;  // seconds of game time before it goes back to its pool; 0: its user returns it
    int prewarm = 0;        // copies made when the pool comes up
    std::string text;       // labels: the text shown until the user sets one
    int fontSize = 3;
    // Damage numbers: phase lengths and speeds.
    float timeScaleUp = 0.1f, timeScaleDown = 0.1f, timeFlyup = 0.5f;
    float speedScaleUp = 1.0f, speedScaleDown = 1.0f, speedFlyup = 1.0f;

    // Reads one template from an object of the effects file; never fails.
    static EffectTemplate Read(ConfigObject& o, std::string name);
    // Builds the effect on root (a fresh template object).
    void Build(engine::GameObject& root) const;
};
