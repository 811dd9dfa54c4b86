/*
 * Gives the weekly hire board its starting state, its mapping to stored keys and defaults, and its
 * lookup by slot.
 */
#include "game/data/HireHeroData.h"

#include <array>

#include "game/core/GameClock.h"
#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"

namespace {

constexpr std::array<int, Hire::kSlots> kSlotIds{0, 1, 2, 3, 4, 5, 6, 7};

}  // namespace

HireHeroData::HireHeroData()
    : BaseUserData(DATA_KEY::HIRE_DATA, ::TypeName<HireHeroData>()), timeStart(GameClock::Now()) {}

void HireHeroData::Fields(SavedFields& f) {
    f.Records(listHireInfo, &Hire::Slot, kSlotIds, RecordRule<Hire>::WhenStored("codeName"));
    f.Field("selectedHero", selectedHero, 0);
    f.Field("scoreHire", scoreHire, 0);
    f.Field("timeStart", timeStart, [] { return GameClock::Now(); });
}

// The pointer goes into listHireInfo, so adding or removing records can invalidate it. Searching
// from the back lets the later of two records win.
Hire* HireHeroData::GetHire(int slot) {
    for (auto it = listHireInfo.rbegin(); it != listHireInfo.rend(); ++it)
        if (it->Slot == slot) return &*it;
    return nullptr;
}
