/*
 * Draws the inventory panel and fills its grid from the player's resources. Show creates the panel
 * and OnAppear opens it on the items tab; the two tab handlers then switch which grid and which
 * mark are active. InitListItems redraws the item grid when that tab opens and whenever the hub
 * raises OnUpdateResource. Cells are pooled: a redraw hides them all and takes them back one by
 * one through Cell, so none is destroyed between redraws.
 */
#include "game/heroes/ScreenInventory.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/ResourceData.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupFrame.h"
#include "game/features/RewardItem.h"
#include "game/heroes/InventoryItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILocalize.h"

ScreenInventory* ScreenInventory::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenInventory>(UI_PANEL::InventoryScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

void ScreenInventory::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    // Cell copies InventoryItem::kTemplate, so the template has to be registered before the first
    // fill.
    InventoryItem::RegisterTemplate();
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
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::Inventory); });
    });
    // Builds one tab: the caption button is stored through out, and a bar of the same width and x
    // becomes its mark, which the tab handlers switch on for the open tab.
    const auto tab = [&](const char* name, engine::Ref<engine::ui::Button>* out, float x, int key,
                         engine::Ref<engine::GameObject>* mark) {
        PopupFrame::CaptionButton(b, name, out, 300, 90, x, 400, 0x3A4E7AFF, key);
        engine::ui::Image* on = nullptr;
        b.Image(std::string(name) + "Mark", &on)
            .Size(300, 10)
            .Pos(x, 350)
            .Color(0xFFD966FF)
            .RaycastTarget(false);
        *mark = on->gameObject();
    };
    tab("Items", &btnItems, -170, EnumToInt(KEY_LOCALIZATION::InventoryItemsTab), &ToggleItem);
    tab("Artifacts", &btnArtifacts, 170, EnumToInt(KEY_LOCALIZATION::InventoryArtifactsTab), &ToggleArtifact);
    for (auto* scroll : {&ItemScrollview, &ArtifactScrollview}) {
        engine::ui::ScrollRect* made = nullptr;
        b.ScrollView(scroll == &ItemScrollview ? "ItemGrid" : "ArtifactGrid", &made)
            .Size(1500, 760)
            .Pos(0, -90);
        // Seven cells of 200 with six gaps of 14 take 1498 of the 1500 width, so the 35 cells of
        // kMinCells make five full rows.
        engine::ui::Builder(*made->content()->gameObject()).Grid({200, 200}, {14, 14}).FitContent();
        *scroll = made;
    }
}

void ScreenInventory::OnAppear(float) {
    // Once the panel is initialised, a further call returns here and leaves the open tab as it is.
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    ShowItems();
}

void ScreenInventory::RegisterEvent() {
    // Old click listeners are dropped first, so registering twice doesn't run a handler twice per
    // click.
    if (btnClose) {
        btnClose->onClick.RemoveAllListeners();
        // The cast picks the overload of Close that takes no arguments, as the click event passes
        // none.
        btnClose->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    }
    if (btnItems) {
        btnItems->onClick.RemoveAllListeners();
        btnItems->onClick.AddListener(this, &ScreenInventory::ShowItems);
    }
    if (btnArtifacts) {
        btnArtifacts->onClick.RemoveAllListeners();
        btnArtifacts->onClick.AddListener(this, &ScreenInventory::ShowArtifacts);
    }
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateResource.AddListener(this, &ScreenInventory::InitListItems);
}

void ScreenInventory::UnregisterEvent() {
    for (engine::ui::Button* button : {btnClose.get(), btnItems.get(), btnArtifacts.get()})
        if (button) button->onClick.RemoveAllListeners();
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnUpdateResource.RemoveListener(this, &ScreenInventory::InitListItems);
}

// Runs on opening as well as on a click, so the click sound plays in both cases.
void ScreenInventory::ShowItems() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (ItemScrollview) ItemScrollview->gameObject()->SetActive(true);
    if (ArtifactScrollview) ArtifactScrollview->gameObject()->SetActive(false);
    if (ToggleItem) ToggleItem->SetActive(true);
    if (ToggleArtifact) ToggleArtifact->SetActive(false);
    InitListItems();
}

// Only switches visibility. The item cells stay pooled under the hidden grid, and ShowItems
// refills them on the way back.
void ScreenInventory::ShowArtifacts() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (ItemScrollview) ItemScrollview->gameObject()->SetActive(false);
    if (ArtifactScrollview) ArtifactScrollview->gameObject()->SetActive(true);
    if (ToggleItem) ToggleItem->SetActive(false);
    if (ToggleArtifact) ToggleArtifact->SetActive(true);
}

// Grows the pool until index i exists, then activates and returns that cell. Gives null without a
// scroll view or when the copy has no InventoryItem.
InventoryItem* ScreenInventory::Cell(std::size_t i) {
    while (cells.size() <= i && ItemScrollview) {
        engine::GameObject* made = nullptr;
        engine::ui::Builder(*ItemScrollview->content()->gameObject())
            .Instance(InventoryItem::kTemplate, &made);
        // A failed copy is stored as null too, which keeps the loop advancing and the indices
        // stable.
        cells.emplace_back(made ? made->GetComponent<InventoryItem>() : nullptr);
    }
    if (i >= cells.size() || !cells[i]) return nullptr;
    cells[i]->gameObject()->SetActive(true);
    return cells[i].get();
}

void ScreenInventory::InitListItems() {
    for (auto& cell : cells)
        if (cell) cell->gameObject()->SetActive(false);
    UserProfile* user = UserProfile::Peek();
    std::size_t used = 0;
    if (user && user->Resources) {
        // Entries with quantity 0 or less take no cell, so the filled cells stay contiguous from
        // index 0.
        for (const auto& [code, held] : user->Resources->Data)
            if (held.Quantity > 0)
                if (InventoryItem* cell = Cell(used++)) cell->Init(&held);
        user->Resources->Save(true);
    }
    // Pads with empty cells: 12 held resources fill 0 to 11 and this covers 12 to 34, while 40
    // held resources skip the loop.
    for (; used < static_cast<std::size_t>(kMinCells); ++used)
        if (InventoryItem* cell = Cell(used)) cell->Init(nullptr);
}

int ScreenInventory::FilledCells() const {
    int n = 0;
    // An active cell alone isn't proof of a resource, since padding cells are active too; the
    // cell's Root must be active as well.
    for (const auto& cell : cells)
        if (cell && cell->gameObject()->activeSelf() && cell->Root && cell->Root->gameObject()->activeSelf())
            ++n;
    return n;
}
