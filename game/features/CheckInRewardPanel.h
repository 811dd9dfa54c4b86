#pragma once

#include "engine/objects/Ref.h"
#include "game/core/SyncBehaviour.h"

namespace engine::ui {
class Builder;
class ScrollRect;
}  // namespace engine::ui
class CheckInRewardItem;
class UIScrollview;

// An event check-in's days in a row, the last day drawn apart, scrolled
// toward today.
class CheckInRewardPanel : public SyncBehaviour {
  public:
    engine::Ref<UIScrollview> Scrollview;
    engine::Ref<CheckInRewardItem> LastItem;  // optional
    engine::Ref<engine::ui::ScrollRect> scrolLRect;
    float scrollTarget = 0.0f;  // the horizontal position the list moves to
    static constexpr float kScrollSeconds = 0.25f;

    // The panel's widgets on the builder's node, rows of rowTemplate.
    static CheckInRewardPanel* Build(engine::ui::Builder& b, const char* rowTemplate);

    // Fills the days and moves the list to scrollValue over kScrollSeconds.
    void Init(int total, float scrollValue);

  private:
    bool filled = false;
};
