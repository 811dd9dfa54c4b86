/*
 * Shows what a return would pay and how long the player must wait for the next one. OnAppear
 * gathers zone, config and buffs, lets ReturnReward work out the rewards and leaves them in the
 * static listRewardReturn, from which the confirm popup later pays. UpdateTime swaps the return
 * button for a countdown and listens to the hub's per-second event while time remains. The return
 * button opens the map choice; nothing is paid here.
 */
#include "game/modes/return/PopupReturn.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/CampaignConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/Utils.h"
#include "game/data/CampaignData.h"
#include "game/data/OtherData.h"
#include "game/data/UserProfile.h"
#include "game/features/ItemReward.h"
#include "game/features/MainScreenStyle.h"
#include "game/modes/production/BuffManager.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILocalize.h"

namespace {
using engine::ui::Align;
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;

// Reads a config table by progress index. An index past the end takes the last entry, so index 5
// in a table of three reads entry 2; an empty table gives 0.
float At(const std::vector<float>& v, int i) {
    if (v.empty()) return 0.0f;
    return v[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(v.size()) - 1))];
}

// percent is in whole percent. The product is formed in double, which keeps large bases more exact
// than float would, and the cast drops the fraction: factor 1, 25 percent and a base of 999 give
// 249.75, paid as 249.
std::int64_t Share(float rewardX, float percent, std::int64_t base) {
    return static_cast<std::int64_t>(rewardX * (percent * static_cast<double>(base)) / 100.0);
}
}  // namespace

// Shared with PopupConfirmSelectMap, so the amounts paid are the ones worked out when this popup
// appeared.
RewardList PopupReturn::listRewardReturn;

// Finds the last threshold that progress has passed, stopping at the first it hasn't, so the table
// must be in ascending order. With 0, 50 and 80, a progress of 60 gives 1, while exactly 50 still
// gives 0. An empty table, or progress below the first threshold, also gives 0.
int PopupReturn::ProgressIndex(const std::vector<float>& thresholds, float progressPercent) {
    int index = 0;
    for (int i = 0;
         i < static_cast<int>(thresholds.size()) && progressPercent > thresholds[static_cast<std::size_t>(i)];
         ++i)
        index = i;
    return index;
}

// Works from its arguments alone. The order of the list matters: gold goes in first, then the
// current zone's points, then those of the other zones, and OnAppear reads the entries by
// position. The current zone is paid from the main coefficient, the others from the sub
// coefficient, at the same percentage.
PopupReturn::Rewards PopupReturn::ReturnReward(const ZoneData& zone, ZONE current, int countReturnInDay,
                                               float increased, const CampaignConfig& campaign,
                                               const ReturnRewardData& data) {
    // From kFullRewardReturns on, a return pays a fifth: a reward of 1000 drops to 200. OnAppear
    // repeats this rule for its rewardX field, so change both together.
    const float rewardX = countReturnInDay < kFullRewardReturns ? 1.0f : 0.2f;
    const int stage = zone.CurrentStage();
    const std::int64_t g = data.GoldRewardCoefficient.Calculate(stage);
    const std::int64_t m = data.MainElementRewardCoefficient.Calculate(stage);
    const std::int64_t s = data.SubElementRewardCoefficient.Calculate(stage);
    // The current run's highest stage as a percentage of the zone's best: 30 of 40 gives 75. A
    // best stage of 0 counts as no progress, which avoids dividing by zero.
    const float progress = zone.MaxStage > 0 ? static_cast<float>(zone.CurrentMaxStage()) * 100.0f /
                                                   static_cast<float>(zone.MaxStage)
                                             : 0.0f;
    Rewards out;
    out.count = ProgressIndex(campaign.ReturnProgress, progress);
    // The buff is added in percentage points, not multiplied: a table value of 50 with a buff of
    // 10 pays 60 percent. Gold below gets the same increase.
    const float element = At(campaign.ElementPoint, out.count) + increased;
    out.list.Add("GOLD", Share(rewardX, At(campaign.GoldPercent, out.count) + increased, g));
    out.list.Add(std::string(EnumName(current)) + "_POINT", Share(rewardX, element, m));
    for (ZONE z : {ZONE::THUNDER, ZONE::WOOD, ZONE::FIRE, ZONE::WATER})
        if (z != current) out.list.Add(std::string(EnumName(z)) + "_POINT", Share(rewardX, element, s));
    return out;
}

PopupReturn* PopupReturn::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupReturn>(UI_PANEL::PopupReturn) : nullptr;
    if (popup) popup->OnAppear(0);
    return popup;
}

// With no zone set, the coefficient is evaluated at stage 0.
std::int64_t PopupReturn::CalculateReward(const ReturnRewardCoefficient& coefficient) const {
    return coefficient.Calculate(Zone ? Zone->CurrentStage() : 0);
}

void PopupReturn::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.25f;
    b.Button("Background", &btnClose2).Stretch().Color(0x000000B4);
    b.Image("Box").Size(1100, 760).Color(0x1B2438F5).Children([&] {
        b.Text("Title")
            .Size(900, 90)
            .Pos(0, 320)
            .FontSize(60)
            .Bold()
            .Align(Align::Center)
            .TextColor(S::kYellow)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(K::Return); });
        b.Button("Close", &btnClose).Size(90, 90).Pos(495, 325).Color(0xC0392BFF);
        PanelLayout::LabelOf(b, "X");
        b.Node("Commander", nullptr).Size(220, 320).Pos(-400, 40).Bind(&commander).Children([&] {
            b.Image("Figure").Stretch().Sprite("Commander").RaycastTarget(false);
        });
        S::Caption(b, "Stage", &txtStage, {600, 70}, Align::Center, {80, 220}, 46, Align::Center, 0xFFFFFFFF,
                   true);
        S::Caption(b, "RewardPercent", &txtRewardPercent, {600, 60}, Align::Center, {80, 150}, 40,
                   Align::Center, S::kCaptionColour);
        b.Node("Gold").Size(500, 90).Pos(80, 60).Children([&] {
            b.Image("Icon").Size(80, 80).Pos(-160, 0).Sprite("GOLD").RaycastTarget(false);
            S::Caption(b, "Quantity", &txtGold, {340, 90}, Align::Center, {60, 0}, 52, Align::Left,
                       S::kYellow, true);
        });
        for (int i = 0; i < 4; ++i) {
            // Two columns and two rows: i % 2 picks the column and i / 2 the row, so item 3 sits
            // at x 310, y -160.
            b.Node("Points" + std::to_string(i)).Size(400, 80).Pos(-110 + (i % 2) * 420, -60 - (i / 2) * 100);
            b.Children([&] { lsRewardItem.push_back(ItemReward::Build(b, "Reward", {380, 72})); });
        }
        b.Button("Return", &btnReturn).Size(420, 120).Pos(0, -300).Color(0x27AE60FF);
        S::LocalizedLabel(b, K::Return, 48);
        // Takes the same place as the return button; UpdateTime shows one and hides the other.
        S::Caption(b, "Countdown", &txtCountdown, {700, 80}, Align::Center, {0, -300}, 40, Align::Center,
                   S::kCaptionColour);
    });
}

void PopupReturn::OnAppear(float dismissTimer) {
    if (isInited) return;
    UIPanel::OnAppear(dismissTimer);
    if (commander) commander->SetActive(true);
    UserProfile* user = UserProfile::Instance();
    const ConfigManager* cfg = ConfigManager::Peek();
    Zone = user && user->Campaign ? user->Campaign->GetCurrentZone() : nullptr;
    const CampaignConfig* campaign = cfg ? cfg->CampaignCfg.get() : nullptr;
    const float inc = BuffManager::Peek() ? BuffManager::Peek()->ReturnRewardIncreased : 0.0f;
    // Cleared before the checks, so that a missing zone or config shows 0 gold and no items
    // instead of rewards from an earlier opening.
    PopupReturn::listRewardReturn.AllRewards().clear();
    if (Zone && campaign && user->Other) {
        if (cfg->ReturnRewardCfg) RewardData = *cfg->ReturnRewardCfg;
        const int today = user->Other->countReturnInDay;
        rewardX = today < kFullRewardReturns ? 1.0f : 0.2f;
        Rewards rewards = ReturnReward(*Zone, user->Campaign->CurrentZone, today, inc, *campaign, RewardData);
        count = rewards.count;
        PopupReturn::listRewardReturn = rewards.list;
        S::SetText(txtStage, S::Fill(K::Stage, Utils::ToFormatString(Zone->CurrentMaxStage())));
        S::SetText(txtRewardPercent,
                   S::Fill(K::Rewards2, S::Plain(At(campaign->RewardPercent, count) + inc) + "%"));
    }
    const auto& list = PopupReturn::listRewardReturn.AllRewards();
    S::SetText(txtGold, list.empty() ? "0" : Utils::ToFormatString(list[0].Quantity));
    // Entry 0 is the gold shown above, so slot i takes entry i + 1. Adding 1 to i, not taking 1
    // from size(), keeps the unsigned comparison right for an empty list. Slots without an entry
    // are hidden.
    for (std::size_t i = 0; i < lsRewardItem.size(); ++i) {
        ItemReward* item = lsRewardItem[i].get();
        if (!item) continue;
        item->gameObject()->SetActive(i + 1 < list.size());
        if (i + 1 < list.size()) item->Init(list[i + 1]);
    }
    // Called once directly, so the button or countdown is right from the start and, if time
    // remains, the per-second updates begin.
    UpdateTime();
    if (TutorialHelper::ShowingTut() == Tutorial::FirstReturn && TutorialHelper::ShowingStep() == 4)
        PopupTutorial::NextStep();
}

void PopupReturn::OnDisappear() {
    UIPanel::OnDisappear();
    if (commander) commander->SetActive(false);
}

void PopupReturn::RegisterEvent() {
    for (engine::ui::Button* button : {btnClose.get(), btnClose2.get()})
        if (button) button->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (btnReturn) btnReturn->onClick.AddListener(this, &PopupReturn::OnClickReturn);
}

void PopupReturn::UnregisterEvent() {
    for (engine::ui::Button* button : {btnClose.get(), btnClose2.get(), btnReturn.get()})
        if (button) button->onClick.RemoveAllListeners();
    // The panel may close in mid-countdown, and the hub would then go on calling UpdateTime on it.
    if (countingDown_) {
        countingDown_ = false;
        if (auto* hub = EventGlobalManager::Peek())
            hub->UpdateTimePerSecond.RemoveListener(this, &PopupReturn::UpdateTime);
    }
}

// Runs once on appearing and then on each hub tick while waiting. countingDown_ notes that the
// listener is registered, so repeated ticks don't add it again, and the tick that finds the wait
// over removes it.
void PopupReturn::UpdateTime() {
    UserProfile* user = UserProfile::Instance();
    const engine::DateTime last = user && user->Other ? user->Other->LastReturnTime : engine::DateTime();
    // The time still to wait, zero or negative once the cooldown is over: with a cooldown of 600 s
    // and a return 100 s ago, 500 s are left.
    tp = last.AddSeconds(kCooldownSeconds) - engine::Clock::Current()->Now();
    const bool ready = tp.TotalSeconds() <= 0;
    if (btnReturn) btnReturn->gameObject()->SetActive(ready);
    if (txtCountdown) txtCountdown->gameObject()->SetActive(!ready);
    auto* hub = EventGlobalManager::Instance();
    if (ready) {
        if (countingDown_ && hub) hub->UpdateTimePerSecond.RemoveListener(this, &PopupReturn::UpdateTime);
        countingDown_ = false;
        return;
    }
    // Rounded up, so the text doesn't reach 00:00 while the button is still hidden: 0.3 s left
    // shows 00:01. Minutes aren't split into hours, so 3725 s would read 62:05.
    const long long left = static_cast<long long>(std::ceil(tp.TotalSeconds()));
    S::SetText(txtCountdown, S::Fill(K::ReturnNext, fmt::format("{:02}:{:02}", left / 60, left % 60)));
    if (!countingDown_ && hub) {
        countingDown_ = true;
        hub->UpdateTimePerSecond.AddListener(this, &PopupReturn::UpdateTime);
    }
}

void PopupReturn::OnClickReturn() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // This popup stays open beneath the map choice; a confirmed return dismisses both.
    if (GUIManager* gui = GUIManager::Instance())
        if (UIPanel* choice = gui->NewPanel(UI_PANEL::PopupSelectMap)) choice->OnAppear(0);
}
