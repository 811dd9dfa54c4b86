#pragma once

#include "game/core/SingletonDontDestroy.h"

// The bullet pipeline's clock: each fixed step it records the step's length
// and frame count, then runs the installed bullet passes. It runs after the
// units' fixed steps.
class SalvixTimer : public SingletonDontDestroy<SalvixTimer> {
  public:
    SalvixTimer();

    // Length of the last fixed step, seconds.
    float deltaTime() const { return m_deltaTime; }
    // That length in frames of the target frame rate (60 when unset).
    float deltaFrameCount() const { return m_deltaFrameCount; }
    // Running sum of deltaFrameCount.
    float frameCount() const { return m_frameCount; }

    // One fixed step of dt seconds: records the clocks, then runs the passes.
    void Tick(float dt);

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    void Record(float dt);

    float m_deltaTime = 0.0f;
    float m_deltaFrameCount = 0.0f;
    float m_frameCount = 0.0f;
};
