#pragma once

#include <string>
#include <string_view>

#include "game/config/enums/HERO.h"

namespace engine {
class Camera;
}
class AttackPatternSpawner;

// The attack-pattern preview's objects in one place: the side modes' battle
// set-up, the spawner with its pass list, and its row of dummies. The
// scene's builder calls Build once with the hero and star last asked for.
class AttackPreviewScene {
  public:
    static constexpr int kDummies = 5;
    static constexpr const char* kDummyTemplate = "Enemy_Tank";
    // The stars a hero can have: 4 to 7, then the super evolutions up to 25.
    static constexpr int kMinStar = 4;
    static constexpr int kMaxStar = 25;

    // What the next preview scene shows (the hero popup's button, the launch flag).
    static inline HERO requestedHero = HERO::AGENT_K;
    static inline int requestedStar = 4;

    // A request by name (any case; not a number) and star: the hero when
    // the name is a hero's and the star one it can have, else false and why.
    static bool CheckRequest(std::string_view name, int star, HERO* hero, std::string* why);

    // Builds on the camera (a new main camera when none is given); the spawner.
    static AttackPatternSpawner* Build(engine::Camera* camera = nullptr);
};
