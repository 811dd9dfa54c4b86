/*
 * Drives the element fight mode from zone choice to payout through three views, of which ShowView
 * leaves one active. The chosen zone and stage live in Context, so the row callbacks, the
 * challenge and the win all read the same selection. Rules and payments are left to
 * ElementActions; this code turns its outcomes into warnings, popups and redraws. Battle start and
 * end arrive as global events, and a timeout or a quit raises the same end event that the screen
 * itself listens to. The flag fightOpen_ ties these together: it is set by an accepted challenge
 * and cleared by the first end.
 */
#include "game/modes/element/ScreenElement.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "game/battle/HeroParameterManager.h"
#include "game/config/ConfigManager.h"
#include "game/config/ElementModeConfig.h"
#include "game/config/TeamTactic.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/StringExtensions.h"
#include "game/data/ElementActions.h"
#include "game/data/ElementTeamData.h"
#include "game/data/PushNotificationType.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupShowReward.h"
#include "game/features/ProgressionLinks.h"
#include "game/heroes/FormationGroup.h"
#include "game/heroes/HeroFilter.h"
#include "game/heroes/PopupTeamTactic.h"
#include "game/modes/element/ElementItemSelectStage.h"
#include "game/modes/element/ElementItemSelectZone.h"
#include "game/modes/element/PopupElementLose.h"
#include "game/modes/element/PopupElementRefreshX2Reward.h"
#include "game/modes/element/PopupElementWin.h"
#include "game/modes/field/ModeQuit.h"
#include "game/modes/production/BuffManager.h"
#include "game/modes/training/TrainingLinks.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/ShowTooltipItem.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {
// Listener ids: each is paired with the screen's pointer when subscribing, and the same pair must
// be given again to unsubscribe.
enum : std::uintptr_t { kSecond = 1, kTactic, kStart, kEnd, kReload };

void Sound(TYPE_SOUND s) {
    AudioAssistant::Shot(s);
}

// Null while there is no profile or it holds no element data; callers check for this and mostly
// fall back to zero tries and zero unlocked stages.
ElementTeamData* Team() {
    UserProfile* p = UserProfile::Peek();
    return p ? p->ElementMode.get() : nullptr;
}

const ElementModeConfig* Stages() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->configElement.get() : nullptr;
}

// Sets no position: the caller places the button afterwards through the same builder.
engine::ui::Button* TextButton(engine::ui::Builder& b, const std::string& name,
                               engine::Ref<engine::ui::Button>* out, float w, float h, std::uint32_t color,
                               const std::string& caption) {
    b.Button(name, out).Size(w, h).Color(color);
    b.Label(caption).FontSize(36).Bold();
    return out->get();
}

UILabel* Label(engine::ui::Builder& b, const char* name, float w, float h, float x, float y, int size,
               std::uint32_t color, engine::Ref<UILabel>* out) {
    b.Text(name)
        .Size(w, h)
        .Pos(x, y)
        .FontSize(size)
        .Bold()
        .Align(engine::ui::Center)
        .TextColor(color)
        .RaycastTarget(false)
        .AddTo<UILabel>(out);
    return out->get();
}

// Only the atlas is fixed here. The sprite inside it is picked later by element or zone name, once
// a selection is known.
UISprite* Icon(engine::ui::Builder& b, const char* name, float size, float x, float y,
               engine::Ref<UISprite>* out) {
    b.Image(name).Size(size, size).Pos(x, y).RaycastTarget(false).AddTo<UISprite>(out);
    if (*out) (*out)->Atlas = "elements";
    return out->get();
}
}  // namespace

// A panel that is already open passes through OnAppear unchanged, because that method returns
// early when IsOpen is true.
ScreenElement* ScreenElement::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenElement>(UI_PANEL::ElementScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

void ScreenElement::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    using engine::ui::Align;
    // The row binder looks these names up by zone, so they must be filled before the list draws
    // its first row.
    for (ZONE zone : ElementTeamData::Zones())
        listSprBgItemStage[zone] = fmt::format("Bg_{}_1", EnumName(zone));

    // The zone view: the four zones, those of today open.
    b.Node("UISelectZone").Stretch().Bind(&UISelectZone).Children([&] {
        b.Image("Dim").Stretch().Color(0x0B0F1AE0).RaycastTarget(false);
        b.Text("Title")
            .Size(900, 100)
            .Anchor(Align::Top)
            .Pos(0, -40)
            .FontSize(60)
            .Bold()
            .Align(Align::Center)
            .RaycastTarget(false)
            .Label(Localization::Get(KEY_LOCALIZATION::ElementMode));
        b.Node("Zones").Size(1840, 600).Pos(0, -30).Children([&] {
            // Centres step by 460 from -690, giving -690, -230, 230 and 690 for four zones, which
            // is symmetric about the middle of the 1840 wide node.
            float x = -690.0f;
            for (ZONE zone : ElementTeamData::Zones()) {
                listBtnSelectZone[zone] = ElementItemSelectZone::Make(b, zone);
                b.Pos(x, 0);
                x += 460.0f;
            }
        });
        b.Button("Close", &btnBackSelectZone)
            .Size(100, 100)
            .Anchor(Align::TopLeft)
            .Pos(70, -60)
            .Color(0xC0392BFF);
        b.Label("X").FontSize(50).Bold();
    });

    // The stage view: the zone's team, tries and stages.
    b.Node("UISelectStage").Stretch().Bind(&UISelectStage).Children([&] {
        b.Image("Dim").Stretch().Color(0x0B0F1AC8).RaycastTarget(false);
        b.Image("Info").Size(720, 900).Pos(-560, -40).Color(0x141B2BF0).Children([&] {
            b.Text("ZoneTitle")
                .Size(600, 80)
                .Anchor(Align::Top)
                .Pos(-20, -20)
                .FontSize(48)
                .Bold()
                .Align(Align::Center)
                .RaycastTarget(false)
                .AddTo<UILabel>(&zoneTitle);
            engine::Ref<engine::ui::Button> help;
            b.Button("Help", &help).Size(64, 64).Anchor(Align::TopRight).Pos(-30, -30).Color(0x3A6FD8FF);
            b.Label("?").FontSize(40).Bold();
            zoneTooltip = b.node().AddComponent<ShowTooltipItem>();
            zoneTooltip->Type = TooltipType::HelpInfo;
            zoneTooltip->Interaction = help;
            Icon(b, "Element1", 90, -60, 300, &uiElement1);
            Icon(b, "Element2", 90, 60, 300, &uiElement2);
            b.Button("Tactic", &btnTactic).Size(100, 100).Pos(-270, 300).Color(0x2B3346FF).Children([&] {
                b.Image("Icon").Stretch(8).RaycastTarget(false).AddTo<UISprite>(&teamTacticIcon);
                teamTacticIcon->Atlas = "elements";
                b.Text("Off")
                    .Stretch()
                    .Label("-")
                    .FontSize(50)
                    .Align(Align::Center)
                    .RaycastTarget(false)
                    .Bind(&teamTacticOff);
            });
            // The team editor is built at its own size and then drawn at 55 percent to fit the
            // info panel, so offsets set inside it are in unscaled units.
            formationGroup = FormationGroup::Make(b, "Formation", 1100, kTeamSlots, kTeamListHeight);
            b.Scale(0.55f).Pos(40, 60);
            // The hero list opens below the slots, clear of the save button.
            if (formationGroup->groupListHero)
                engine::ui::RectTransform::Of(formationGroup->groupListHero->transform())
                    ->SetAnchoredPosition({0.0f, -kTeamListHeight - 10.0f});
            Label(b, "Tries", 300, 70, -150, -300, 44, 0xFFFFFFFF, &txtTriesCount);
            Label(b, "TriesTime", 300, 50, -150, -360, 32, 0x8FC1FFFF, &txtTriesTime);
            TextButton(b, "BuyTries", &btnBuyTries, 110, 90, 0x27AE60FF, "+");
            b.Pos(60, -300);
            TextButton(b, "Refresh", &btnRefresh, 200, 90, 0x8E44ADFF,
                       Localization::Get(KEY_LOCALIZATION::ElementRefresh));
            b.Pos(230, -300);
        });
        // The first callback builds an empty row and the second fills it for an index. Rows are
        // recycled, so the second must set everything that differs between stages.
        b.List("Stages", ElementItemSelectStage::kRowHeight, &lsStageScroller)
            .Size(1080, 900)
            .Pos(360, -40)
            .Rows([](engine::ui::Builder& row) { ElementItemSelectStage::Make(row); },
                  [this](int index, engine::GameObject& row) {
                      const ElementModeConfig* stages = Stages();
                      const ElementTeamData* team = Team();
                      auto* item = row.GetComponent<ElementItemSelectStage>();
                      const ElementData* data = stages ? stages->GetStage(index) : nullptr;
                      // An index without stage data, or a missing config, leaves the row
                      // untouched.
                      if (!item || !data) return;
                      const ZONE zone = Context::selectedElementZone;
                      // Unlocked doubles as the index of the current stage. With a value of 3,
                      // rows 0 to 2 are beaten, row 3 can be challenged and rows from 4 on are
                      // locked. Without team data it is 0, so the first row is current.
                      const int unlocked = team ? ElementActions::Unlocked(*team, zone) : 0;
                      // The row buttons can outlive the screen, so they hold a Ref and test it
                      // before calling back.
                      engine::Ref<ScreenElement> self(this);
                      item->Init(
                          *data, zone, listSprBgItemStage[zone], index == unlocked, index > unlocked,
                          team && ElementActions::IsDouble(*team, zone, index),
                          [self](int x) {
                              if (self) self->OnClickChallenge(x);
                          },
                          [self](int x) {
                              if (self) self->OnClickCompleteNow(x);
                          });
                  });
        b.Button("Back", &btnBackSelectStage)
            .Size(200, 90)
            .Anchor(Align::TopLeft)
            .Pos(130, -50)
            .Color(0x566178FF);
        b.Label(Localization::Get(KEY_LOCALIZATION::Back)).FontSize(36).Bold();
    });

    // The fight HUD: the zone, the clock and its bar.
    b.Node("UIHealth").Stretch().Bind(&UIHealth).Children([&] {
        Icon(b, "Zone", 90, -330, 0, &uiElement);
        // Icon takes no anchor, so the zone icon is anchored to the top and placed again here.
        b.Anchor(Align::Top).Pos(-330, -80);
        b.Image("TimeBar")
            .Size(460, 36)
            .Anchor(Align::Top)
            .Pos(0, -130)
            .Color(0x1B2233FF)
            .RaycastTarget(false)
            .Children([&] {
                b.Image("Fill", &imgTimeProgess).Stretch().Color(0xFFB03AFF).Fill(1.0f).RaycastTarget(false);
            });
        b.Text("Time")
            .Size(360, 80)
            .Anchor(Align::Top)
            .Pos(0, -50)
            .FontSize(60)
            .Bold()
            .Align(Align::Center)
            .RaycastTarget(false)
            .AddTo<UILabel>(&txtTime);
        b.Button("Back", &btnBackBattle).Size(200, 90).Anchor(Align::TopLeft).Pos(130, -50).Color(0x566178FF);
        b.Label(Localization::Get(KEY_LOCALIZATION::Back)).FontSize(36).Bold();
    });
}

// The early return keeps a second call from resetting the views, which would throw an open stage
// list or fight back to the zone view. The timer argument is ignored and the base always receives
// zero.
void ScreenElement::OnAppear(float) {
    if (IsOpen()) return;
    UIPanel::OnAppear(0.0f);
    Context::modePlay = MODE_PLAY::ELEMENT_MODE;
    LoadUI();
}

// Closing the screen means leaving the mode: the base closes the panel first, then the return to
// the main scene starts. The zone view's back button is bound here, not to OnClickBackSelectZone
// directly, so that both steps run.
void ScreenElement::Close() {
    UIPanel::Close();
    OnClickBackSelectZone();
}

void ScreenElement::OnClickBackSelectZone() {
    Sound(TYPE_SOUND::CLICK_BUTTON);
    // The time scale is global, so it is put back to normal before the main scene takes over.
    engine::Time::SetTimeScale(1.0f);
    ProgressionLinks::GoBackToMainScene(nullptr);
}

// Buttons are rebound on every call, while the hub listeners are added only once, guarded by
// listening_. If there is no hub the flag stays false, so a later call can still subscribe.
void ScreenElement::RegisterEvent() {
    PanelLayout::Rebind(btnBuyTries.get(), [this] { OnClickBuyTries(); });
    PanelLayout::Rebind(btnRefresh.get(), [this] { OnClickRefresh(); });
    PanelLayout::Rebind(btnBackSelectZone.get(), [this] { Close(); });
    PanelLayout::Rebind(btnBackSelectStage.get(), [this] { OnClickBackSelectStage(); });
    PanelLayout::Rebind(btnBackBattle.get(), [this] { OnClickBackBattle(); });
    PanelLayout::Rebind(btnTactic.get(), [this] { ShowTeamTactic(); });
    EventGlobalManager* hub = EventGlobalManager::Instance();
    if (!hub || listening_) return;
    listening_ = true;
    hub->UpdateTimePerSecond.AddListener(this, kSecond, [this] { UpdatePerSecond(); });
    hub->OnElementUpdateTeamTatic.AddListener(this, kTactic, [this] { InitTactic(); });
    hub->OnElementStartBattle.AddListener(this, kStart, [this] { OnStartBattle(); });
    hub->OnElementEndBattle.AddListener(this, kEnd, [this](bool win) { OnElementEnd(win); });
    hub->OnElementReloadUI.AddListener(this, kReload, [this] { ReloadUI(); });
}

// The flag is cleared before the hub is looked up, so the screen counts as unsubscribed even when
// the hub is already gone.
void ScreenElement::UnregisterEvent() {
    if (!listening_) return;
    listening_ = false;
    EventGlobalManager* hub = EventGlobalManager::Peek();
    if (!hub) return;
    hub->UpdateTimePerSecond.RemoveListener(this, kSecond);
    hub->OnElementUpdateTeamTatic.RemoveListener(this, kTactic);
    hub->OnElementStartBattle.RemoveListener(this, kStart);
    hub->OnElementEndBattle.RemoveListener(this, kEnd);
    hub->OnElementReloadUI.RemoveListener(this, kReload);
}

void ScreenElement::Warn(KEY_LOCALIZATION key) {
    PopupWarning::Show(Localization::Get(key), kWarningSeconds);
}

// ---- Tries ----

void ScreenElement::LoadTriesStatus() {
    const ElementTeamData* team = Team();
    // Missing team data is shown as zero tries.
    const int tries = team ? team->countFight : 0;
    if (txtTriesCount) txtTriesCount->SetText(fmt::format("{}/{}", tries, ElementActions::kMaxTries));
    if (txtTriesTime) txtTriesTime->SetText("");
    const bool missing = tries < ElementActions::kMaxTries;
    if (btnBuyTries) btnBuyTries->SetInteractable(missing);
    // This flag switches the per-second countdown on and off; with full tries there is nothing to
    // wait for and the time text stays empty.
    isTimeDown = missing;
    // Run at once so that the countdown appears now and not at the next second's event. This call
    // can come back into LoadTriesStatus, which loadingTries_ limits to one level.
    if (missing) UpdatePerSecond();
}

// Shows the time left until the next try, or, when the hour has passed, has the tries recounted
// and the display redrawn. Does nothing while isTimeDown is off, as in the zone view and during a
// fight.
void ScreenElement::UpdatePerSecond() {
    ElementTeamData* team = Team();
    if (!isTimeDown || !team) return;
    const engine::DateTime now = GameClock::Now();
    // The wait is one hour from timeLastFight. With 10:00:00 stored and 10:25:30 now, 34 minutes
    // 30 seconds remain and the text is (00:34:30). Exactly zero already counts as elapsed.
    tp = team->timeLastFight.AddHours(1) - now;
    if (tp.Ticks() > 0) {
        if (txtTriesTime) txtTriesTime->SetText(CountdownText(tp));
        return;
    }
    // Once per tick: the count comes back, then the display is redrawn from it.
    if (loadingTries_) return;
    // LoadTriesStatus calls this method again. If the recount left the hour still elapsed, the two
    // would call each other without end; the flag makes the inner call return.
    loadingTries_ = true;
    CalculateTriesCount();
    LoadTriesStatus();
    loadingTries_ = false;
}

void ScreenElement::CalculateTriesCount() {
    if (ElementTeamData* team = Team()) ElementActions::Regenerate(*team, GameClock::Now());
}

std::string ScreenElement::CountdownText(engine::TimeSpan left) {
    // Negative spans become zero and fractions of a second are dropped. For 3725 seconds the parts
    // are 1, 2 and 5, giving (01:02:05).
    const long long total = std::max<long long>(0, static_cast<long long>(left.TotalSeconds()));
    return fmt::format("({:02}:{:02}:{:02})", total / 3600, total / 60 % 60, total % 60);
}

// Checks the limits before asking, full tries first, so the player never confirms a purchase
// already known to be refused. Nothing is paid here; that happens in OnBuyTries after the
// confirmation.
void ScreenElement::OnClickBuyTries() {
    Sound(TYPE_SOUND::CLICK_BUTTON);
    const ElementTeamData* team = Team();
    if (!team) return;
    if (team->countFight >= ElementActions::kMaxTries) return Warn(KEY_LOCALIZATION::MaxTriesWarning);
    if (team->countBuy >= ElementActions::kMaxBuys) return Warn(KEY_LOCALIZATION::MaxBuyElementBossWarning);
    // The price depends on how many tries were already bought, so it is worked out on each click.
    // It is for the popup only: the purchase takes its price from BuyTry.
    rewardBuyTries.Quantity = ElementActions::BuyPrice(team->countBuy);
    // The popup may be answered after the screen is gone, so the callback holds a Ref and checks
    // it.
    engine::Ref<ScreenElement> self(this);
    PopupBuyConfirm::Show(
        Localization::Get(KEY_LOCALIZATION::BuyTriesTit),
        StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::BuyTriesDes), {"1"}),
        Localization::Get(KEY_LOCALIZATION::ConfirmLb), rewardBuyTries, [self] {
            if (self) self->OnBuyTries();
        });
}

// Every limit is tested again by BuyTry, since the data may have changed while the popup was open.
// Each refusal has its own message, and the display and reminder are updated only after an applied
// purchase.
void ScreenElement::OnBuyTries() {
    UserProfile* p = UserProfile::Peek();
    if (!p) return;
    const ElementActions::Outcome out = ElementActions::BuyTry(*p);
    if (out.refusal == ElementActions::Refusal::NoCurrency) {
        Sound(TYPE_SOUND::NOT_ENOUGH_CURENCY);
        PopupWarning::Show(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::EnoughCurrency),
                                                        {out.price.CodeName()}),
                           kWarningSeconds);
        return;
    }
    if (out.refusal == ElementActions::Refusal::FullTries) return Warn(KEY_LOCALIZATION::MaxTriesWarning);
    if (out.refusal == ElementActions::Refusal::MaxBuys)
        return Warn(KEY_LOCALIZATION::MaxBuyElementBossWarning);
    if (!Applied(out.result)) return;
    LoadTriesStatus();
    SetupPushNotify();
}

void ScreenElement::SetupPushNotify() {
    const ElementTeamData* team = Team();
    if (!team) return;
    // The old reminder is cancelled before a new one is set, so a changed try count never leaves
    // one with an outdated time. Both hooks are optional and are tested before use.
    if (UserDataLinks::CancelNotification) UserDataLinks::CancelNotification(PushNotificationType::DailyBoss);
    const std::optional<int> seconds = ElementActions::SecondsUntilFull(*team, GameClock::Now());
    // Without a number of seconds no new reminder is scheduled and the cancelled one stays
    // cancelled.
    if (seconds && UserDataLinks::ScheduleNotification)
        UserDataLinks::ScheduleNotification(PushNotificationType::DailyBoss, "Notify_FullDailyBossTries",
                                            *seconds);
}

// ---- Stages ----

void ScreenElement::OnClickCompleteNow(int x) {
    // Sweeps a stage without opening the fight view. The try count is checked first for the
    // warning; Sweep then does the work, and the reward popup opens only if its result was
    // applied.
    UserProfile* p = UserProfile::Peek();
    const ElementTeamData* team = Team();
    if (!p || !team) return;
    if (team->countFight <= 0) {
        Sound(TYPE_SOUND::CLICK_BUTTON);
        return Warn(KEY_LOCALIZATION::NotEnoughtTriesWarning);
    }
    const ElementActions::Outcome out =
        ElementActions::Sweep(*p, Context::selectedElementZone, x, GameClock::Now());
    if (!Applied(out.result)) return;
    Sound(TYPE_SOUND::CLAIM_BUTTON);
    PopupShowReward::Show(out.rewards, "", kRewardSeconds);
    LoadTriesStatus();
    SetupPushNotify();
}

// Starts a fight in the selected zone. An open fight blocks another challenge, so repeated clicks
// cannot begin a second one before the first has ended.
void ScreenElement::OnClickChallenge(int x) {
    Sound(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* p = UserProfile::Peek();
    if (!p || fightOpen_) return;
    const ElementActions::Outcome out =
        ElementActions::Challenge(*p, Context::selectedElementZone, x, GameClock::Now());
    if (out.refusal == ElementActions::Refusal::NoTries)
        return Warn(KEY_LOCALIZATION::NotEnoughtTriesWarning);
    if (out.refusal == ElementActions::Refusal::NoTeam) return Warn(KEY_LOCALIZATION::NotEnoughtHeroWarning);
    if (!Applied(out.result)) return;
    // Set before the begin event is raised: a listener may start the battle within that same call,
    // and OnStartBattle ignores a start when no fight is open.
    fightOpen_ = true;
    isTimeDown = false;
    // The clock is shown full at 30 seconds but stands still until OnStartBattle sets it running.
    isCountingDown = false;
    ShowView(false, false, true);
    time = kFightSeconds;
    UpdateTime(time);
    if (uiElement) uiElement->SetSprite(std::string(EnumName(Context::selectedElementZone)));
    // Stored before the event so that listeners see the right stage. OnElementEnd reads it again
    // when it pays a win.
    Context::selectedElementStage = x;
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnElementBeginBattle.Raise();
    if (TrainingLinks::LogPlayMode) TrainingLinks::LogPlayMode(kPlayModeDailyBoss);
    SetupPushNotify();
}

// ---- The fight ----

void ScreenElement::OnStartBattle() {
    // The start event is global; without an accepted challenge it must not set this clock running.
    if (!fightOpen_) return;
    time = kFightSeconds;
    isCountingDown = true;
    UpdateTime(time);
}

void ScreenElement::Update() {
    UIPanel::Update();
    if (isCountingDown) StepCountdown(engine::Time::deltaTime());
}

// Moves the fight clock on by one step. The delta follows the time scale, so at double speed the
// 30 seconds pass in 15 real ones and at scale zero the clock stands still.
void ScreenElement::StepCountdown(float scaledDelta) {
    if (!isCountingDown) return;
    // Clamped so that a long frame cannot go below zero: 0.01 left and a step of 0.016 gives
    // exactly 0, which is drawn before the fight is ended.
    time = std::max(0.0f, time - scaledDelta);
    UpdateTime(time);
    if (time <= 0.0f) CompleteTime();
}

void ScreenElement::UpdateTime(float x) {
    if (imgTimeProgess) imgTimeProgess->SetFillAmount(x / kFightSeconds);
    if (txtTime) txtTime->SetText(ClockText(x));
}

std::string ScreenElement::ClockText(float seconds) {
    // Rounds to whole hundredths before splitting, so a carry reaches the seconds and minutes:
    // 59.999 becomes 6000 and reads 01:00.00. For 29.5 the value is 2950, which reads 00:29.50.
    const long long hundredths = std::max(0LL, std::llround(static_cast<double>(seconds) * 100.0));
    return fmt::format("{:02}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

// Running out of time is a loss. It is raised through the hub, so other listeners hear it as well,
// and this screen handles it in OnElementEnd like any other end.
void ScreenElement::CompleteTime() {
    isCountingDown = false;
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnElementEndBattle.Raise(false);
}

void ScreenElement::OnElementEnd(bool isWin) {
    isCountingDown = false;
    // One end per fight, whichever comes first.
    if (!fightOpen_) return;
    // Cleared before the popups and the payment, so an end event raised during this handling is
    // ignored and a win cannot be paid twice.
    fightOpen_ = false;
    Context::stateElement = STATE_ELEMENT::END_BATTLE;
    engine::Time::SetTimeScale(1.0f);
    // Time used, not time left: with 12 seconds on the clock the popup receives 18. A fight quit
    // before its clock started gives 0, and a timeout gives 30.
    const float elapsed = kFightSeconds - time;
    if (!isWin) {
        PopupElementLose::Show(elapsed);
        return;
    }
    // Paid and opened at the win, in one commit: the popup only shows it.
    RewardList paid;
    // The list stays empty when there is no profile or the win was not applied; the win popup
    // opens in either case.
    if (UserProfile* p = UserProfile::Peek()) {
        const ElementActions::Outcome out =
            ElementActions::Win(*p, Context::selectedElementZone, Context::selectedElementStage);
        if (Applied(out.result)) paid = out.rewards;
    }
    PopupElementWin::Show(elapsed, paid);
}

// Only asks the question. The fight goes on to its end event if the player confirms, and OnNoBack
// resumes it otherwise.
void ScreenElement::OnClickBackBattle() {
    Sound(TYPE_SOUND::CLICK_BUTTON);
    if (!fightOpen_) return;
    engine::Ref<ScreenElement> self(this);
    ModeQuit::Ask(
        [self] {
            if (self) self->OnBack();
        },
        [self] {
            if (self) self->OnNoBack();
        });
}

void ScreenElement::OnBack() {
    // Done before the check below, so normal speed returns even if the fight is already over.
    engine::Time::SetTimeScale(1.0f);
    // The fight may have ended while the question was open.
    if (!fightOpen_) return;
    // Quitting counts as a loss and takes the same path as a timeout.
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnElementEndBattle.Raise(false);
}

void ScreenElement::OnNoBack() {
    engine::Time::SetTimeScale(1.0f);
}

// ---- Views ----

void ScreenElement::ShowView(bool zone, bool stage, bool fight) {
    // Callers pass exactly one true, which keeps the three views exclusive.
    if (UISelectZone) UISelectZone->SetActive(zone);
    if (UISelectStage) UISelectStage->SetActive(stage);
    if (UIHealth) UIHealth->SetActive(fight);
}

void ScreenElement::LoadUI() {
    Context::stateElement = STATE_ELEMENT::CHOOSE_STAGE;
    // The open zones are read when the screen opens and kept. Both the zone buttons and the click
    // check use this list, so what is drawn and what is accepted agree.
    lsZoneUnlock = Context::GetZoneUnlockElementMode();
    LoadUISelectZone();
    ShowView(true, false, false);
    // The tries are not visible in the zone view, so their countdown rests until a stage view is
    // loaded.
    isTimeDown = false;
}

void ScreenElement::LoadUISelectZone() {
    const ElementTeamData* team = Team();
    for (auto& [zone, item] : listBtnSelectZone) {
        if (!item) continue;
        const bool open = std::find(lsZoneUnlock.begin(), lsZoneUnlock.end(), zone) != lsZoneUnlock.end();
        item->Init(this, zone, open, team ? ElementActions::Unlocked(*team, zone) : 0);
    }
}

void ScreenElement::OnClickSelectZone(ZONE zone) {
    Sound(TYPE_SOUND::CLICK_BUTTON);
    // Closed zones remain clickable so that the warning can explain why they do not open.
    if (std::find(lsZoneUnlock.begin(), lsZoneUnlock.end(), zone) == lsZoneUnlock.end())
        return Warn(KEY_LOCALIZATION::ZoneCloseWarning);
    // Must come before LoadUISelectStage, which reads the zone from Context for the team, the
    // stage rows and the title.
    Context::selectedElementZone = zone;
    ShowView(false, true, false);
    LoadUISelectStage();
}

void ScreenElement::LoadUISelectStage() {
    // The buff is brought up to date before the event, because InitTactic answers that event by
    // reading the current tactic from BuffManager.
    if (BuffManager* buffs = BuffManager::Peek()) buffs->UpdateTeamTaticElementBuff();
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnElementUpdateTeamTatic.Raise();
    // The editor receives the address of the zone's entry in the team data, so it must be
    // initialised again on every change of zone.
    if (formationGroup)
        if (ElementTeamData* team = Team())
            formationGroup->Init(&team->ElementFormation[Context::selectedElementZone]);
    // Up to two elements are shown, and the size is checked before each one is read.
    const std::vector<ELEMENT> admitted = HeroFilter::ToElement(Context::GetHeroTypeCanUseElementMode());
    if (uiElement1 && !admitted.empty()) uiElement1->SetSprite(std::string(EnumName(admitted.front())));
    if (uiElement2 && admitted.size() > 1) uiElement2->SetSprite(std::string(EnumName(admitted[1])));
    LoadTriesStatus();
    ReloadStages();
    // One key serves both the heading and the help tooltip.
    const std::string title = "Help_DailyBoss_" + std::string(EnumName(Context::selectedElementZone));
    if (zoneTitle) zoneTitle->SetText(Localization::Get(std::string_view(title)));
    if (zoneTooltip) zoneTooltip->Setup(title);
}

void ScreenElement::ReloadStages() {
    if (!lsStageScroller) return;
    const ElementTeamData* team = Team();
    const int rows = NumberOfRows();
    // The count is set before the refresh and the jump, so both work on the present number of
    // rows.
    lsStageScroller->SetItemCount(rows);
    lsStageScroller->Refresh();
    // With every stage beaten the list rests on its last row.
    const int current = team ? ElementActions::Unlocked(*team, Context::selectedElementZone) : 0;
    // With 20 rows and 20 stages beaten, the index 20 is brought down to 19. The inner max keeps
    // the upper bound at 0 for an empty list, since std::clamp requires that it not lie below the
    // lower one.
    lsStageScroller->JumpTo(std::clamp(current, 0, std::max(0, rows - 1)));
}

// Brings the player to the stage view of the zone still selected. The countdown is stopped first
// and LoadTriesStatus turns it on again if tries are missing.
void ScreenElement::ReloadUI() {
    Context::stateElement = STATE_ELEMENT::CHOOSE_STAGE;
    ShowView(false, true, false);
    isTimeDown = false;
    LoadUISelectStage();
}

void ScreenElement::OnClickBackSelectStage() {
    Sound(TYPE_SOUND::CLICK_BUTTON);
    ShowView(true, false, false);
    isTimeDown = false;
    // Reloaded because a stage may have been won since, which changes the unlocked count on the
    // zone's button.
    LoadUISelectZone();
}

void ScreenElement::InitTactic() {
    const BuffManager* buffs = BuffManager::Peek();
    // True only when the manager exists, so the sprite line below can use the pointer without
    // another check.
    const bool has = buffs && buffs->CurrentTeamtaticElement.has_value();
    if (teamTacticIcon) {
        teamTacticIcon->gameObject()->SetActive(has);
        if (has) teamTacticIcon->SetSprite(buffs->CurrentTeamtaticElement->GetListName());
    }
    if (teamTacticOff) teamTacticOff->SetActive(!has);
    // The channel reaches this screen before the stat keeper: the totals are made new here first.
    if (HeroParameterManager* keeper = HeroParameterManager::Peek()) keeper->GetParameterElementMode();
    // Comes after the totals are rebuilt, or the team's combat points would be drawn from old
    // ones.
    if (formationGroup) formationGroup->UpdateCP();
}

void ScreenElement::ShowTeamTactic() {
    Sound(TYPE_SOUND::CLICK_BUTTON);
    PopupTeamTactic::Show(kTacticElement);
}

// Rerolls nothing by itself; the popup is given the screen, and the change is made in OnRefresh.
void ScreenElement::OnClickRefresh() {
    Sound(TYPE_SOUND::CLICK_BUTTON);
    PopupElementRefreshX2Reward::Show(this);
}

void ScreenElement::OnRefresh() {
    if (UserProfile* p = UserProfile::Peek()) ElementActions::Refresh(*p);
    // The double marks are asked for while each row is filled, so redrawing the rows is enough to
    // show new ones. The list also returns to the current stage.
    ReloadStages();
}

int ScreenElement::NumberOfRows() const {
    const ElementModeConfig* stages = Stages();
    // Without a config the list is simply empty.
    return stages ? static_cast<int>(stages->listData.size()) : 0;
}

float ScreenElement::RowHeight() const {
    return ElementItemSelectStage::kRowHeight;
}
