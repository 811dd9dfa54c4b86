#pragma once

#include <array>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/core/SyncBehaviour.h"

namespace engine::ui {
class Builder;
class Canvas;
class RectTransform;
class Text;
}  // namespace engine::ui
class StageInfoNode;
class UIProgressBar;

// Where the current stage stands in its block of ten (the tenth the boss),
// with the stage timer as a ring on the current node.
class StageInfo : public SyncBehaviour {
  public:
    static constexpr int kNodes = 10;

    engine::Ref<engine::ui::Canvas> Root;
    std::vector<engine::Ref<StageInfoNode>> Nodes;  // stage order
    engine::Ref<engine::ui::RectTransform> InfoObj;
    engine::Ref<engine::ui::Text> Label;
    engine::Ref<UIProgressBar> ProgressBar;
    int Index = 1;
    // The bar value at positions 1 to 10.
    const std::array<float, kNodes> valueProgess{0.0f,  0.1f,  0.21f, 0.32f, 0.45f,
                                                 0.56f, 0.67f, 0.78f, 0.89f, 1.0f};

    // Builds a bar width pixels wide under the builder's parent; the bar node becomes current.
    static StageInfo* Make(engine::ui::Builder& b, float width);
    // The position (1 to 10) of a stage in its block.
    static int PositionOf(int stage);

    // From the current zone's stage: the nodes, the bar value, the info panel's node.
    void Init();
    void Show();
    void Hide();
    void ShowInfo();
    void HideInfo();
    // The ring of the current node, time seconds played.
    void UpdateTime(int time);
    // Label: "StageInfoDetail" with the monsters and bosses left.
    void UpdateInfo(int monsterLeft, int bossLeft);
};
