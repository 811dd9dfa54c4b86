/*
 * Shows the mission board: missions as rows, heroes as avatars, card counts, the refresh cost and
 * the time left in the day. LoadUI redraws everything from the profile, reusing the items it has
 * already made. A click resolves its row index to the mission shown there and hands that to
 * MissionActions or a popup; the screen reloads only when an action succeeds. Popups reach the
 * screen through the hub's ReloadUIPanel channel. The one-second tick touches nothing but the
 * countdown, and may close the screen.
 */
#include "game/features/ScreenMission.h"

#include <algorithm>
#include <string>

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/StringExtensions.h"
#include "game/data/HeroesData.h"
#include "game/data/MissionActions.h"
#include "game/data/MissionData.h"
#include "game/data/UserProfile.h"
#include "game/features/HeroMissionItem.h"
#include "game/features/MissionItem.h"
#include "game/features/PopupMissionReduceTime.h"
#include "game/features/PopupMissionSelectHero.h"
#include "game/features/PopupShowReward.h"
#include "game/features/TimedText.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILocalize.h"

namespace {

// Gives null until the profile has finished loading, so callers treat a half-loaded profile the
// same as none.
UserProfile* Player() {
    UserProfile* u = UserProfile::Peek();
    return u && u->Loaded ? u : nullptr;
}

// The code takes the place of {0} in the localized sentence, so the player reads which currency is
// short.
void NotEnough(const std::string& code) {
    AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
    PopupWarning::Show(
        StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::EnoughCurrency), {code}), 2.0f);
}

// Here n counts from 1 and picks the node name, the sprite and the place: cards 1, 2 and 3 sit at
// x = -620, -390 and -160.
void CardButton(engine::ui::Builder& b, int n, engine::Ref<engine::ui::Button>* button,
                engine::Ref<engine::ui::Text>* count) {
    b.Button("Card" + std::to_string(n), button)
        .Size(200, 150)
        .Pos(-620 + 230.0f * (n - 1), -460)
        .Color(0x34425EFF)
        .Children([&] {
            b.Image("Icon")
                .Size(96, 96)
                .Pos(0, 16)
                .Sprite("MISSION_CARD_" + std::to_string(n))
                .RaycastTarget(false);
            b.Text("Count", count)
                .Size(180, 44)
                .Pos(0, -50)
                .FontSize(32)
                .Bold()
                .Align(engine::ui::Center)
                .TextColor(0xFFFFFFFF)
                .RaycastTarget(false);
        });
}

// Reuses the container's items in order and makes more from the template; the rest hidden.
template <typename T>
T* ItemAt(std::vector<engine::Ref<T>>& items, engine::ui::RectTransform* container, const char* templateName,
          std::size_t i) {
    // Grows the list one item at a time until index i exists. With 2 items and i = 4, three are
    // made. Without a container nothing is made, and only items already there can be returned.
    while (items.size() <= i && container) {
        engine::GameObject* made = nullptr;
        engine::ui::Builder(*container->gameObject()).Instance(templateName, &made);
        T* item = made ? made->GetComponent<T>() : nullptr;
        // A template that cannot be made, or that lacks the component, ends the loop here;
        // otherwise the list would never grow and the loop would not stop. Callers must accept
        // null.
        if (!item) return nullptr;
        items.emplace_back(item);
    }
    return i < items.size() ? items[i].get() : nullptr;
}

// Surplus items are hidden, not destroyed, so a later and longer list can use them again. With 5
// items and from = 3, items 3 and 4 go dark. A from beyond the end does nothing.
template <typename T>
void HideFrom(std::vector<engine::Ref<T>>& items, std::size_t from) {
    for (std::size_t i = from; i < items.size(); ++i)
        if (items[i]) items[i]->gameObject()->SetActive(false);
}

}  // namespace

// OnAppear is called on every Show, even for a panel that is already open; it decides for itself
// what to repeat.
ScreenMission* ScreenMission::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenMission>(UI_PANEL::MissionScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

// Null when the profile is not ready or holds no mission data, so callers need just this one
// check.
MissionData* ScreenMission::Data() {
    UserProfile* u = Player();
    return u ? u->Mission.get() : nullptr;
}

void ScreenMission::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    // LoadUI later makes rows and avatars from these templates by name, so both must be registered
    // before the first load.
    MissionItem::RegisterTemplate();
    HeroMissionItem::RegisterTemplate();
    b.Image("Background").Stretch().Color(0x141B2AFF);
    b.Text("Title")
        .Size(600, 90)
        .Pos(0, 480)
        .FontSize(60)
        .Bold()
        .Align(engine::ui::Center)
        .TextColor(0xFFD966FF)
        .RaycastTarget(false)
        .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::Mission); });
    b.Button("Close", &btnClose).Size(100, 100).Pos(880, 470).Color(0xB33A3AFF).Label("X").FontSize(50);
    b.Text("Count", &txtCountMission)
        .Size(300, 60)
        .Pos(-760, 420)
        .FontSize(40)
        .Bold()
        .Align(engine::ui::Left)
        .RichText(true)
        .TextColor(0xFFFFFFFF)
        .RaycastTarget(false);
    b.Text("Reset", &txtTimeReset)
        .Size(520, 60)
        .Pos(-260, 420)
        .FontSize(34)
        .Align(engine::ui::Right)
        .TextColor(0xC8D2E6FF)
        .RaycastTarget(false);
    engine::ui::ScrollRect* missions = nullptr;
    b.ScrollView("Missions", &missions).Size(MissionItem::kWidth + 20, 760).Pos(-370, 0);
    // Rows are added to the scroll view's content, not to the view itself. The content gets its
    // own builder so that the column layout and the fitting size apply there.
    missionContainer = missions->content();
    engine::ui::Builder(*missionContainer->gameObject()).Column(12, {10, 10, 10, 10}).FitContent();
    engine::ui::ScrollRect* heroes = nullptr;
    b.ScrollView("Heroes", &heroes).Size(700, 760).Pos(560, 0);
    heroContainer = heroes->content();
    engine::ui::Builder(*heroContainer->gameObject())
        .Grid({HeroMissionItem::kSize, HeroMissionItem::kSize}, {16, 16})
        .FitContent();
    CardButton(b, 1, &btnCard1, &txtCountCard1);
    CardButton(b, 2, &btnCard2, &txtCountCard2);
    CardButton(b, 3, &btnCard3, &txtCountCard3);
    b.Button("Refresh", &btnRefresh).Size(300, 150).Pos(100, -460).Color(0x3F6FD8FF).Children([&] {
        b.Text("Label")
            .Size(280, 50)
            .Pos(0, 36)
            .FontSize(34)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::Refresh); });
        b.Image("Gem").Size(56, 56).Pos(-50, -30).Sprite("GEM").RaycastTarget(false);
        b.Text("Cost", &txtGemCost)
            .Size(140, 50)
            .Pos(40, -30)
            .FontSize(36)
            .Bold()
            .Align(engine::ui::Left)
            .RaycastTarget(false);
    });
}

void ScreenMission::OnAppear(float) {
    // The profile's own list is sorted, not a copy. LoadUI does not sort, so a reload after a
    // click leaves the order as it finds it.
    if (MissionData* d = Data()) {
        auto& list = d->listDataMission;
        std::stable_sort(list.begin(), list.end(), [](const MissionActive& a, const MissionActive& b) {
            return a.missionRewardConfig.Star > b.missionRewardConfig.Star;
        });
        // The second sort must be stable, as it keeps the star order inside each group. Idle 3,
        // idle 5, running 2, running 4 becomes 5, 4, 3, 2 by stars, then running 4, running 2,
        // idle 5, idle 3.
        std::stable_sort(list.begin(), list.end(), [](const MissionActive& a, const MissionActive& b) {
            return a.isRunning && !b.isRunning;
        });
    }
    // The sorting above runs on every call; the base opening and the first load run once.
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    LoadUI();
}

void ScreenMission::RegisterEvent() {
    using S = ScreenMission;
    // Clears the button first, so registering again does not make one click act twice. A button
    // that was not built is skipped.
    auto bind = [this](engine::ui::Button* button, void (S::*fn)()) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, fn);
    };
    if (btnClose) {
        btnClose->onClick.RemoveAllListeners();
        // The cast states which Close is meant, the one without arguments, and its type differs
        // from what bind accepts.
        btnClose->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    }
    bind(btnCard1.get(), &S::OnClickCard1);
    bind(btnCard2.get(), &S::OnClickCard2);
    bind(btnCard3.get(), &S::OnClickCard3);
    bind(btnRefresh.get(), &S::OnClickRefresh);
    if (auto* hub = EventGlobalManager::Instance()) {
        // Both are added by member pointer, without a key, so UnregisterEvent has to name the same
        // two methods to take them off.
        hub->UpdateTimePerSecond.AddListener(this, &S::UpdateTime);
        hub->ReloadUIPanel.AddListener(this, &S::ReloadUI);
    }
    // Fills the countdown now, so the label does not wait up to a second for the first tick.
    UpdateTime();
}

void ScreenMission::UnregisterEvent() {
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->UpdateTimePerSecond.RemoveListener(this, &ScreenMission::UpdateTime);
        hub->ReloadUIPanel.RemoveListener(this, &ScreenMission::ReloadUI);
    }
}

// The channel carries the id of the panel to reload, so requests for other panels are ignored, as
// are those that come while this one is not open.
void ScreenMission::ReloadUI(UI_PANEL ui) {
    if (ui == UI_PANEL::MissionScreen && IsOpen()) LoadUI();
}

void ScreenMission::LoadUI() {
    UserProfile* user = Player();
    MissionData* data = Data();
    // Without a profile or mission data, the screen keeps what it last showed.
    if (!user || !data) return;
    engine::ui::Text* counts[] = {txtCountCard1.get(), txtCountCard2.get(), txtCountCard3.get()};
    // Runs parallel to counts: entry n of one belongs to entry n of the other, so both must keep
    // the same order and length.
    const RESOURCE cards[] = {RESOURCE::MISSION_CARD_1, RESOURCE::MISSION_CARD_2, RESOURCE::MISSION_CARD_3};
    for (int n = 0; n < 3; ++n)
        if (counts[n]) counts[n]->SetText(std::to_string(user->GetResouces(cards[n])));
    if (txtCountMission)
        txtCountMission->SetText(StringExtensions::FillFormat(
            "<color=#F6B236>{0}</color> / {1}",
            {std::to_string(data->listDataMission.size()), std::to_string(MissionData::kBoardSlots)}));
    // The cost is held as a negative quantity, a change to the player's gems. A cost of 50 is
    // stored as -50 and shown as 50. A cost of 0 disables the button.
    reward.Quantity = -MissionActions::RefreshCost(*data);
    if (txtGemCost) txtGemCost->SetText(std::to_string(-reward.Quantity));
    if (btnRefresh) btnRefresh->SetInteractable(reward.Quantity != 0);

    using S = ScreenMission;
    // Row i shows mission i, and the click handlers below depend on that match.
    for (std::size_t i = 0; i < data->listDataMission.size(); ++i) {
        MissionItem* row = ItemAt(rows, missionContainer.get(), MissionItem::kTemplate, i);
        // If one row cannot be made, later ones would fail as well, so the filling stops.
        if (!row) break;
        row->Init(data->listDataMission[i]);
        const int at = static_cast<int>(i);
        const std::pair<engine::ui::Button*, void (S::*)(int)> buttons[] = {
            {row->btnLock.get(), &S::OnClickLock},
            {row->btnStartMission.get(), &S::OnClickStartMission},
            {row->btnDiscard.get(), &S::OnClickDiscard},
            {row->btnTimeBoost.get(), &S::OnClickTimeBoost},
            {row->btnComplete.get(), &S::OnClickComplete},
            {row->btnView.get(), &S::OnClickView},
        };
        for (const auto& entry : buttons) {
            if (!entry.first) continue;
            const auto fn = entry.second;  // a copy: lambdas cannot capture a structured binding in C++20
            // Rows are reused on each load. Without this, every reload would add one more handler,
            // and a single click would run the action several times.
            entry.first->onClick.RemoveAllListeners();
            // The index is captured by value, and the mission is looked up only at the click, so
            // the handler works on whatever the row shows by then.
            entry.first->onClick.AddListener([this, fn, at] { (this->*fn)(at); });
        }
    }
    HideFrom(rows, data->listDataMission.size());

    // Rebuilt from nothing on each load, with every hero free at first; the loop below then marks
    // the busy ones.
    listInfoHeroMission.clear();
    if (user->Heroes)
        for (const Hero& h : user->Heroes->Heroes) listInfoHeroMission.push_back({h.CodeName, h, false});
    for (const MissionActive& m : data->listDataMission) {
        // Only running missions keep heroes busy. If one running mission uses A and C out of A, B
        // and C, then A and C are marked and B stays free.
        if (!m.isRunning) continue;
        for (HERO code : m.listHeroUse)
            for (InfoHeroMission& info : listInfoHeroMission)
                if (info.codeName == code) info.isDispatched = true;
    }
    // Unlike the rows, an avatar that cannot be made is simply skipped, and the loop goes on.
    for (std::size_t i = 0; i < listInfoHeroMission.size(); ++i)
        if (HeroMissionItem* avatar = ItemAt(avatars, heroContainer.get(), HeroMissionItem::kTemplate, i))
            avatar->Init(listInfoHeroMission[i]);
    HideFrom(avatars, listInfoHeroMission.size());
}

void ScreenMission::UpdateTime() {
    const engine::DateTime now = GameClock::Now();
    // Time left until the next midnight of the game clock: at 21:30:00 it is 02:30:00.
    tp = now.Date().AddDays(1) - now;
    // At exactly midnight the difference is a whole day, and the screen closes instead of showing
    // 24 hours.
    if (tp.TotalSeconds() <= 0 || tp.TotalDays() >= 1) {
        Close();
        return;
    }
    if (txtTimeReset)
        txtTimeReset->SetText(
            StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::ResetIn), {TimedText::Hms(tp)}));
}

// Turns a row index into the mission on display. An index out of range, an empty entry or a row
// hidden by HideFrom gives null, so a leftover row cannot be acted on.
const MissionActive* ScreenMission::RowMission(int i) const {
    if (i < 0 || i >= static_cast<int>(rows.size()) || !rows[i] || !rows[i]->gameObject()->activeSelf())
        return nullptr;
    // Points into the row itself, so it must not be kept past the next LoadUI, which fills the
    // rows again.
    return &rows[i]->data;
}

void ScreenMission::OnClickCard(int card) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = Player();
    if (!user) return;
    const TimedResult r = MissionActions::AddByCard(*user, card);
    // Only a shortage is explained to the player. Any other refusal changes nothing on the screen
    // beyond the click sound.
    if (r.outcome == TimedOutcome::NotEnoughCurrency) NotEnough(r.missing);
    if (r.Ok()) LoadUI();
}

void ScreenMission::OnClickRefresh() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = Player();
    if (!user) return;
    // The displayed cost is not passed along: MissionActions gets the profile and settles the
    // price itself.
    const TimedResult r = MissionActions::Refresh(*user);
    if (r.outcome == TimedOutcome::NotEnoughCurrency) NotEnough(r.missing);
    if (r.Ok()) LoadUI();
}

void ScreenMission::OnClickLock(int i) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    const MissionActive* m = RowMission(i);
    UserProfile* user = Player();
    // The row's mission is handed over, not its index, so the action does not rely on the list
    // order. A refusal leaves the row as it was.
    if (m && user && MissionActions::ToggleLock(*user, *m).Ok()) LoadUI();
}

void ScreenMission::OnClickStartMission(int i) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // The hero list from the last LoadUI goes along, so the popup knows which heroes are already
    // dispatched.
    if (const MissionActive* m = RowMission(i)) PopupMissionSelectHero::Show(*m, i, listInfoHeroMission);
}

void ScreenMission::OnClickView(int i) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // Opens the same popup as starting a mission does, but with no hero list to choose from.
    if (const MissionActive* m = RowMission(i)) PopupMissionSelectHero::Show(*m, i, std::nullopt);
}

void ScreenMission::OnClickDiscard(int i) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    const MissionActive* m = RowMission(i);
    if (!m) return;
    // The callback runs when the player confirms, long after this handler has ended and perhaps
    // after the row was filled anew. It therefore captures a copy of the mission, not the pointer.
    PopupConfirm::Show(
        Localization::Get(KEY_LOCALIZATION::DiscardMissionTit),
        Localization::Get(KEY_LOCALIZATION::DiscardMissionDes), "",
        [seen = *m] {
            // Looked up again at confirm time, as the profile seen at the click may no longer be
            // the current one.
            UserProfile* user = Player();
            if (!user || !MissionActions::Discard(*user, seen).Ok()) return;
            // The callback does not capture the screen, so it asks for the reload through the hub.
            // If the screen has closed meanwhile, ReloadUI does nothing.
            if (auto* hub = EventGlobalManager::Instance()) hub->ReloadUIPanel.Raise(UI_PANEL::MissionScreen);
        },
        true);
}

void ScreenMission::OnClickTimeBoost(int i) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (const MissionActive* m = RowMission(i)) PopupMissionReduceTime::Show(*m, i);
}

void ScreenMission::OnClickComplete(int i) {
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    const MissionActive* m = RowMission(i);
    UserProfile* user = Player();
    if (!m || !user) return;
    // The reward popup shows what Collect reports as granted, not what the row promised. When
    // Collect refuses, neither the popup nor the reload happens.
    const TimedResult r = MissionActions::Collect(*user, *m);
    if (!r.Ok()) return;
    PopupShowReward::Show(r.granted, Localization::Get(KEY_LOCALIZATION::MissionComplete), 5.0f);
    // Comes last because it refills the row that m points into; nothing may read m after this.
    LoadUI();
}
