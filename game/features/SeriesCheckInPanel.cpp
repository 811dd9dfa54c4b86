/*
 * Shows a check-in series from the claim states kept in the user profile. BuildSeries lays out the
 * grid and the final cell, CreateItems provides a cell for each state, and Refresh writes the
 * rewards and marks. A position in Items stands for the same day as that position in the states,
 * so the two orders must agree.
 */
#include "game/features/SeriesCheckInPanel.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "game/config/enums/CLAIM_STATE.h"
#include "game/data/OtherData.h"
#include "game/data/UserProfile.h"
#include "game/features/CheckInItem.h"

namespace {

// Points into the profile's own data, so use the result at once and don't keep it. Null without a
// profile or its Other part.
const std::vector<CLAIM_STATE>* States(CheckInActions::Series s) {
    const UserProfile* u = UserProfile::Peek();
    if (!u || !u->Other) return nullptr;
    return s == CheckInActions::Series::NewUser ? &u->Other->NewbieRewardStates
                                                : &u->Other->ReturnedRewardStates;
}

}  // namespace

void SeriesCheckInPanel::BuildSeries(engine::ui::Builder& b, SeriesCheckInPanel& panel) {
    BuildGrid(b, panel);
    b.Children([&] {
        engine::GameObject* final = nullptr;
        b.Instance(panel.ItemPrefab, &final).Pos(0, -380).Scale(1.2f);
        panel.FinalRewardItem = final ? final->GetComponent<CheckInItem>() : nullptr;
    });
}

bool SeriesCheckInPanel::HasUnclaimedReward() const {
    const std::vector<CLAIM_STATE>* states = States(series());
    return states && std::find(states->begin(), states->end(), CLAIM_STATE::CLAIMABLE) != states->end();
}

void SeriesCheckInPanel::CreateItems() {
    const std::vector<CLAIM_STATE>* states = States(series());
    const int days = states ? static_cast<int>(states->size()) : 0;
    for (int p = 0; p < days; ++p) {
        // With 7 days, p 0 to 6, day 6 takes the cell built apart and the others go to the grid.
        // Without that cell, the last day gets a grid cell too.
        if (p == days - 1 && FinalRewardItem) {
            Items.push_back(FinalRewardItem);
            break;
        }
        if (CheckInItem* item = MakeItem()) AddToContainer(*item);
    }
    Refresh();
}

void SeriesCheckInPanel::Refresh() {
    const std::vector<CLAIM_STATE>* states = States(series());
    if (!states) return;
    // Stops at the shorter list, so a differing count cannot read past either end.
    for (std::size_t i = 0; i < Items.size() && i < states->size(); ++i) {
        const int p = static_cast<int>(i);
        const std::optional<Reward> reward = CheckInActions::SeriesReward(series(), p);
        if (!Items[i] || !reward) continue;
        Items[i]->Init(this, p, *reward);
        // Days in other states keep the look Init gave them.
        if ((*states)[i] == CLAIM_STATE::CLAIMABLE)
            Items[i]->SetClaimable();
        else if ((*states)[i] == CLAIM_STATE::CLAIMED)
            Items[i]->SetClaimed();
    }
}
