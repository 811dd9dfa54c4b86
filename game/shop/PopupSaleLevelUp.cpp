/*
 * Shows a timed sale whose rewards form a scrolling list. Build prepares one hidden row as the
 * pattern for the list, and OnAppear starts the countdown through the base, then makes a row for
 * each shown reward.
 */
#include "game/shop/PopupSaleLevelUp.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/Reward.h"
#include "game/shop/SaleLevelUpItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIScrollview.h"

PopupSaleLevelUp* PopupSaleLevelUp::Show(const ShopPack& pack, const engine::DateTime& time) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupSaleLevelUp>(UI_PANEL::PopupSaleLevelUp) : nullptr;
    if (popup) popup->OnAppear(pack, time);
    return popup;
}

void PopupSaleLevelUp::Build(engine::ui::Builder& b) {
    SaleLevelUpItem::RegisterTemplate();
    BuildFrame(b, 1200, 860, [&] {
        UIScrollview* scroll = nullptr;
        b.Node("Rewards")
            .Size(SaleLevelUpItem::kWidth, 520)
            .Pos(0, 20)
            .AddTo<UIScrollview>(&scroll)
            .AddMask();
        b.Children([&] {
            engine::ui::RectTransform* content = nullptr;
            engine::GameObject* row = nullptr;
            b.Node("Content", &content).Stretch().Column(6);
            b.Children([&] {
                // This row only serves as the scroll view's Prefab below; it is inactive so that
                // it does not show up as an empty reward.
                b.Instance(SaleLevelUpItem::kTemplate, &row)
                    .Size(SaleLevelUpItem::kWidth, SaleLevelUpItem::kHeight)
                    .Active(false);
            });
            scroll->Root = content;
            scroll->Prefab = row ? row->GetComponent<UIItem>() : nullptr;
        });
        rewardView = scroll;
    });
}

void PopupSaleLevelUp::OnAppear(const ShopPack& sale, const engine::DateTime& time) {
    // Stores the pack that the title and ShownRewards read, so it has to come first.
    OpenSale(sale, time);
    if (txtTit) txtTit->SetText(Localization::Get(EnumName(pack.CodeName)));
    if (!rewardView) return;
    // Renewed before the loop, so rows are numbered from 0 on each opening.
    rewardView->Renew();
    const ConfigRewardList shown = ShownRewards();
    // The index is both the slot in the list and the row number given to Init.
    for (int i = 0; i < static_cast<int>(shown.size()); ++i)
        if (auto* row = rewardView->NewObject<SaleLevelUpItem>(i)) row->Init(Reward(shown[i]), i);
}
