#pragma once

#include <functional>

#include "game/config/enums/ZONE.h"

// What the element screens call in subsystems not built yet, one link each;
// each is set by the subsystem that answers it, and an unset link falls back
// as named here. The team tactic popup and the play-mode analytics are the
// training screens' links (TrainingLinks::ShowTeamTactic with type 2,
// TrainingLinks::LogPlayMode with DailyBoss 2); the reminders go through
// UserDataLinks::ScheduleNotification and CancelNotification.
struct ElementLinks {
    ElementLinks() = delete;

    // The element formation editor (FormationGroup) over the zone's team; it
    // saves, recomputes the team tactic and raises OnElementUpdateTeamTatic.
    // Unset: the zone's team is filled with the best heroes it admits, up to
    // the hero cap (ElementTeamFill).
    static inline std::function<void(ZONE)> ShowFormation;

    // Unsets every link (tests).
    static void Reset() { ShowFormation = nullptr; }
};
