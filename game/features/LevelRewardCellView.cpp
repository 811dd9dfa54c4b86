/*
 * Builds a level reward row and fills it with a level, a reward icon and a line of text. BuildRow
 * creates the widgets and SetData writes them, ending with SetHighlight, which can also be called
 * alone to move the highlight without refilling the row.
 */
#include "game/features/LevelRewardCellView.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Text.h"
#include "game/core/StringExtensions.h"
#include "game/core/Utils.h"
#include "game/data/Reward.h"
#include "game/features/RewardItem.h"
#include "game/features/SocialLayout.h"
#include "game/ui/Localization.h"

void LevelRewardCellView::BuildRow(engine::ui::Builder& b) {
    // The template has to be registered before the Instance call below can use it by name.
    RewardItem::RegisterTemplate();
    auto* row = b.node().AddComponent<LevelRewardCellView>();
    b.Image("Highlight").Bind(&row->HighlightedFX).Stretch(2).Color(0xFFD96633).RaycastTarget(false);
    SocialLayout::Label(b, "Level", &row->Index, 120, 40, -380, 0, 28);
    engine::GameObject* cell = nullptr;
    b.Instance(RewardItem::kTemplate, &cell).Size(40, 40).Pos(-260, 0);
    if (cell) row->ItemIcon = cell->GetComponent<RewardItem>();
    SocialLayout::Label(b, "Info", &row->ItemInfoText, 560, 40, 80, 0, 28, false, engine::ui::Left);
}

void LevelRewardCellView::SetData(int index, const std::string& codeName, std::int64_t quantity,
                                  bool isHighlighted) {
    if (Index) Index->SetText(std::to_string(index));
    if (ItemIcon) ItemIcon->Init(Reward(codeName, quantity));
    // The code name doubles as the localization key, and the quantity is formatted before it goes
    // into {1}.
    if (ItemInfoText)
        ItemInfoText->SetText(StringExtensions::FillFormat(
            "{0} x{1}", {Localization::Get(std::string_view(codeName)), Utils::ToFormatString(quantity)}));
    gameObject()->SetActive(true);
    SetHighlight(isHighlighted);
}

void LevelRewardCellView::SetHighlight(bool on) {
    // Kept apart from the widgets, so Highlighted answers correctly even when they are null.
    highlighted_ = on;
    if (HighlightedFX) HighlightedFX->SetActive(on);
    for (engine::ui::Text* t : {Index.get(), ItemInfoText.get()})
        if (t) t->SetColor(on ? HighlightedTextColor : NormalTextColor);
}
