#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// A simple 2D particle emitter. While playing it emits rateOverTime
// particles per second plus its bursts, each from the transform (within
// shapeRadius) along the transform's up axis spread by up to shapeAngle
// degrees either way, at startSpeed, living startLifetime seconds. Time is
// scaled game time unless useUnscaledTime. A non-looping system stops
// emitting after duration.
//
// isPlaying: emission is running (or waiting for startDelay). isAlive: it
// plays or particles remain. When a system that played stops being alive
// (Stop, or the end of its duration, and then its last particle dying;
// at once with StopEmittingAndClear) every component on its object that
// implements IParticleSystemStoppedHandler hears OnParticleSystemStopped.
// Enabling it plays it when playOnAwake; disabling it stops and clears it
// without the notice. Particles come from a random stream of its own, so
// they never disturb the game's seeded random source.
class ParticleSystem : public Renderer {
  public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    struct Settings {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        int maxParticles = 1000;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        // Particles stay where they were emitted when the object moves.
        bool worldSpace = true;
        // World units per second squared, pulling toward -y.
        float gravity = 0.0f;
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
        float shapeAngle = 25.0f;
        float shapeRadius = 0.0f;
        // Size over lifetime: from 1 to this factor.
        float endSizeMultiplier = 1.0f;
        // Colour over lifetime, multiplied with the start colour.
        std::optional<Gradient> colorOverLifetime;
        // 0: derived from the instance id.
        std::uint32_t randomSeed = 0;
    };
    struct Particle {
        Vector3 position;  // world space (local to the transform when not worldSpace)
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color = Color::white();
        float startSize = 1.0f;
        Color startColor = Color::white();
    };

    ParticleSystem() = default;

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    // Starts (or restarts emission after a Stop); nothing when already playing.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Freezes time and particles; Play resumes.
    void Pause(bool withChildren = true);
    // Removes every particle (a stopped system then raises its notice).
    void Clear(bool withChildren = true);
    // Emits count particles now, playing or not.
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isEmitting() const { return state_ == State::Playing && time_ >= settings_.startDelay; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped && particles_.empty(); }
    bool IsAlive() const {
        return state_ == State::Playing || state_ == State::Paused || !particles_.empty();
    }
    // Seconds since Play (within the current loop for looping systems).
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // World position of a particle.
    Vector3 WorldPosition(const Particle& p) const;

    Bounds bounds() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    enum class State { Stopped, Playing, Paused };
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlayOne();
    void StopOne(StopBehavior behavior);
    void Simulate(float dt);
    void EmitOne();
    float NextFloat();  // [0, 1)
    void CheckStopped();
    void NotifyStopped();

    Settings settings_;
    State state_ = State::Stopped;
    State pausedFrom_ = State::Stopped;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::size_t nextBurst_ = 0;
    bool played_ = false;  // played since the last notice: the next death raises it
    std::uint32_t rng_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
