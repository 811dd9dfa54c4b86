/*
 * Sets the caption even when there is no scroll view, then renews the view and fills one row per
 * reward shown.
 */
#include "game/ui/UIListReward.h"

#include "game/data/RewardList.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIScrollview.h"

void UIListReward::Init(const RewardList& rewards, const std::string& caption, bool skipEmpty) {
    if (contentLb) contentLb->SetText(caption);
    if (!ScrollView) return;
    ScrollView->Renew();
    const auto& all = rewards.AllRewards();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Skipped rewards leave gaps in the index: quantities 5, 0, 3 ask for rows 0 and 2.
        if (skipEmpty && all[i].Quantity <= 0) continue;
        if (UIItem* row = ScrollView->NewObject<UIItem>(static_cast<int>(i))) row->Init(all[i]);
    }
}
