#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/render/IParticleSystemStoppedHandler.h"

namespace engine {
class BoxCollider2D;
}

// Switches a collider off when the particle system on its object stops.
class StopParticleCallBack : public engine::Behaviour, public engine::IParticleSystemStoppedHandler {
  public:
    engine::BoxCollider2D* col = nullptr;
    void OnParticleSystemStopped() override;
};
