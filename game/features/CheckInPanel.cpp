/*
 * Lays out the grid of days and creates its items lazily. Subclasses implement CreateItems, for
 * which MakeItem provides instances of ItemPrefab.
 */
#include "game/features/CheckInPanel.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/RectTransform.h"
#include "game/features/CheckInItem.h"

void CheckInPanel::BuildGrid(engine::ui::Builder& b, CheckInPanel& panel) {
    b.Children([&] {
        engine::ui::RectTransform* grid = nullptr;
        b.Node("Days", &grid)
            .Size(1100, 620)
            .Pos(0, 20)
            .Grid({CheckInItem::kSize, CheckInItem::kSize + 70}, {16, 16});
        if (auto* layout = b.Get<engine::ui::LayoutGroup>()) layout->SetChildAlignment(engine::ui::Center);
        panel.ContentContainer = grid;
    });
}

void CheckInPanel::OnAppear() {
    // Items are made only while the list is empty, so later openings reuse them with the state
    // they last had.
    if (Items.empty()) CreateItems();
    gameObject()->SetActive(true);
}

void CheckInPanel::OnDisappear() {
    gameObject()->SetActive(false);
}

void CheckInPanel::AddToContainer(CheckInItem& item) {
    if (!ContentContainer) return;
    item.transform()->SetParent(ContentContainer.get(), false);
    // Places the item after its siblings, so the order of calls sets the order of days.
    item.transform()->SetAsLastSibling();
}

CheckInItem* CheckInPanel::MakeItem() {
    // Both the container and ItemPrefab must be set beforehand; otherwise the caller gets null and
    // Items stays unchanged.
    if (!ContentContainer || !ItemPrefab) return nullptr;
    engine::GameObject* made = nullptr;
    engine::ui::Builder(*ContentContainer->gameObject()).Instance(ItemPrefab, &made);
    CheckInItem* item = made ? made->GetComponent<CheckInItem>() : nullptr;
    if (item) Items.emplace_back(item);
    return item;
}
