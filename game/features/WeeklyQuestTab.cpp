/*
 * Runs the tab of one weekly quest set, built from a registered template. Init stores the set,
 * wires the tap and draws the time, the selection and the marks. While the tab is enabled, the
 * global per-second event drives the countdown and the quest event redraws the marks. Taps and the
 * end of the set are reported through onSelect and onRotated, so the owner decides what follows.
 */
#include "game/features/WeeklyQuestTab.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/QuestSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"
#include "game/features/WeeklyQuestGroup.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/TimeUtils.h"

namespace {

QuestData* Quests() {
    UserProfile* u = UserProfile::Peek();
    // Null until the profile has loaded, so callers have to test the result.
    return u && u->Loaded ? u->QuestData.get() : nullptr;
}

}  // namespace

void WeeklyQuestTab::RegisterTemplate() {
    // Makes repeated calls harmless: the template is registered once.
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate(kTemplate, [](engine::ui::Builder& b) {
        auto* tab = b.node().AddComponent<WeeklyQuestTab>();
        b.Size(320, 130);
        b.Children([&] {
            b.Button("Toggle", &tab->toggle).Stretch().Color(0x34425EFF);
            b.Image("Selected", &tab->selectedMark).Stretch(-4).Color(0xF6B23680).RaycastTarget(false);
            b.Text("Title", &tab->title)
                .Size(300, 50)
                .Pos(0, 24)
                .FontSize(28)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false);
            b.Text("Remaining", &tab->remaining)
                .Size(300, 40)
                .Pos(0, -28)
                .FontSize(24)
                .Align(engine::ui::Center)
                .TextColor(0xC8D2E6FF)
                .RaycastTarget(false);
            b.Image("Done").Size(40, 40).Pos(130, 40).Color(0x7FD67FFF).RaycastTarget(false);
            // node() is the image just created, so this line must directly follow its call.
            tab->doneObj = &b.node();
            b.Image("Noti").Size(30, 30).Pos(-140, 50).Sprite("NOTIFY_Claimable").RaycastTarget(false);
            tab->claimableNoti = &b.node();
        });
    });
}

void WeeklyQuestTab::Init(const QuestTemplate& set, bool select) {
    data = set;
    if (toggle) {
        // Init can run again on the same tab; without the removal one tap would report several
        // times.
        toggle->onClick.RemoveAllListeners();
        toggle->onClick.AddListener(this, &WeeklyQuestTab::Tapped);
    }
    if (title) title->SetText(Localization::Get(std::string_view(EnumToString(set.CodeName))));
    // A set that has already ended hides an active tab and reports the rotation from within Init.
    RefreshTime();
    Select(select);
    ShowDone();
}

void WeeklyQuestTab::Tapped() {
    // A tap only reports; the highlight stays as it is until Select is called.
    if (onSelect) onSelect(*this);
}

void WeeklyQuestTab::Select(bool on) {
    selected = on;
    if (selectedMark) selectedMark->gameObject()->SetActive(on);
    // Deselecting only clears the mark. Selecting also plays the click and fills the group, and
    // this holds for a selection made by Init as well.
    if (!on) return;
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (group) group->Init(data);
}

void WeeklyQuestTab::RefreshTime() {
    // A hidden tab stops here, so the end of a set is handled once and not again on every tick.
    if (!gameObject()->activeSelf()) return;
    const engine::TimeSpan left = data.EndTime - GameClock::Now();
    if (left.TotalSeconds() > 0) {
        if (remaining) remaining->SetText(TimeUtils::ToShortTimeString(left));
        return;
    }
    // The tab hides before the rotation starts, so a RefreshTime called from inside it returns at
    // once. The quests are refreshed before onRotated, whose handler therefore runs after the
    // refresh.
    gameObject()->SetActive(false);
    if (QuestData* quests = Quests()) quests->RefreshWeeklyQuest();
    if (onRotated) onRotated();
}

void WeeklyQuestTab::ShowDone() {
    if (doneObj) doneObj->SetActive(CheckDoneAll());
    bool claimable = false;
    // A missing profile or config leaves the claimable dot off; one claimable quest of the set is
    // enough to show it.
    QuestData* quests = Quests();
    const WeeklyQuestTemplate* cfg = data.GetConfig();
    if (quests && cfg)
        for (QUEST code : cfg->ListQuest)
            if (Quest* q = quests->GetQuest(code); q && q->Claimable()) claimable = true;
    if (claimableNoti) claimableNoti->SetActive(claimable);
}

bool WeeklyQuestTab::CheckDoneAll() const {
    QuestData* quests = Quests();
    const WeeklyQuestTemplate* cfg = data.GetConfig();
    // Only the last quest of the list is looked at, so the list's order matters. An unloaded
    // profile, a missing config or an empty list counts as not done.
    if (!quests || !cfg || cfg->ListQuest.empty()) return false;
    const Quest* last = quests->GetQuest(cfg->ListQuest.back());
    return last && last->Finished();
}

void WeeklyQuestTab::OnEnable() {
    Listen(true);
}

void WeeklyQuestTab::OnDisable() {
    Listen(false);
}

void WeeklyQuestTab::Listen(bool on) {
    // Adding and removing must name the same object and methods, or a disabled tab would go on
    // being called. With no hub there is nothing to remove from.
    auto* hub = on ? EventGlobalManager::Instance() : EventGlobalManager::Peek();
    if (!hub) return;
    if (on) {
        hub->UpdateTimePerSecond.AddListener(this, &WeeklyQuestTab::RefreshTime);
        hub->OnUpdateQuest.AddListener(this, &WeeklyQuestTab::ShowDone);
    } else {
        hub->UpdateTimePerSecond.RemoveListener(this, &WeeklyQuestTab::RefreshTime);
        hub->OnUpdateQuest.RemoveListener(this, &WeeklyQuestTab::ShowDone);
    }
}
