/*
 * Captions a check-in day from a localized format, counting from one: index 0 is shown as 1.
 */
#include "game/features/NewbieCheckInItem.h"

#include "game/core/StringExtensions.h"
#include "game/ui/Localization.h"

std::string NewbieCheckInItem::Label(int index) const {
    return StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::CheckinDayFormat),
                                        {std::to_string(index + 1)});
}
