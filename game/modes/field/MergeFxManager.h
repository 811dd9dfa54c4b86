#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// The element trail of a hero-merge effect: of the trails, one per element
// in ELEMENT order (0 THUNDER, 1 WOOD, 2 FIRE, 3 WATER), only the merged
// hero's plays, each time the effect is made, started or enabled.
class MergeFxManager : public engine::Behaviour {
  public:
    static constexpr int kTrails = 4;

    std::vector<engine::Ref<engine::ParticleSystem>> ElementTrail;

    // The effect's manager, with its trails made first when the effect has none.
    static MergeFxManager* Ensure(engine::GameObject& effect);
    // With the field's CurrentMergeElement set: its trail on and playing,
    // every other off and stopped; with NONE (or no field) nothing changes.
    void InitFx();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
};
