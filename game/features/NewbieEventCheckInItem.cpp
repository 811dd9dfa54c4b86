/*
 * Serves one day of the newbie event from the player's profile. The state is worked out from the
 * claimed flags and the current day index, while claiming goes through CheckInActions with the
 * profile and the day. ItemIndex counts from zero, and only the caption adds one.
 */
#include "game/features/NewbieEventCheckInItem.h"

#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "game/core/StringExtensions.h"
#include "game/core/Utils.h"
#include "game/data/CheckInActions.h"
#include "game/data/OtherData.h"
#include "game/data/UserProfile.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"

void NewbieEventCheckInItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate(kTemplate, [](engine::ui::Builder& b) {
        Build(b, *b.node().AddComponent<NewbieEventCheckInItem>());
    });
}

std::optional<Reward> NewbieEventCheckInItem::ClaimAction() {
    UserProfile* u = UserProfile::Peek();
    if (!u || !u->Loaded) return std::nullopt;
    std::optional<Reward> paid = CheckInActions::ClaimNewbieEventDay(*u, ItemIndex);
    // The badge is refreshed only after a payout; a refused claim returns nullopt and leaves it.
    if (paid) LocalNotification::RefreshBadge(ShortcutType::NewbieCheckin);
    return paid;
}

Reward NewbieEventCheckInItem::GetMyReward() const {
    return CheckInActions::NewbieEventReward(ItemIndex).value_or(Reward());
}

CHECKIN_REWARD_STATE NewbieEventCheckInItem::GetMyState() const {
    const UserProfile* u = UserProfile::Peek();
    if (!u || !u->Other) return CHECKIN_REWARD_STATE::Normal;
    // Claimed is tested first, as a past day would otherwise read as claimable again.
    if (Utils::CheckFlag(u->Other->NewbieEventCheckinIndex, ItemIndex)) return CHECKIN_REWARD_STATE::Claimed;
    // With a day index of 2, unclaimed items 0 to 2 are claimable and item 3 is not yet.
    return u->Other->GetDayIndex() < ItemIndex ? CHECKIN_REWARD_STATE::Normal
                                               : CHECKIN_REWARD_STATE::Claimable;
}

std::string NewbieEventCheckInItem::GetMyContent() const {
    return StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::CheckinDayFormat),
                                        {std::to_string(ItemIndex + 1)});
}
