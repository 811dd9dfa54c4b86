/*
 * Extends the common quest row with a step number. The template builds the base row and adds the
 * stage label to it, and both Init overloads let QuestItem fill the row before setting that label.
 */
#include "game/features/ChainQuestItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/StringExtensions.h"
#include "game/features/RewardItem.h"
#include "game/ui/Localization.h"

void ChainQuestItem::RegisterTemplate() {
    // Lets callers register before each use: repeated calls return here.
    if (engine::Template::Has(kTemplate)) return;
    RewardItem::RegisterTemplate();
    engine::ui::Builder::RegisterTemplate(kTemplate, [](engine::ui::Builder& b) {
        auto* row = b.node().AddComponent<ChainQuestItem>();
        row->Build(b);
        b.Children([&] {
            b.Text("Stage", &row->stageLb)
                .Size(300, 36)
                .Anchor(engine::ui::BottomLeft)
                .Pos(160, 30)
                .FontSize(26)
                .Align(engine::ui::Left)
                .TextColor(0xC8D2E6FF)
                .RaycastTarget(false);
        });
    });
}

void ChainQuestItem::SetStage(int stage) {
    if (stageLb)
        stageLb->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::Stage),
                                                      {std::to_string(stage)}));
}

void ChainQuestItem::Init(const Quest& quest, int stage) {
    QuestItem::Init(quest, QUEST_ACTION::NONE);
    // Only the live quest's overload turns the highlight on; the config overload leaves it as the
    // base Init set it.
    if (highlight) highlight->gameObject()->SetActive(true);
    SetStage(stage);
}

void ChainQuestItem::Init(const QuestConfig& config, float percent, int stage) {
    QuestItem::Init(config, percent);
    SetStage(stage);
}
