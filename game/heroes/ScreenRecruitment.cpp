/*
 * Runs the recruitment panel: three hero slots, the count of free refreshes with its countdown,
 * and one refresh button that is either free or paid by an ad. Init redraws everything from Data
 * and is called on opening, on a new day and after a refresh. UpdateTime runs on each second's
 * event and touches only the refresh row. Both refresh handlers leave the change of the profile to
 * RecruitmentActions and then redraw, so the screen itself keeps no counters.
 */
#include "game/heroes/ScreenRecruitment.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/RecruitmentSystem.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/StringExtensions.h"
#include "game/data/RecruitmentActions.h"
#include "game/data/RecruitmentData.h"
#include "game/data/UserProfile.h"
#include "game/heroes/RecruitmentHeroItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/TimeUtils.h"
#include "game/ui/UILocalize.h"

namespace {

constexpr int kSlots = 3;

// Null while no ConfigManager exists, so callers test the result before reading limits. The
// pointer is borrowed from the manager.
const RecruitmentSystem* Config() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->RecruitmentSystem.get() : nullptr;
}

}  // namespace

ScreenRecruitment* ScreenRecruitment::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenRecruitment>(UI_PANEL::RecruitmentScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

void ScreenRecruitment::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    b.Image("Background").Stretch().Color(0x16203AFF);
    b.Node("Top").Size(1920, 120).Anchor(engine::ui::Top).Children([&] {
        b.Button("Close", &btnClose)
            .Size(100, 100)
            .Anchor(engine::ui::Left)
            .Pos(60, 0)
            .Color(0xC0392BFF)
            .Label("X")
            .FontSize(50);
        b.Text("Title")
            .Size(600, 100)
            .Anchor(engine::ui::Top)
            .Pos(0, -10)
            .FontSize(56)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFD966FF)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::RecruitmentTitle); });
    });
    // Width of three slots of 520 with two gaps of 40, 1640 in all, which the row spacing of 40
    // has to match.
    b.Node("Slots").Size(kSlots * 520 + (kSlots - 1) * 40, 800).Pos(0, -10).Row(40).Children([&] {
        // Cells are appended in slot order, because Init later passes each one its index in
        // listItem as the slot number.
        for (int i = 0; i < kSlots; ++i) listItem.emplace_back(RecruitmentHeroItem::Make(b, i));
    });
    b.Node("Refresh").Size(1700, 110).Pos(0, -475).Children([&] {
        b.Text("Remain", &recruitRemainLb)
            .Size(200, 70)
            .Pos(-450, 0)
            .FontSize(40)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFFFFFFF)
            .RaycastTarget(false);
        b.Text("Time", &timeRefreshRemainLb)
            .Size(300, 70)
            .Pos(-200, 0)
            .FontSize(34)
            .Align(engine::ui::Center)
            .TextColor(0xC8D2E6FF)
            .RaycastTarget(false);
        // Shares its size and position with the ad button below; Init and UpdateTime activate just
        // one of the two.
        b.Button("FreeRefresh", &btnFreeRefresh).Size(360, 100).Pos(300, 0).Color(0x2E9E4FFF).Children([&] {
            b.Text("Label")
                .Stretch(6)
                .FontSize(34)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::Refresh); });
        });
        // The button's whole object is kept, so that switching it off hides the label along with
        // the button.
        freeRefreshObj = btnFreeRefresh->gameObject();
        b.Button("AdsRefresh", &btnAdsRefresh).Size(360, 100).Pos(300, 0).Color(0x7A4FC7FF).Children([&] {
            b.Text("Label", &adsRemain)
                .Stretch(6)
                .FontSize(30)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false);
        });
        adsRefreshObj = btnAdsRefresh->gameObject();
    });
}

void ScreenRecruitment::OnAppear(float) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    // Data has to be set before Init, which draws nothing without it. A pointer set beforehand is
    // kept; otherwise it is borrowed from the profile, which owns it.
    if (!Data)
        if (UserProfile* user = UserProfile::Peek()) Data = user->RecruitmentData.get();
    Init();
}

void ScreenRecruitment::RegisterEvent() {
    if (btnClose) {
        btnClose->onClick.RemoveAllListeners();
        btnClose->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    }
    if (btnFreeRefresh) {
        btnFreeRefresh->onClick.RemoveAllListeners();
        btnFreeRefresh->onClick.AddListener(this, &ScreenRecruitment::FreeRefresh);
    }
    if (btnAdsRefresh) {
        btnAdsRefresh->onClick.RemoveAllListeners();
        btnAdsRefresh->onClick.AddListener(this, &ScreenRecruitment::AdsRefresh);
    }
    for (auto& cell : listItem) {
        if (!cell) continue;
        // The slot buttons call the cell itself, not the screen, so each cell handles its own
        // recruit or purchase.
        RecruitmentHeroItem* c = cell.get();
        if (c->buttonRecruit) {
            c->buttonRecruit->onClick.RemoveAllListeners();
            c->buttonRecruit->onClick.AddListener(c, &RecruitmentHeroItem::Recruit);
        }
        if (c->buttonBuy) {
            c->buttonBuy->onClick.RemoveAllListeners();
            c->buttonBuy->onClick.AddListener(c, &RecruitmentHeroItem::Buy);
        }
    }
    // The per-second event drives the countdown and the regeneration; a new day redraws the whole
    // screen, including the ads left.
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->UpdateTimePerSecond.AddListener(this, &ScreenRecruitment::UpdateTime);
        hub->OnResetNewDay.AddListener(this, &ScreenRecruitment::Init);
    }
}

void ScreenRecruitment::UnregisterEvent() {
    for (engine::ui::Button* button : {btnClose.get(), btnFreeRefresh.get(), btnAdsRefresh.get()})
        if (button) button->onClick.RemoveAllListeners();
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->UpdateTimePerSecond.RemoveListener(this, &ScreenRecruitment::UpdateTime);
        hub->OnResetNewDay.RemoveListener(this, &ScreenRecruitment::Init);
    }
}

// Full redraw from Data and the config; without either of them the screen stays as it was.
void ScreenRecruitment::Init() {
    const RecruitmentSystem* cfg = Config();
    if (!Data || !cfg) return;
    if (recruitRemainLb)
        recruitRemainLb->SetText(StringExtensions::FillFormat(
            "{0}/{1}", {std::to_string(Data->CurrentRefreshCount), std::to_string(cfg->MaxRefreshCount)}));
    // Comes before the count is tested, because UpdateTime can regenerate refreshes and the button
    // choice must use the new count. It rewrites the count label itself in that case.
    UpdateTime();
    const bool none = Data->CurrentRefreshCount <= 0;
    if (freeRefreshObj) freeRefreshObj->SetActive(!none);
    if (adsRefreshObj) adsRefreshObj->SetActive(none);
    // Shows the ads still left, not those watched: with a maximum of 5 and 2 watched, the caption
    // ends in "(3/5)".
    if (none && adsRemain)
        adsRemain->SetText(
            Localization::Get(KEY_LOCALIZATION::Refresh) +
            StringExtensions::FillFormat("({0}/{1})", {std::to_string(cfg->MaxAdsPerDay - Data->AdsWatched),
                                                       std::to_string(cfg->MaxAdsPerDay)}));
    for (std::size_t i = 0; i < listItem.size(); ++i)
        if (listItem[i]) listItem[i]->Init(static_cast<int>(i));
}

// Writes the countdown, then lets RecruitmentActions add refreshes that have come due. The slots
// are left alone, since regeneration changes only the count and the button.
void ScreenRecruitment::UpdateTime() {
    UserProfile* user = UserProfile::Peek();
    if (!Data || !user) return;
    const engine::DateTime now = GameClock::Now();
    if (timeRefreshRemainLb)
        timeRefreshRemainLb->SetText(
            Data->NextRefresh <= now ? "" : TimeUtils::ToShortTimeString(Data->NextRefresh - now));
    // A true result means the count has changed, so the label and the choice of button are redrawn
    // only then, not every second.
    if (RecruitmentActions::Regenerate(*user, now) && recruitRemainLb) {
        if (const RecruitmentSystem* cfg = Config())
            recruitRemainLb->SetText(StringExtensions::FillFormat(
                "{0}/{1}",
                {std::to_string(Data->CurrentRefreshCount), std::to_string(cfg->MaxRefreshCount)}));
        const bool none = Data->CurrentRefreshCount <= 0;
        if (freeRefreshObj) freeRefreshObj->SetActive(!none);
        if (adsRefreshObj) adsRefreshObj->SetActive(none);
    }
}

void ScreenRecruitment::FreeRefresh() {
    UserProfile* user = UserProfile::Peek();
    if (!user || !Data) return;
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // Falls through to the ad path when no free refresh is left. AdsRefresh hands back here while
    // CurrentRefreshCount is above 0, so NoneLeft must go with a count of 0 or less, or the two
    // would call each other without end.
    if (RecruitmentActions::FreeRefresh(*user, GameClock::Now()) == RecruitmentActions::Result::NoneLeft) {
        AdsRefresh();
        return;
    }
    Init();
    LocalNotification::RefreshBadge(ShortcutType::Recruitment);
}

void ScreenRecruitment::AdsRefresh() {
    UserProfile* user = UserProfile::Peek();
    if (!user || !Data) return;
    // A refresh may have regenerated since the ad button was drawn; the free one is then used and
    // no ad is shown.
    if (Data->CurrentRefreshCount > 0) {
        FreeRefresh();
        return;
    }
    // The daily limit is checked before the ad starts, so the player doesn't watch one that can't
    // be rewarded.
    if (!RecruitmentActions::CanAdRefresh(*user)) {
        PopupWarning::Show(Localization::Get(std::string_view("RecruitmentMaxAds")), 2.0f);
        return;
    }
    // The callback may run after the screen is gone, so it holds a Ref and tests it instead of
    // using a bare this.
    engine::Ref<ScreenRecruitment> self(this);
    Context::ShowVideoAds(kAdsReason, [self] {
        if (self) self->OnAdsWatched();
    });
}

// Reached only from the ad callback. The refresh is applied here and not when the ad starts, and
// any result other than Done leaves the screen unchanged.
void ScreenRecruitment::OnAdsWatched() {
    UserProfile* user = UserProfile::Peek();
    if (!user || RecruitmentActions::AdRefresh(*user) != RecruitmentActions::Result::Done) return;
    Init();
    LocalNotification::RefreshBadge(ShortcutType::Recruitment);
}
