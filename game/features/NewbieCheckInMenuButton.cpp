/*
 * Gives the tab its localized title and makes it selectable only for a newbie; a missing profile
 * or missing Other data answers false.
 */
#include "game/features/NewbieCheckInMenuButton.h"

#include "game/data/OtherData.h"
#include "game/data/UserProfile.h"
#include "game/ui/Localization.h"

std::string NewbieCheckInMenuButton::Title() const {
    return Localization::Get(KEY_LOCALIZATION::NEW_USER_CHECK_IN_REWARD_TITLE);
}

bool NewbieCheckInMenuButton::CanBeSelected() const {
    const UserProfile* u = UserProfile::Peek();
    return u && u->Other && u->Other->IsNewbie();
}
