/*
 * Shows the weekly quest sets as a row of tabs above one shared quest group. Show opens the panel,
 * and Init builds a tab for each set except the newbie one, after rotating sets that have ended. A
 * chosen tab reports back through onSelect, and SelectTab moves the selection. When a tab reports
 * a rotation, Init runs again and rebuilds the row from the new sets.
 */
#include "game/features/PopupWeeklyQuest.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Text.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/GameClock.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"
#include "game/features/QuestItem.h"
#include "game/features/WeeklyQuestGroup.h"
#include "game/features/WeeklyQuestTab.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UIScrollview.h"

PopupWeeklyQuest* PopupWeeklyQuest::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupWeeklyQuest>(UI_PANEL::PopupWeeklyQuest) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

void PopupWeeklyQuest::Build(engine::ui::Builder& b) {
    WeeklyQuestTab::RegisterTemplate();
    BuildFrame(b, static_cast<int>(KEY_LOCALIZATION::WeeklyQuest), [&] {
        engine::ui::RectTransform* tabs = nullptr;
        b.Node("Tabs", &tabs)
            .Size(1200, 140)
            .Pos(0, 340)
            .AddTo<UIScrollview>(&tabGroup)
            .Row(10)
            .Children([&] {
                engine::GameObject* tab = nullptr;
                // The inactive instance is the pattern from which the scroll view makes the real
                // tabs, so it stays hidden.
                b.Instance(WeeklyQuestTab::kTemplate, &tab).Active(false);
                tabGroup->Root = tabs;
                tabGroup->Prefab = tab ? tab->GetComponent<UIItem>() : nullptr;
            });
        b.Node("Group").Stretch().AddTo<WeeklyQuestGroup>(&group).Children([&] {
            b.Text("Title", &group->groupTitle)
                .Size(1000, 50)
                .Pos(0, 240)
                .FontSize(34)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false);
            b.Text("Desc", &group->groupDesc)
                .Size(1000, 40)
                .Pos(0, 195)
                .FontSize(26)
                .Align(engine::ui::Center)
                .TextColor(0xC8D2E6FF)
                .RaycastTarget(false);
            QuestGroup::BuildList(b, *group, QuestItem::kTemplate, QuestItem::kWidth + 40, 520, -110, true);
        });
    });
}

// Also the rebuild path after a rotation, so it starts with Renew to reset the row before tabs are
// requested from index 0 again.
void PopupWeeklyQuest::Init() {
    if (!tabGroup) return;
    tabGroup->Renew();
    UserProfile* u = UserProfile::Peek();
    if (!u || !u->QuestData) return;
    // Sets already past their end rotate before the tabs are made.
    const engine::DateTime now = GameClock::Now();
    // One ended set is enough to refresh them all. The break matters: the refresh may change
    // AllTemplates, and going on with this loop could use invalid iterators.
    for (const QuestTemplate& set : u->QuestData->AllTemplates)
        if (set.EndTime <= now) {
            u->QuestData->RefreshWeeklyQuest();
            break;
        }
    // Counts the tabs made, not the sets read, so skipping the newbie set leaves no gap and the
    // first visible tab is the one selected.
    int n = 0;
    const std::vector<QuestTemplate> sets = u->QuestData->AllTemplates;  // the rotation may change the list
    for (const QuestTemplate& set : sets) {
        if (set.CodeName == QUEST_TEMPLATE::NewbieQuest) continue;
        WeeklyQuestTab* tab = tabGroup->NewObject<WeeklyQuestTab>(n);
        if (!tab) break;
        // Group and callbacks are assigned before tab->Init, so they are in place if Init selects
        // the tab or finds its set over.
        tab->group = group;
        tab->onSelect = [this](WeeklyQuestTab& chosen) { SelectTab(chosen); };
        // A rotation reported after the popup has closed is ignored.
        tab->onRotated = [this] {
            if (IsOpen()) Init();
        };
        tab->Init(set, n == 0);
        ++n;
    }
}

// The old tab is switched off before the new one is switched on, because both use the same group
// and the chosen tab has to act on it last. Tabs that are not selected are left alone.
void PopupWeeklyQuest::SelectTab(WeeklyQuestTab& chosen) {
    for (auto& row : tabGroup->ListObjects)
        if (auto* tab = dynamic_cast<WeeklyQuestTab*>(row.get()); tab && tab != &chosen && tab->selected)
            tab->Select(false);
    chosen.Select(true);
}
