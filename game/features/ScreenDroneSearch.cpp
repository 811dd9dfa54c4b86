/*
 * Runs the drone search screen: a column of drone kinds the player holds and a row of search
 * slots. Build creates rows and cells once; LoadUI rewrites them from the profile and is called on
 * opening, after a claim or slot purchase, and on the reload event. RegisterEvent gives the
 * buttons in each cell their slot number, so the list index of a cell must equal its slot.
 * Handlers look the profile up anew, let DroneSearchActions change the data, and redraw or open a
 * popup according to the result.
 */
#include "game/features/ScreenDroneSearch.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigDroneSearchManager.h"
#include "game/config/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/DroneSearchActions.h"
#include "game/data/DroneSearchData.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupDroneSearchInfo.h"
#include "game/features/PopupDroneSearchReduceTime.h"
#include "game/features/PopupDroneSearchReward.h"
#include "game/features/PopupShowReward.h"
#include "game/features/SearchItem.h"
#include "game/features/SearchingItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/TutObjective.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILocalize.h"

namespace {

// Build makes one row per entry and LoadUI looks for held drones among the same entries, so there
// is a row for each kind that can be shown.
constexpr DRONE kKinds[] = {DRONE::DRONE1, DRONE::DRONE2, DRONE::DRONE3};

// Returns the profile only once it is loaded and has drone search data, so callers may dereference
// DroneSearch after one null check.
UserProfile* Player() {
    UserProfile* u = UserProfile::Peek();
    return u && u->Loaded && u->DroneSearch ? u : nullptr;
}

// Asks for a redraw through the hub, for code that has no pointer to the screen; ReloadUI answers
// if the screen is open.
void Reload() {
    if (auto* hub = EventGlobalManager::Instance()) hub->ReloadUIPanel.Raise(UI_PANEL::DroneSearchScreen);
}

}  // namespace

ScreenDroneSearch* ScreenDroneSearch::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenDroneSearch>(UI_PANEL::DroneSearchScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

// The sprite is named after the enum member, so renaming a DRONE member also changes which sprite
// is asked for.
std::string ScreenDroneSearch::SpriteOf(DRONE kind) {
    return std::string(EnumName(kind));
}

void ScreenDroneSearch::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    // Must come before the slot cells below, which are instanced from this template by name.
    SearchingItem::RegisterTemplate();
    b.Image("Background").Stretch().Color(0x141B2AFF);
    b.Text("Title")
        .Size(600, 90)
        .Pos(0, 480)
        .FontSize(60)
        .Bold()
        .Align(engine::ui::Center)
        .TextColor(0xFFD966FF)
        .RaycastTarget(false)
        .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::Drone); });
    b.Button("Close", &btnClose).Size(100, 100).Pos(880, 470).Color(0xB33A3AFF).Label("X").FontSize(50);
    b.Node("Drones").Size(360, 760).Pos(-720, -20).Column(20).Children([&] {
        for (std::size_t i = 0; i < std::size(kKinds); ++i) {
            SearchItem* row = nullptr;
            // AddTo sets row before the children are built, and they need it because the button,
            // icon and labels are bound into its fields.
            b.Node("Drone" + std::to_string(i)).Size(340, 230).AddTo<SearchItem>(&row).Children([&] {
                b.Button("Button", &row->objDrone).Stretch().Color(0x2E3B55FF).Children([&] {
                    b.Image("Icon", &row->imgDrone).Size(130, 130).Pos(-70, 20).RaycastTarget(false);
                    b.Text("Count", &row->txtCount)
                        .Size(120, 60)
                        .Pos(100, 20)
                        .FontSize(44)
                        .Bold()
                        .Align(engine::ui::Center)
                        .TextColor(0xFFFFFFFF)
                        .RaycastTarget(false);
                    b.Text("Name", &row->txtName)
                        .Size(320, 50)
                        .Pos(0, -80)
                        .FontSize(30)
                        .Align(engine::ui::Center)
                        .TextColor(0xC8D2E6FF)
                        .RaycastTarget(false);
                });
            });
            listItemSearch.emplace_back(row);
        }
    });
    // The width fits four cells of 360 with three gaps of 24: 1440 + 72 = 1512.
    b.Node("Slots").Size(4 * 360 + 3 * 24, 560).Pos(180, -20).Row(24).Children([&] {
        for (int i = 0; i < kSlots; ++i) {
            engine::GameObject* cell = nullptr;
            b.Instance(SearchingItem::kTemplate, &cell);
            // A cell that could not be made is stored as null instead of being left out; dropping
            // it would shift later cells onto the wrong slot numbers.
            listItemSearching.emplace_back(cell ? cell->GetComponent<SearchingItem>() : nullptr);
        }
    });
}

void ScreenDroneSearch::OnAppear(float) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    LoadUI();
    // Opening this screen is what the third step of the drone tutorial waits for, so it moves on
    // here, after LoadUI has registered the first drone's button as a target.
    if (TutorialHelper::ShowingTut() == Tutorial::DroneTut && TutorialHelper::ShowingStep() == 3)
        PopupTutorial::NextStep();
}

void ScreenDroneSearch::RegisterEvent() {
    if (btnClose) {
        btnClose->onClick.RemoveAllListeners();
        btnClose->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    }
    UserProfile* user = Player();
    // With three slots unlocked a further one can still be bought; with four the expand buttons
    // lose their listener and get no new one.
    const bool canBuy = user && user->DroneSearch->countUnlockSlot <= 3;
    using S = ScreenDroneSearch;
    for (int x = 0; x < static_cast<int>(listItemSearching.size()); ++x) {
        SearchingItem* cell = listItemSearching[x].get();
        if (!cell) continue;
        // Pairs each button with its slot handler, so the loop below wires them all alike. A
        // handler added here must take the slot number as its only argument.
        const std::pair<engine::ui::Button*, void (S::*)(int)> buttons[] = {
            {cell->btnViewInfo.get(), &S::OnClickViewSearching},
            {cell->btnCheckResult.get(), &S::OnClickCheckResult},
            {cell->btnDiscard.get(), &S::OnClickDiscard},
            {cell->btnTimeBoost.get(), &S::OnClickTimeBoost},
        };
        for (const auto& entry : buttons) {
            if (!entry.first) continue;
            const auto fn = entry.second;  // a copy: lambdas cannot capture a structured binding in C++20
            entry.first->onClick.RemoveAllListeners();
            // x is captured by value, giving each button its own slot number after the loop has
            // moved on.
            entry.first->onClick.AddListener([this, fn, x] { (this->*fn)(x); });
        }
        if (cell->btnExPandSlot) {
            cell->btnExPandSlot->onClick.RemoveAllListeners();
            if (canBuy) cell->btnExPandSlot->onClick.AddListener(this, &S::OnClickExpandSlot);
        }
    }
    if (auto* hub = EventGlobalManager::Instance()) hub->ReloadUIPanel.AddListener(this, &S::ReloadUI);
}

void ScreenDroneSearch::UnregisterEvent() {
    if (btnClose) btnClose->onClick.RemoveAllListeners();
    if (auto* hub = EventGlobalManager::Peek())
        hub->ReloadUIPanel.RemoveListener(this, &ScreenDroneSearch::ReloadUI);
}

void ScreenDroneSearch::ReloadUI(UI_PANEL id) {
    // The event carries the id of the panel meant, so requests for other panels are ignored, as
    // are those that arrive while this one is closed.
    if (id == UI_PANEL::DroneSearchScreen && IsOpen()) LoadUI();
}

void ScreenDroneSearch::LoadUI() {
    UserProfile* user = Player();
    if (!user) return;
    // Rebuilt from scratch, so a kind whose last drone was used drops out of the list.
    dicDroneOwned.clear();
    for (DRONE kind : kKinds) {
        // Drones are counted among the player's resources, and the DRONE member's name is used to
        // find the matching RESOURCE.
        const std::int64_t held =
            user->GetResouces(StringExtensions::ToEnum<RESOURCE>(std::string(EnumName(kind))));
        if (held > 0) dicDroneOwned[kind] = static_cast<int>(held);
    }
    std::size_t i = 0;
    // Held kinds are packed into the first rows without gaps: if only DRONE1 and DRONE3 are held,
    // they take rows 0 and 1, and row 2 is emptied by the loop further down.
    for (const auto& [kind, count] : dicDroneOwned) {
        if (i >= listItemSearch.size()) break;
        SearchItem* row = listItemSearch[i++].get();
        if (!row) continue;
        row->LoadData(true, kind, SpriteOf(kind), count, "");
        if (row->objDrone) {
            // The row may have shown another kind before, so its old listener has to go or a click
            // would open that kind as well.
            row->objDrone->onClick.RemoveAllListeners();
            row->objDrone->onClick.AddListener([this, k = kind] { OnClickUseDrone(k); });
            TutObjective* target = row->objDrone->gameObject()->GetComponent<TutObjective>();
            if (!target) target = row->objDrone->gameObject()->AddComponent<TutObjective>();
            // Written for every kind, not just DRONE1, because a row that held DRONE1 earlier
            // would otherwise keep posing as the tutorial's target.
            target->Type = kind == DRONE::DRONE1 ? TutObj::Drone1Btn : TutObj::NONE;
            if (kind == DRONE::DRONE1)
                if (TutorialHelper* tut = TutorialHelper::Instance())
                    tut->Register(TutObj::Drone1Btn, row->objDrone->gameObject());
        }
    }
    for (; i < listItemSearch.size(); ++i)
        if (listItemSearch[i]) listItemSearch[i]->LoadData(false, DRONE::NONE, "", 0, "");
    DroneSearchData& data = *user->DroneSearch;
    for (int s = 0; s < static_cast<int>(listItemSearching.size()); ++s) {
        SearchingItem* cell = listItemSearching[s].get();
        if (!cell) continue;
        // The lock test comes first, then the search for a drone in the slot. With two slots
        // unlocked, slots 0 and 1 show as searching or free, and slots 2 and up as locked.
        if (s >= data.countUnlockSlot)
            cell->LoadData(SearchingItem::Locked, DroneData());
        else if (const DroneData* d = data.GetDrone(s))
            cell->LoadData(SearchingItem::Searching, *d);
        else
            cell->LoadData(SearchingItem::Free, DroneData());
    }
}

void ScreenDroneSearch::OnClickUseDrone(DRONE kind) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    const ConfigManager* cfg = ConfigManager::Peek();
    const DroneSearch* row =
        cfg && cfg->droneSearchConfigManager ? cfg->droneSearchConfigManager->GetDroneByCode(kind) : nullptr;
    // A kind without a configuration row opens no popup.
    if (row) PopupDroneSearchInfo::Show(*row, SpriteOf(kind));
}

void ScreenDroneSearch::OnClickExpandSlot() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = Player();
    if (!user) return;
    // The price depends on how many slots are already unlocked, so it is worked out at each click.
    // This step only shows it; OnActiveExpandSlot pays after the player confirms.
    rewardBuyExpandSlot = DroneSearchActions::SlotPrice(user->DroneSearch->countUnlockSlot);
    PopupBuyConfirm::Show(
        Localization::Get(KEY_LOCALIZATION::BuySlotTit), Localization::Get(KEY_LOCALIZATION::BuySlotDes),
        Localization::Get(KEY_LOCALIZATION::Buy), rewardBuyExpandSlot, [this] { OnActiveExpandSlot(); });
}

void ScreenDroneSearch::OnActiveExpandSlot() {
    UserProfile* user = Player();
    if (!user) return;
    // BuySlot gets the profile and not the price shown, so its own result decides whether the
    // purchase went through.
    const TimedResult r = DroneSearchActions::BuySlot(*user);
    // The result names what is lacking, and the warning inserts it into its text.
    if (r.outcome == TimedOutcome::NotEnoughCurrency) {
        AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
        PopupWarning::Show(
            StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::EnoughCurrency), {r.missing}),
            2.0f);
    }
    if (r.Ok()) {
        LoadUI();
        RegisterEvent();  // the unlock buttons stop answering at four slots
    }
}

void ScreenDroneSearch::OnClickCheckResult(int slot) {
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    UserProfile* user = Player();
    if (!user) return;
    // Claim decides whether the slot has something to collect; on any refusal the screen stays as
    // it was.
    const TimedResult r = DroneSearchActions::Claim(*user, slot);
    if (!r.Ok()) return;
    // Redrawn first, so the slot already shows its new state behind the reward popup. A grant with
    // quantity 0 opens no popup.
    LoadUI();
    if (r.granted.Quantity != 0) PopupShowReward::Show(r.granted, "", 5.0f);
}

void ScreenDroneSearch::OnClickViewSearching(int slot) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = Player();
    // An empty slot or a missing profile gives null here, and no popup opens.
    if (const DroneData* d = user ? user->DroneSearch->GetDrone(slot) : nullptr)
        PopupDroneSearchReward::Show(d->dataReward);
}

void ScreenDroneSearch::OnClickDiscard(int slot) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = Player();
    const DroneData* d = user ? user->DroneSearch->GetDrone(slot) : nullptr;
    if (!d) return;
    // The callback holds its own copy of the drone, since the pointer into the profile's data may
    // no longer be valid when the player answers. Discard receives that copy and so knows which
    // drone the player was asked about.
    PopupConfirm::Show(
        Localization::Get(KEY_LOCALIZATION::DiscardDroneTit),
        Localization::Get(KEY_LOCALIZATION::DiscardDroneDes), "",
        [seen = *d] {
            UserProfile* u = Player();
            // The redraw goes through the hub because this callback does not capture the screen;
            // it is skipped when the discard did not succeed.
            if (u && DroneSearchActions::Discard(*u, seen).Ok()) Reload();
        },
        true);
}

void ScreenDroneSearch::OnClickTimeBoost(int slot) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = Player();
    if (!user) return;
    // The popup takes a position in the active list, which need not equal the slot: with drones
    // only in slots 0 and 2 the list has two entries, so slot 2 is found at position 0 or 1. A
    // slot without an active drone opens nothing.
    const auto& list = user->DroneSearch->listDroneActive;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].slot == slot) {
            PopupDroneSearchReduceTime::Show(list[i], static_cast<int>(i));
            return;
        }
}
