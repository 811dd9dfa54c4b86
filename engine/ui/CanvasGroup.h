#pragma once

#include "engine/objects/Behaviour.h"

namespace engine::ui {

// Alpha and input switches for a subtree: the drawn alpha of every graphic
// below is multiplied by the alphas of the groups above it; blocksRaycasts
// false lets pointers pass through the subtree; interactable false turns its
// selectables (buttons, toggles, sliders, fields) off. ignoreParentGroups
// stops the walk up at this group. A disabled group has no effect.
class CanvasGroup : public Behaviour {
  public:
    CanvasGroup() = default;

    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // Effective values for an object: the enabled groups on it and above it.
    static float EffectiveAlpha(const GameObject* go);
    static bool EffectiveInteractable(const GameObject* go);
    static bool EffectiveBlocksRaycasts(const GameObject* go);

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
