/*
 * Builds the daily quest popup: a QuestPopup frame around one DailyQuestGroup with a master item
 * on top and a list of quest items below. Build sets the group's references, and Init passes on to
 * the group.
 */
#include "game/features/PopupDailyQuest.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/features/DailyQuestGroup.h"
#include "game/features/QuestItem.h"
#include "game/ui/GUIManager.h"

PopupDailyQuest* PopupDailyQuest::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupDailyQuest>(UI_PANEL::PopupDailyQuest) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

void PopupDailyQuest::Build(engine::ui::Builder& b) {
    BuildFrame(b, static_cast<int>(KEY_LOCALIZATION::DailyQuest), [&] {
        b.Node("Group").Stretch().AddTo<DailyQuestGroup>(&dailyQuestGroup).Children([&] {
            engine::GameObject* master = nullptr;
            b.Instance(QuestItem::kTemplate, &master).Pos(0, 300);
            // The master item is made on its own, outside the list; when the instance fails,
            // masterItem is left unset and the list is still built.
            if (master) dailyQuestGroup->masterItem = master->GetComponent<QuestItem>();
            QuestGroup::BuildList(b, *dailyQuestGroup, QuestItem::kTemplate, QuestItem::kWidth + 40, 520, -60,
                                  true);
        });
    });
}

void PopupDailyQuest::Init() {
    if (dailyQuestGroup) dailyQuestGroup->Init();
}
