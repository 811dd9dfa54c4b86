#pragma once

#include "game/config/enums/ShortcutType.h"
#include "game/data/UserProfile.h"

// The one place where badges, shortcut buttons and navigation read whether a
// feature is open for the player.
struct FeatureUnlock {
    FeatureUnlock() = delete;
    // The profile's unlock state; Available while there is no profile.
    static UserProfile::FeatureUnlockState Of(ShortcutType type);
    static bool Available(ShortcutType type) {
        return Of(type) == UserProfile::FeatureUnlockState::Available;
    }
};
