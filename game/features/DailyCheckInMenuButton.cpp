/*
 * Gives the daily check-in tab its localized title and keeps it selectable unconditionally.
 */
#include "game/features/DailyCheckInMenuButton.h"

#include "game/ui/Localization.h"

std::string DailyCheckInMenuButton::Title() const {
    return Localization::Get(KEY_LOCALIZATION::DAILY_CHECK_IN_REWARD_TITLE);
}

bool DailyCheckInMenuButton::CanBeSelected() const {
    return true;
}
