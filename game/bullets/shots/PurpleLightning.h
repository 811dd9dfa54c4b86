#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "game/bullets/shots/ISetPosLightning.h"

namespace engine {
class LightningBolt;
}

// The bolts of a lightning effect, all run from one object to another.
class PurpleLightning : public engine::Behaviour, public ISetPosLightning {
  public:
    std::vector<engine::LightningBolt*> lightning;

    // Every bolt starts at go1 and ends at go2.
    void SetPosLightning(engine::GameObject* go1, engine::GameObject* go2) override;
};
