/*
 * Fills the widgets that are set and skips the others, so a row may lack some of them; the reward
 * overload unpacks into the code name one.
 */
#include "game/ui/UIItem.h"

#include "engine/platform/NumberFormat.h"
#include "game/data/Reward.h"
#include "game/ui/ShowTooltipItem.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

void UIItem::Init(const std::string& codeName, std::int64_t quantity) {
    CodeName = codeName;
    if (QuantityLb) QuantityLb->SetText(engine::NumberFormat::Grouped(static_cast<long long>(quantity)));
    if (ItemIcon) {
        ItemIcon->SetSprite(codeName);
        // Comes after SetSprite, as the native size is that of the new sprite.
        if (PixelPerfect) ItemIcon->MakePixelPerfect();
    }
    if (TooltipItem) TooltipItem->Setup(codeName);
}

void UIItem::Init(const Reward& reward) {
    Init(reward.CodeName(), reward.Quantity);
}
