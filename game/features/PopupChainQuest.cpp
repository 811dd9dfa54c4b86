/*
 * Builds the chain quest popup: a QuestPopup frame around one ChainQuestGroup, which gets a
 * separate master item and a scroll view for the rest. Build wires these references into the
 * group, and Init then hands over to the group.
 */
#include "game/features/PopupChainQuest.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/features/ChainQuestGroup.h"
#include "game/features/ChainQuestItem.h"
#include "game/features/QuestGroup.h"
#include "game/features/QuestItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UIScrollview.h"

PopupChainQuest* PopupChainQuest::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupChainQuest>(UI_PANEL::PopupChainQuest) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

void PopupChainQuest::Build(engine::ui::Builder& b) {
    // Must come first, because Instance and BuildScroll below look the item up by this template.
    ChainQuestItem::RegisterTemplate();
    BuildFrame(b, static_cast<int>(KEY_LOCALIZATION::ChainQuest), [&] {
        b.Node("Group").Stretch().AddTo<ChainQuestGroup>(&questGroup).Children([&] {
            engine::GameObject* master = nullptr;
            b.Instance(ChainQuestItem::kTemplate, &master).Pos(0, 300);
            // The master item sits above the scroll view; if the instance was not made, masterItem
            // stays as it was.
            if (master) questGroup->masterItem = master->GetComponent<ChainQuestItem>();
            questGroup->questView =
                QuestGroup::BuildScroll(b, ChainQuestItem::kTemplate, QuestItem::kWidth + 40, 560, -80);
        });
    });
}

void PopupChainQuest::Init() {
    if (questGroup) questGroup->Init();
}
