#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UIEvent.h"

class UITweener;

// Plays a list of tweeners as one and reports after the longest of them.
class UITweenPlayer : public engine::Behaviour {
  public:
    bool AutoPlay = false;
    std::vector<engine::Ref<UITweener>> ListTween;
    engine::ui::UIEvent<> OnForwardFinish;
    engine::ui::UIEvent<> OnReserveFinish;

    // Every active tweener from its start; OnForwardFinish after MaxDuration
    // (at once for an empty list).
    void PlayForward();
    // Every active tweener back from its end; OnReserveFinish after MaxDuration.
    void PlayReserve();
    // The longest MaxDuration of the tweeners (inactive ones count).
    float MaxDuration() const;
    void ForwardFinish();
    void ReserveFinish();

  protected:
    void OnEnable() override;
};
