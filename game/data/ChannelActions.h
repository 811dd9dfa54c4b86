#pragma once

#include <cstdint>

#include "game/config/enums/HERO.h"

class Hero;
class UserProfile;

// The channel slots of a hero: who may support it, and the paid or saved
// changes of a slot, each one player action in one store transaction.
class ChannelActions {
  public:
    ChannelActions() = delete;

    enum class Result {
        Done,
        Invalid,    // no such owned hero or slot, or the slot is not in the state asked for
        NotEnough,  // the price is not held
        AtTop,      // the slot's level is already the highest
        NotStored,  // the store refused the transaction (memory holds the change)
    };
    static bool Ok(Result r) { return r == Result::Done || r == Result::NotStored; }

    // An owned hero may support the target: not channelled into another, not
    // the target, channelling nobody, star 5 or more, not in the campaign formation.
    static bool CanSupport(const UserProfile& profile, const Hero& target, const Hero& supporter);
    // The channel slots open at the hero's star (its evolve row's UnlockChannel).
    static int OpenSlots(const Hero& hero);
    // The slot's upgrade level; 0 for a slot outside the lists.
    static int SlotLevel(const Hero& hero, int slot);
    // Entry level of UpgradeChannelBonus; 0 outside it.
    static float LevelBonus(int level);
    // Entry level of UpgradeChannelCost; -1 at the top (no entry or no higher bonus).
    static std::int64_t LevelCost(int level);

    // Raises a slot's level for the target's element points (also an empty slot).
    static Result Upgrade(UserProfile& profile, HERO target, int slot);
    // Puts an eligible supporter into an open empty slot; free.
    static Result Place(UserProfile& profile, HERO target, int slot, HERO supporter);
    // Takes the supporter out of a slot holding one for RemoveChannelCost gems;
    // the slot keeps its level.
    static Result Stop(UserProfile& profile, HERO target, int slot);
};
