#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UIEvent.h"
#include "game/ui/AnimUISetup.h"

namespace engine::ui {
class CanvasGroup;
}

// Animates one element through authored steps, forward (from start to end
// values) or backward, and reports when it finished.
class UITweener : public engine::Behaviour {
  public:
    bool AutoPlay = false;
    bool HideInFinish = false;
    // The element: its transform moves and scales, its alpha fades (its own
    // canvas group when unset).
    engine::Ref<engine::ui::CanvasGroup> Root;
    std::vector<AnimUISetup> Anims;
    engine::Vector3 originPos;
    engine::ui::UIEvent<> OnForwardFinish;
    engine::ui::UIEvent<> OnReserveFinish;

    // Reset, then forward.
    void AnimIn();
    // Complete, then backward.
    void AnimOut();
    // Every step at its start / end value (running fades are stopped; Reset
    // also drops a finish still pending).
    void Reset();
    void Complete();
    void PlayAnim(bool forward);
    // The longest Delay + Duration of the steps (0 for none).
    float MaxDuration() const;
    // Raise the channel, then snap to the end / start values.
    void ForwardFinish();
    void ReserveFinish();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    engine::Transform* Target() const;
    void Apply(const AnimUISetup& step, float value);
    engine::Routine PlayStep(AnimUISetup step, bool forward);
};
