#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "game/data/Reward.h"

class UserProfile;

// The alphabet event's changes: a dropped letter, the exchange of a full
// set for the weekday's next reward, and a missing letter bought for gems.
// Each re-tests its own conditions (a second tap finds them gone) and is
// applied in one store transaction.
class AlphabetActions {
  public:
    AlphabetActions() = delete;

    static constexpr int kLetters = 7;
    static constexpr int kExchangesPerDay = 5;
    static constexpr int kLetterPrice = 50;  // gems
    static constexpr int kLettersToBuy = 5;  // held before a letter can be bought

    // Letter `letter` becomes held (a held one stays; the drop is lost);
    // false when nothing changed.
    static bool Drop(UserProfile& p, int letter);
    // With all seven held and fewer than five exchanges today: the letters
    // cleared, the day's count one up, the reward granted, COLLECT_ALPHABET
    // counted and its battle-pass experience given. The reward, or nothing.
    static std::optional<Reward> Exchange(UserProfile& p, engine::DateTime now);
    // With five or six letters held (and exchanges left today) and the gems:
    // 50 gems taken, the lowest missing letter held. The letter, or nothing
    // (notEnough set when only the gems were missing).
    static std::optional<int> BuyLetter(UserProfile& p, bool* notEnough = nullptr);

    // Letters held.
    static int Held(const UserProfile& p);
    // The reward of exchange k (0 to 4) on the weekday of `now`; nothing
    // without a row or an entry.
    static std::optional<Reward> RewardOf(engine::DateTime now, int k);
};
