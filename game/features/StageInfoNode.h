#pragma once

#include "engine/objects/Ref.h"
#include "game/core/SyncBehaviour.h"

namespace engine::ui {
class Builder;
class Image;
}  // namespace engine::ui
class StageInfo;

// One of the stage bar's ten nodes: to come, the boss, current (with the
// stage timer ring) or passed.
class StageInfoNode : public SyncBehaviour {
  public:
    // From the 45th second played the ring turns red.
    static constexpr float kRedFrom = 45.0f;

    engine::Ref<engine::ui::Image> bgNormal;
    engine::Ref<engine::ui::Image> bgBoss;
    engine::Ref<engine::ui::Image> currentNode;
    engine::Ref<engine::ui::Image> passedNode;
    engine::Ref<engine::ui::Image> imgBg;
    engine::Ref<engine::ui::Image> imgTimeYellow;
    engine::Ref<engine::ui::Image> imgTimeRed;
    engine::Ref<StageInfo> controller;
    int Index = 1;  // 1 to 10

    // Builds a node of size pixels on the builder's current node.
    void Build(engine::ui::Builder& b, float size);
    // Draws exactly one state for the bar's position.
    void Init();
    // The ring of time seconds played out of the configured stage time.
    void UpdateTimeNode(float time);
};
