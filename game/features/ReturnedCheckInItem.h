/*
 * Adapts the inherited series cell to returned players by fixing its series, its badge and its
 * caption.
 */
#pragma once

#include "game/features/SeriesCheckInItem.h"

// A day of the returned player's check-in series.
class ReturnedCheckInItem : public SeriesCheckInItem {
  public:
    static constexpr const char* kTemplate = "Features.ReturnedCheckInItem";

  protected:
    CheckInActions::Series series() const override { return CheckInActions::Series::ReturnedUser; }
    ShortcutType badge() const override { return ShortcutType::Checkin_ReturnUser; }
    // The index counts from zero, so index 0 reads "Day 1".
    std::string Label(int index) const override { return "Day " + std::to_string(index + 1); }
};
