#pragma once

namespace engine {

// Implemented by components that want to hear when a particle system on
// their object has stopped: emission ended (Stop, or a non-looping system's
// duration) and its last particle died.
class IParticleSystemStoppedHandler {
  public:
    virtual ~IParticleSystemStoppedHandler() = default;
    virtual void OnParticleSystemStopped() = 0;
};

}  // namespace engine
