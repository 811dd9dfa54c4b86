/*
 * Shows a popup whose content is a single quest group: Show asks the GUI manager for the panel,
 * Build lays out the group's list, and Init fills it with achievements.
 */
#include "game/features/PopupAchievement.h"

#include "engine/ui/Builder.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/features/QuestGroup.h"
#include "game/features/QuestItem.h"
#include "game/ui/GUIManager.h"

PopupAchievement* PopupAchievement::Show() {
    // Without a manager or a panel the result is null, so callers have to test it.
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupAchievement>(UI_PANEL::PopupAchievement) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

void PopupAchievement::Build(engine::ui::Builder& b) {
    BuildFrame(b, static_cast<int>(KEY_LOCALIZATION::Achievement), [&] {
        b.Node("Group").Stretch().AddTo<QuestGroup>(&questGroup).Children([&] {
            // Dereferences questGroup, so AddTo must have set it before the children are built.
            QuestGroup::BuildList(b, *questGroup, QuestItem::kTemplate, QuestItem::kWidth + 40, 720, 20,
                                  true);
        });
    });
}

void PopupAchievement::Init() {
    if (questGroup) questGroup->Init(QUEST_TYPE::Achievement, QUEST::NONE);
}
