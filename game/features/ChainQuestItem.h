#pragma once

#include "engine/objects/Ref.h"
#include "game/features/QuestItem.h"

namespace engine::ui {
class Text;
}

// A step of the chain quest: a quest row with its step number.
class ChainQuestItem : public QuestItem {
  public:
    static constexpr const char* kTemplate = "Features.ChainQuestItem";

    engine::Ref<engine::ui::Text> stageLb;

    static void RegisterTemplate();

    using QuestItem::Init;
    // The current step (live, highlighted) and a step before or after it.
    void Init(const Quest& quest, int stage);
    void Init(const QuestConfig& config, float percent, int stage);
    // "Stage" formatted with the number.
    void SetStage(int stage);
};
