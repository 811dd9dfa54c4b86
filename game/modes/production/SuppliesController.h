#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The supply box: called in by a ship drop, ready 0.5 s after it shows, and
// opened by the next ship opening for a gem or gold reward.
class SuppliesController : public engine::Behaviour {
  public:
    engine::Animator* anim = nullptr;
    engine::Ref<engine::GameObject> model;
    bool canClick = false;
    bool isOpening = false;

    // Shows the box; ready 0.5 s later. Ignored while ready or opening.
    void ActiveSupplies();
    // Opens a ready box; the reward 0.5 s later.
    void OnClickSupplies();
    // One more box today (saved), then gems by SupplyGemRate, else gold by the player's level.
    void OpenBox();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
