/*
 * Runs a popup of three tabs: check-in rewards, newbie quests and a trade page. Build creates the
 * tab buttons and the panels in the same order, and the tab index ties a button to its handler and
 * its panel. A tab click goes to one of the Init methods, which brings its panel forward through
 * ShowTab and fills it. A listener on the hub's timer event rewrites the remaining time, counted
 * from the registration time and the quest duration in the config.
 */
#include "game/features/PopupNewbieEvent.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/QuestSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/StringExtensions.h"
#include "game/data/CheckInActions.h"
#include "game/data/OtherData.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"
#include "game/features/CheckInRewardPanel.h"
#include "game/features/NewbieEventCheckInItem.h"
#include "game/features/PopupFrame.h"
#include "game/features/ProgressionLinks.h"
#include "game/features/QuestItem.h"
#include "game/features/WeeklyQuestGroup.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"

namespace {

constexpr int kTabs = 3;

// Gives null until the profile is loaded, so one null test covers both a missing and an unready
// profile.
UserProfile* Player() {
    UserProfile* u = UserProfile::Peek();
    return u && u->Loaded ? u : nullptr;
}

// Null means there is no newbie quest set to show: OnAppear then hides the quest tab and InitQuest
// does nothing.
const QuestTemplate* NewbieSet() {
    UserProfile* u = Player();
    return u && u->QuestData ? u->QuestData->GetQuestTemplate(QUEST_TEMPLATE::NewbieQuest) : nullptr;
}

}  // namespace

PopupNewbieEvent* PopupNewbieEvent::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupNewbieEvent>(UI_PANEL::PopupNewbieEvent) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

std::string PopupNewbieEvent::LeftText(engine::TimeSpan left) {
    // Time past the end counts as zero, so a finished event reads 00:00:00 and not negative parts.
    if (left.TotalSeconds() < 0) left = engine::TimeSpan();
    // 1 day, 2 hours, 3 minutes and 4 seconds gives 01d02:03:04; under one day the day part is
    // dropped, as in 02:03:04.
    if (left.Days() > 0)
        return fmt::format("{:02}d{:02}:{:02}:{:02}", left.Days(), left.Hours(), left.Minutes(),
                           left.Seconds());
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

void PopupNewbieEvent::Build(engine::ui::Builder& b) {
    NewbieEventCheckInItem::RegisterTemplate();
    QuestItem::RegisterTemplate();
    PopupFrame::Build(b, *this, 1400, 1000, &title, &CloseButton, &CloseBG, [&] {
        b.Text("Time", &timeRemainLb)
            .Size(600, 50)
            .Pos(0, 390)
            .FontSize(32)
            .Align(engine::ui::Center)
            .TextColor(0xC8D2E6FF)
            .RaycastTarget(false);
        const KEY_LOCALIZATION tabs[kTabs] = {KEY_LOCALIZATION::NewbieEventCheckinTab,
                                              KEY_LOCALIZATION::NewbieEventQuestTab,
                                              KEY_LOCALIZATION::NewbieEventTradeTab};
        // The centres fall at -340, 0 and 340, which leaves 40 between buttons 300 wide. The push
        // order fixes the index that RegisterEvent and ShowTab rely on.
        for (int t = 0; t < kTabs; ++t) {
            engine::Ref<engine::ui::Button> tab;
            PopupFrame::CaptionButton(b, fmt::format("Tab{}", t).c_str(), &tab, 300, 90, -340 + 340.0f * t,
                                      300, 0x34425EFF, static_cast<int>(tabs[t]));
            toggleGroup.push_back(tab);
        }
        b.Node("CheckIn").Stretch(0, 0, 0, 250);
        checkinPanel = CheckInRewardPanel::Build(b, NewbieEventCheckInItem::kTemplate);
        b.Node("Quests").Stretch(0, 0, 0, 250).AddTo<WeeklyQuestGroup>(&questPanel).Children([&] {
            QuestGroup::BuildList(b, *questPanel, QuestItem::kTemplate, QuestItem::kWidth + 40, 560, -20,
                                  true);
        });
        // Gets no content here; InitTrade hands this node to the hook that fills it.
        b.Node("Trade").Stretch(0, 0, 0, 250);
        tradePanel = &b.node();
    });
    if (title) title->SetText(Localization::Get(KEY_LOCALIZATION::NewbieEventTitle));
}

void PopupNewbieEvent::OnAppear(float) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    if (toggleGroup.size() > 1 && toggleGroup[1])
        toggleGroup[1]->gameObject()->SetActive(NewbieSet() != nullptr);
    InitCheckIn();
    TimePerSecond();
}

void PopupNewbieEvent::RegisterEvent() {
    PopupFrame::BindClose(*this, {CloseButton.get(), CloseBG.get()});
    void (PopupNewbieEvent::*handlers[kTabs])() = {
        &PopupNewbieEvent::InitCheckIn, &PopupNewbieEvent::InitQuest, &PopupNewbieEvent::InitTrade};
    for (std::size_t t = 0; t < toggleGroup.size() && t < kTabs; ++t)
        if (toggleGroup[t]) {
            // UnregisterEvent leaves the tab listeners in place, so clearing them first keeps a
            // second registration from running a handler twice per click.
            toggleGroup[t]->onClick.RemoveAllListeners();
            toggleGroup[t]->onClick.AddListener(this, handlers[t]);
        }
    if (auto* hub = EventGlobalManager::Instance())
        hub->UpdateTimePerSecond.AddListener(this, &PopupNewbieEvent::TimePerSecond);
}

void PopupNewbieEvent::UnregisterEvent() {
    PopupFrame::UnbindClose({CloseButton.get(), CloseBG.get()});
    if (auto* hub = EventGlobalManager::Peek())
        hub->UpdateTimePerSecond.RemoveListener(this, &PopupNewbieEvent::TimePerSecond);
}

void PopupNewbieEvent::Init() {
    InitCheckIn();
    TimePerSecond();
}

// Activates the panel at the given index and hides the others. The open tab's button stops being
// interactable, so a click can only lead to a different tab.
void PopupNewbieEvent::ShowTab(int tab) {
    engine::GameObject* panels[kTabs] = {checkinPanel ? checkinPanel->gameObject() : nullptr,
                                         questPanel ? questPanel->gameObject() : nullptr, tradePanel.get()};
    for (int t = 0; t < kTabs; ++t) {
        if (panels[t]) panels[t]->SetActive(t == tab);
        if (t < static_cast<int>(toggleGroup.size()) && toggleGroup[t])
            toggleGroup[t]->SetInteractable(t != tab);
    }
}

void PopupNewbieEvent::InitCheckIn() {
    ShowTab(0);
    UserProfile* u = Player();
    const int days = CheckInActions::NewbieEventDays();
    if (!u || !u->Other || !checkinPanel || days <= 0) return;
    // The casts keep the fraction that integer division would drop.
    const float x = static_cast<float>(u->Other->GetDayIndex()) / static_cast<float>(days);
    // Progress above a quarter is moved on by another quarter: day index 7 of 14 is 0.5 and is
    // passed as 0.75, while index 2 of 14 is about 0.14 and is passed unchanged.
    checkinPanel->Init(days, x > 0.25f ? x + 0.25f : x);
}

void PopupNewbieEvent::InitQuest() {
    // Tested before ShowTab, so without a quest set the current tab stays open.
    const QuestTemplate* set = NewbieSet();
    if (!set) return;
    ShowTab(1);
    if (questPanel) questPanel->Init(*set);
}

void PopupNewbieEvent::InitTrade() {
    ShowTab(2);
    if (!tradePanel) return;
    // The hook is optional: without it the tab still opens, and a warning is logged.
    if (ProgressionLinks::FillNewbieTrade)
        ProgressionLinks::FillNewbieTrade(*tradePanel);
    else
        engine::LogWarning("[PopupNewbieEvent] no shop list for the newbie trade in this build");
}

void PopupNewbieEvent::TimePerSecond() {
    UserProfile* u = Player();
    const ConfigManager* config = ConfigManager::Peek();
    const WeeklyQuestTemplate* cfg = config && config->QuestSystemCfg
                                         ? config->QuestSystemCfg->GetTemplate(QUEST_TEMPLATE::NewbieQuest)
                                         : nullptr;
    if (!u || !u->Other || !timeRemainLb) return;
    // Without the config the duration is zero weeks, so the end equals the registration time and
    // LeftText shows zero once that has passed. A duration of 2 puts the end 14 days after
    // registration.
    const int weeks = cfg ? cfg->Duration : 0;
    const engine::TimeSpan left = u->Other->RegisterTime.AddDays(weeks * 7.0) - GameClock::Now();
    timeRemainLb->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::RemainTimeFormat),
                                                       {LeftText(left)}));
}
