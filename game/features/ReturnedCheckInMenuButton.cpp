/*
 * Gives the returned player's tab its localized title and its selection test.
 */
#include "game/features/ReturnedCheckInMenuButton.h"

#include "game/data/OtherData.h"
#include "game/data/UserProfile.h"
#include "game/ui/Localization.h"

std::string ReturnedCheckInMenuButton::Title() const {
    return Localization::Get(KEY_LOCALIZATION::RETURNED_USER_CHECK_IN_REWARD_TITLE);
}

bool ReturnedCheckInMenuButton::CanBeSelected() const {
    const UserProfile* u = UserProfile::Peek();
    // A missing profile or missing Other data counts as not selectable.
    return u && u->Other && u->Other->IsReturnedUser();
}
