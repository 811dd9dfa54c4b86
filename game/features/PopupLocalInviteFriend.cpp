/*
 * Runs the invite popup: reward tiers by number of shares, a progress bar, and a share button that
 * gives way to a countdown between shares. Init draws everything, while InitTime draws just the
 * time-dependent parts and also runs on the hub's per-second event. A click goes through Invite to
 * the device's share service, whose callback reaches SetInvited; if the share is accepted there,
 * Init redraws the popup.
 */
#include "game/features/PopupLocalInviteFriend.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/SubsystemConfig.h"
#include "game/config/enums/ShortcutType.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/data/LiveClaimActions.h"
#include "game/data/OtherData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/features/LocalInviteItem.h"
#include "game/features/PopupFrame.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/TimeUtils.h"
#include "game/ui/UILabel.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UIProgressBar.h"

namespace {
// Upper bound on the tier items Build makes; a shorter LocalInviteRequire gives fewer.
constexpr int kMaxTiers = 6;

const SubsystemConfig* Subsystem() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->SubsystemCfg.get() : nullptr;
}
}  // namespace

PopupLocalInviteFriend* PopupLocalInviteFriend::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupLocalInviteFriend>(UI_PANEL::PopupLocalInviteFriend) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

float PopupLocalInviteFriend::Progress(int reached, int tiers, bool anyReached) {
    // One tier has no steps between tiers: full once reached.
    if (tiers <= 1) return anyReached ? 1.0f : 0.0f;
    // With 5 tiers, index 2 gives 2 / 4 = 0.5 and index 4 gives 1. Index 0 gives 0, the same as no
    // tier reached, so anyReached matters just for a single tier. The check above also keeps the
    // divisor from being 0.
    return static_cast<float>(reached) / static_cast<float>(tiers - 1);
}

void PopupLocalInviteFriend::Build(engine::ui::Builder& b) {
    LocalInviteItem::RegisterTemplate();
    engine::Ref<engine::ui::Text> title;
    PopupFrame::Build(b, *this, 1500, 760, &title, &CloseButton, &CloseBG, [&] {
        b.Text("EventRemain")
            .Size(600, 50)
            .Pos(0, 250)
            .FontSize(30)
            .Align(engine::ui::Center)
            .TextColor(0xC8D2E6FF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&eventRemainLb);
        // Receives the fill image while the children are built, so the bar can be given it only
        // after that call.
        engine::ui::Image* fill = nullptr;
        b.Image("Progress")
            .Size(1200, 24)
            .Pos(0, 200)
            .Color(0x111827FF)
            .RaycastTarget(false)
            .AddTo<UIProgressBar>(&progressBar);
        b.Children(
            [&] { b.Image("Fill", &fill).Stretch().Color(0x27AE60FF).Fill(0.0f).RaycastTarget(false); });
        progressBar->FG = fill;
        const SubsystemConfig* sub = Subsystem();
        const int tiers = sub ? std::min(static_cast<int>(sub->LocalInviteRequire.size()), kMaxTiers) : 0;
        b.Node("Tiers").Size(1440, LocalInviteItem::kHeight).Pos(0, -20).Row(20);
        b.Children([&] {
            for (int i = 0; i < tiers; ++i) {
                engine::GameObject* made = nullptr;
                b.Instance(LocalInviteItem::kTemplate, &made);
                // The order of listItem is the tier order, since Init passes each item its
                // position as the tier index.
                if (auto* item = made ? made->GetComponent<LocalInviteItem>() : nullptr)
                    listItem.emplace_back(item);
            }
        });
        PopupFrame::CaptionButton(b, "Invite", &btnInvite, 420, 110, 0, -300, 0x3F6FD8FF,
                                  static_cast<int>(KEY_LOCALIZATION::ShareLb));
        // Has the same place and size as the invite button. InitTime never shows both, and shows
        // neither once the last tier is reached and no wait is running.
        engine::GameObject* wait = nullptr;
        b.Image("Wait")
            .Size(420, 110)
            .Pos(0, -300)
            .Color(0x5A5F6BFF)
            .RaycastTarget(false)
            .Bind(&wait)
            .Children([&] {
                b.Text("Time")
                    .Stretch()
                    .FontSize(40)
                    .Bold()
                    .Align(engine::ui::Center)
                    .RaycastTarget(false)
                    .AddTo<UILabel>(&waitTimeLb);
            });
        waitObj = wait;
    });
    if (title) title->gameObject()->AddComponent<UILocalize>()->SetKey(std::string("InviteFriendTitle"));
}

void PopupLocalInviteFriend::OnAppear(float) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    Init();
}

void PopupLocalInviteFriend::Init() {
    InitTime();
    const SubsystemConfig* sub = Subsystem();
    const UserProfile* profile = UserProfile::Peek();
    if (!sub || !profile || !profile->Other) return;
    // The items take just their index, so a redraw after a share is the same call as the first
    // drawing.
    for (std::size_t i = 0; i < listItem.size(); ++i)
        if (listItem[i]) listItem[i]->Init(static_cast<int>(i));
    const auto& require = sub->LocalInviteRequire;
    int reached = 0;
    bool any = false;
    // There is no early exit, so the last tier met wins, which suits a list in rising order. With
    // requirements 1, 3, 5, 10 and 5 shares, reached ends at 2 and the bar at 2 / 3.
    for (std::size_t i = 0; i < require.size(); ++i)
        if (profile->Other->LocalInvited >= require[i]) {
            reached = static_cast<int>(i);
            any = true;
        }
    if (progressBar) progressBar->SetValue(Progress(reached, static_cast<int>(require.size()), any));
}

void PopupLocalInviteFriend::InitTime() {
    const SubsystemConfig* sub = Subsystem();
    const UserProfile* profile = UserProfile::Peek();
    if (!sub || !profile || !profile->Other) return;
    const OtherData& other = *profile->Other;
    const engine::DateTime now = GameClock::Now();
    // The event's end counts from registration: with a limit of 7 days, a player registered 5 days
    // ago sees 2 days left.
    if (eventRemainLb)
        eventRemainLb->SetText(
            TimeUtils::ToShortTimeString(other.RegisterTime.AddDays(sub->LocalInviteLimitDay) - now));
    // The exact moment still counts as waiting: if the next share is due at 12:00:00, the button
    // returns on the first update after that time.
    const bool waiting = !(other.NextLocalInvite < now);
    // The empty check must stay ahead of back(), which needs an element. Reaching the last
    // requirement hides the button even when no wait is running.
    if (btnInvite)
        btnInvite->gameObject()->SetActive(!waiting && !sub->LocalInviteRequire.empty() &&
                                           other.LocalInvited < sub->LocalInviteRequire.back());
    if (waitObj) waitObj->SetActive(waiting);
    if (waiting && waitTimeLb) waitTimeLb->SetText(TimeUtils::ToShortTimeString(other.NextLocalInvite - now));
}

void PopupLocalInviteFriend::Invite() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // Invite is public, so a call made while the button is hidden is turned away here, before the
    // share sheet can open.
    if (!btnInvite || !btnInvite->gameObject()->activeSelf()) return;
    if (!UserDataLinks::DeviceShare) {
        engine::LogWarning("[Invite] no share service in this build");
        return;
    }
    // The share sheet may finish after the popup is gone; the Ref then tests false and the
    // callback does nothing.
    engine::Ref<PopupLocalInviteFriend> self(this);
    UserDataLinks::DeviceShare([self] {
        if (self) self->SetInvited();
    });
}

void PopupLocalInviteFriend::SetInvited() {
    UserProfile* profile = UserProfile::Peek();
    // The order matters: Invited changes the profile, so it is called only on a loaded one. A
    // refused share leaves the popup and the badge as they were.
    if (!profile || !profile->Loaded || !Applied(LiveClaimActions::Invited(*profile, GameClock::Now())))
        return;
    // Through InitTime this also swaps the button for the wait at once, not at the next second.
    Init();
    LocalNotification::RefreshBadge(ShortcutType::LocalInvite);
}

void PopupLocalInviteFriend::RegisterEvent() {
    for (engine::ui::Button* button : {CloseButton.get(), CloseBG.get()})
        if (button) button->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    // Nothing is cleared first, so each call must be paired with UnregisterEvent, or one click
    // would invite twice.
    if (btnInvite) btnInvite->onClick.AddListener(this, &PopupLocalInviteFriend::Invite);
    if (auto* hub = EventGlobalManager::Instance())
        hub->UpdateTimePerSecond.AddListener(this, &PopupLocalInviteFriend::InitTime);
}

void PopupLocalInviteFriend::UnregisterEvent() {
    for (engine::ui::Button* button : {CloseButton.get(), CloseBG.get(), btnInvite.get()})
        if (button) button->onClick.RemoveAllListeners();
    // Without this the hub would go on calling InitTime each second after the popup has been
    // unregistered.
    if (auto* hub = EventGlobalManager::Instance())
        hub->UpdateTimePerSecond.RemoveListener(this, &PopupLocalInviteFriend::InitTime);
}
