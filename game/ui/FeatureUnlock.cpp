/*
 * Passes the question to the current profile, with open as the fallback.
 */
#include "game/ui/FeatureUnlock.h"

UserProfile::FeatureUnlockState FeatureUnlock::Of(ShortcutType type) {
    const UserProfile* user = UserProfile::Peek();
    return user ? user->CheckUnlockedFeature(type) : UserProfile::FeatureUnlockState::Available;
}
