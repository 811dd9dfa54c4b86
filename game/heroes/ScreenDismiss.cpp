/*
 * Runs the dismiss screen on a scratch copy of the profile's heroes. Init clones them into
 * ListData, clears the picks and the refund preview, fills the list and redraws. Add and remove
 * events from the global hub reach Pick, which updates heroesSelected, refund and ListData
 * together and then redraws both reward rows and the button. Dismiss hands heroesSelected to
 * HeroDismissAction against the real profile and, on success, runs Init again so that all three
 * start over from the changed profile.
 */
#include "game/heroes/ScreenDismiss.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "game/config/enums/EnumTraits.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/HeroDismissAction.h"
#include "game/data/HeroesData.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupShowReward.h"
#include "game/features/RewardItem.h"
#include "game/heroes/HeroDetailTab.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/HeroMaterialItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UIScrollview.h"

namespace {

constexpr std::uintptr_t kAddKey = 1, kRemoveKey = 2;
constexpr float kRowWidth = 1180;

// Puts the reward list and its scroll view on one image node, then links them to a content grid
// and to an inactive item that serves as the pattern for rows.
UIListReward* RewardRow(engine::ui::Builder& b, const std::string& name, const std::string& key, float y) {
    UIListReward* list = nullptr;
    UIScrollview* scroll = nullptr;
    b.Image(name)
        .Size(560, 330)
        .Pos(640, y)
        .Color(0x161E33FF)
        .AddTo<UIListReward>(&list)
        .AddTo<UIScrollview>(&scroll)
        .Children([&] {
            b.Text("Caption")
                .Size(520, 44)
                .Anchor(engine::ui::Top)
                .Pos(0, -26)
                .FontSize(28)
                .Bold()
                .Align(engine::ui::Left)
                .Label(Localization::Get(std::string_view(key)))
                .Do([&](engine::GameObject& go) { HeroLook::Localize(go, key); });
            engine::ui::RectTransform* content = nullptr;
            engine::GameObject* row = nullptr;
            b.Node("Content", &content).Size(540, 240).Pos(0, -45).Grid({120, 120}, {12, 12});
            if (auto* grid = b.Get<engine::ui::LayoutGroup>()) grid->SetChildAlignment(engine::ui::TopLeft);
            b.Children([&] { b.Instance(RewardItem::kTemplate, &row).Size(120, 120).Active(false); });
            scroll->Root = content;
            scroll->Prefab = row ? row->GetComponent<UIItem>() : nullptr;
        });
    list->ScrollView = scroll;
    return list;
}

}  // namespace

ScreenDismiss* ScreenDismiss::Show(HERO code) {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenDismiss>(UI_PANEL::DismissScreen) : nullptr;
    if (screen) screen->OnAppear(code);
    return screen;
}

void ScreenDismiss::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    // Must come before the RewardRow calls below, which instantiate RewardItem::kTemplate.
    RewardItem::RegisterTemplate();
    animIn = ANIM_IN::FADE_ALPHA;
    b.Image("Background").Stretch().Color(0x0E1424FF);
    b.Text("Title")
        .Size(800, 80)
        .Pos(-300, 480)
        .FontSize(44)
        .Bold()
        .Align(engine::ui::Left)
        .Label(Localization::Get(std::string_view("Dismiss")))
        .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "Dismiss"); });
    b.List("Heroes", HeroDetailTab::kRowHeight, &heroScrollView)
        .Size(kRowWidth, 940)
        .Pos(-330, -50)
        .Rows(
            [](engine::ui::Builder& row) {
                HeroDetailTab::MakeRow(row, "Row", kRowWidth, true);
                row.Stretch();
            },
            [this](int index, engine::GameObject& row) { BindRow(index, row); });
    listHeroSelected = RewardRow(b, "Selected", "DismissSelectedLb", 250);
    rewards = RewardRow(b, "Refund", "DismissRefundLb", -110);
    // The button's own image is fully transparent; the player sees one of two child images, which
    // CheckButtonAvailable swaps. The children ignore raycasts so that they do not take the click.
    b.Button("Dismiss", &dismissButton).Size(360, 110).Pos(640, -400).Color(0x00000000).Children([&] {
        engine::GameObject* on = nullptr;
        engine::GameObject* off = nullptr;
        b.Image("Enabled").Stretch().Color(0xD35400FF).RaycastTarget(false).Bind(&on);
        b.Image("Disabled").Stretch().Color(0x555B6EFF).RaycastTarget(false).Bind(&off);
        b.Text("Label")
            .Stretch(6)
            .FontSize(36)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .Label(Localization::Get(std::string_view("Dismiss")))
            .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "Dismiss"); });
        buttonEnable = on;
        buttonDisable = off;
    });
    b.Button("Close", &CloseButton)
        .Size(100, 100)
        .Anchor(engine::ui::TopRight)
        .Pos(-70, -70)
        .Color(0xC0392BFF)
        .Label("X")
        .FontSize(50);
}

void ScreenDismiss::OnAppear(HERO code) {
    // A second call on an initialised screen returns before code is stored, so the list keeps the
    // hero it was opened on and the picks stay.
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    originSelect = code;
    Init();
}

void ScreenDismiss::Close() {
    GoBack();
}

// Also runs after a successful dismissal, so it must drop the earlier picks as well as fill the
// list. Without a profile the list is empty.
void ScreenDismiss::Init() {
    ListData.clear();
    if (const UserProfile* profile = HeroLook::Profile(); profile && profile->Heroes)
        for (const Hero& h : profile->Heroes->Heroes) ListData.push_back(h.Clone());
    heroesSelected.Clear();
    refund.Clear();
    InitListHero();
    Redraw();
}

// Leaves one row above the hero the screen was opened on: index 5 jumps to row 4, while index 0
// gives -1 and is raised to 0. A hero that is not in the list also leads to row 0.
void ScreenDismiss::InitListHero() {
    if (!heroScrollView) return;
    heroScrollView->gameObject()->SetActive(true);
    heroScrollView->SetItemCount(static_cast<int>(ListData.size()));
    int at = 0;
    for (std::size_t i = 0; i < ListData.size(); ++i)
        if (ListData[i].CodeName == originSelect) at = static_cast<int>(i);
    heroScrollView->JumpTo(std::max(0, at - 1));
    heroScrollView->Refresh();
}

// The row shows the working copy: its cards count and pick on it.
void ScreenDismiss::BindRow(int index, engine::GameObject& row) {
    auto* tab = row.GetComponentInChildren<HeroDetailTab>();
    if (!tab || index < 0 || static_cast<std::size_t>(index) >= ListData.size()) return;
    const Hero& copy = ListData[static_cast<std::size_t>(index)];
    // The tab is set up from the profile's hero; only its cards in dismiss mode get the working
    // copy, so a row bound again takes earlier picks into account.
    tab->Init(HeroLook::Owned(copy.CodeName));
    for (auto* cards : {&tab->normalCards, &tab->superCards})
        for (auto& card : *cards)
            if (card && card->Dismiss) {
                card->DismissData = copy;
                card->RefreshCount();
            }
}

// Serves both directions: copies is 1 for a pick and -1 for putting one back. The selection, the
// refund and the working counts must move together or the screen would contradict itself.
void ScreenDismiss::Pick(HERO code, int star, int copies) {
    heroesSelected.Add(std::string(EnumName(code)), copies, star);
    // The last argument is true when a copy is put back. Without the table the pick still counts,
    // but the refund preview does not change.
    if (const HeroSystemConfig* table = HeroLook::Table())
        refund.Add(HeroDismissAction::CopyRefund(*table, code, star, copies < 0));
    // Materials starts at star 4: a 4-star pick changes slot 0, a 5-star pick slot 1. Subtracting
    // copies lowers the count on a pick and raises it on a return, so 3 becomes 2 and then 3
    // again. Lower stars and slots past the end change no count.
    for (Hero& h : ListData)
        if (h.CodeName == code && star >= 4 && static_cast<std::size_t>(star - 4) < h.Materials.size())
            h.Materials[static_cast<std::size_t>(star - 4)] -= copies;
    Redraw();
}

void ScreenDismiss::AddHero(HERO code, int star) {
    Pick(code, star, 1);
}

void ScreenDismiss::RemoveHero(HERO code, int star) {
    Pick(code, star, -1);
}

// The selected items are marked after Init, and again on each redraw, because the mark goes on the
// objects found in ListObjects at that moment. The refund items get no mark.
void ScreenDismiss::Redraw() {
    if (listHeroSelected) {
        listHeroSelected->Init(heroesSelected, "", true);
        if (listHeroSelected->ScrollView)
            for (auto& row : listHeroSelected->ScrollView->ListObjects)
                if (auto* item = dynamic_cast<RewardItem*>(row.get())) item->IsDismissItem = true;
    }
    if (rewards) rewards->Init(refund, "", true);
    CheckButtonAvailable();
}

// Looks at quantities and not at the number of entries, so an entry brought back to zero does not
// enable the button.
void ScreenDismiss::CheckButtonAvailable() {
    bool any = false;
    for (const Reward& r : heroesSelected.AllRewards()) any = any || r.Quantity > 0;
    if (buttonEnable) buttonEnable->SetActive(any);
    if (buttonDisable) buttonDisable->SetActive(!any);
}

// A result of Nothing ends quietly, any other failure warns and keeps the picks, and success shows
// the refund reported by the action before starting over.
void ScreenDismiss::Dismiss() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* profile = HeroLook::Profile();
    if (!profile) return;
    const HeroDismissAction::Outcome out = HeroDismissAction::Apply(*profile, heroesSelected);
    if (out.result == HeroDismissAction::Result::Nothing) return;
    if (!out.Ok()) {
        AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
        PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::INSUFFICIENT_RESOURCES_WARNING), 2.0f);
        return;
    }
    PopupShowReward::Show(out.refund, "", 5.0f);
    Init();
}

void ScreenDismiss::RegisterEvent() {
    // The cast picks the Close overload without arguments, since the header also brings in those
    // of UIPanel.
    if (CloseButton)
        CloseButton->onClick.AddListener(this, static_cast<void (ScreenDismiss::*)()>(&ScreenDismiss::Close));
    if (dismissButton) dismissButton->onClick.AddListener(this, &ScreenDismiss::Dismiss);
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnAddHeroToDismiss.AddListener(this, kAddKey, [this](HERO h, int s) { AddHero(h, s); });
        hub->OnRemoveHeroFromDismiss.AddListener(this, kRemoveKey,
                                                 [this](HERO h, int s) { RemoveHero(h, s); });
    }
}

// The buttons belong to this screen, so all their listeners go. The hub is shared, so only the
// entries under this screen's two keys are removed.
void ScreenDismiss::UnregisterEvent() {
    for (engine::ui::Button* button : {CloseButton.get(), dismissButton.get()})
        if (button) button->onClick.RemoveAllListeners();
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnAddHeroToDismiss.RemoveListener(this, kAddKey);
        hub->OnRemoveHeroFromDismiss.RemoveListener(this, kRemoveKey);
    }
}
