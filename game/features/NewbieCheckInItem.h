/*
 * Ties the shared series item to the new user's series and badge; Label supplies the caption, and
 * kTemplate the name its panel registers.
 */
#pragma once

#include "game/features/SeriesCheckInItem.h"

// A day of the new player's check-in series.
class NewbieCheckInItem : public SeriesCheckInItem {
  public:
    static constexpr const char* kTemplate = "Features.NewbieCheckInItem";

  protected:
    CheckInActions::Series series() const override { return CheckInActions::Series::NewUser; }
    ShortcutType badge() const override { return ShortcutType::Checkin_NewUser; }
    std::string Label(int index) const override;
};
