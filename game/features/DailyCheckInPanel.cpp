/*
 * Fills the daily check-in with one item per day and marks how far the player has come.
 * CreateItems makes the items, then Refresh binds them to their rewards and states from the
 * profile.
 */
#include "game/features/DailyCheckInPanel.h"

#include "game/data/CheckInActions.h"
#include "game/data/OtherData.h"
#include "game/data/UserProfile.h"
#include "game/features/DailyCheckInItem.h"

DailyCheckInPanel::DailyCheckInPanel() {
    ItemPrefab = DailyCheckInItem::kTemplate;
    CheckInItem::RegisterTemplate<DailyCheckInItem>(DailyCheckInItem::kTemplate);
}

bool DailyCheckInPanel::HasUnclaimedReward() const {
    const UserProfile* u = UserProfile::Peek();
    return u && u->Other && u->Other->DailyRewardLeft != 0;
}

void DailyCheckInPanel::CreateItems() {
    const int days = CheckInActions::DailyDays();
    for (int p = 0; p < days; ++p)
        if (CheckInItem* item = MakeItem()) AddToContainer(*item);
    Refresh();
}

// With next at 3 and a claim left, items 0 to 2 become claimed and 3 claimable; later ones keep
// the look Init gave them, as does 3 when no claim is left.
void DailyCheckInPanel::Refresh() {
    const UserProfile* u = UserProfile::Peek();
    if (!u || !u->Other) return;
    const int next = u->Other->DailyRewardIndex;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        const int p = static_cast<int>(i);
        const std::optional<Reward> reward = CheckInActions::DailyReward(p);
        if (!Items[i] || !reward) continue;
        Items[i]->Init(this, p, *reward);
        if (p == next && HasUnclaimedReward())
            Items[i]->SetClaimable();
        else if (p < next)
            Items[i]->SetClaimed();
    }
}
