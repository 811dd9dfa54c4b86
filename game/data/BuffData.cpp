/*
 * Keeps the player's buffs as a list of records looked up by code. AddBuff extends the held record
 * or appends a new one, then saves; BuffAvailable compares the expiry with the clock unless the
 * buff is permanent.
 */
#include "game/data/BuffData.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"

BuffData::BuffData() : BaseUserData(DATA_KEY::BUFF_DATA, ::TypeName<BuffData>()) {}

void BuffData::Fields(SavedFields& f) {
    f.Records(Buffs, &Buff::CodeName, EnumValuesBeforeTotal<BUFF>(),
              RecordRule<Buff>::WhenStored("ExpiredDate"));
}

// Searches from the end, so the latest of several records wins. The pointer goes into Buffs and
// can dangle once AddBuff appends.
Buff* BuffData::GetBuff(BUFF codeName) {
    for (auto it = Buffs.rbegin(); it != Buffs.rend(); ++it)
        if (it->CodeName == codeName) return &*it;
    return nullptr;
}

const Buff* BuffData::GetBuff(BUFF codeName) const {
    // The cast only shares the search, which modifies nothing.
    return const_cast<BuffData*>(this)->GetBuff(codeName);
}

bool BuffData::BuffAvailable(BUFF codeName) const {
    const Buff* buff = GetBuff(codeName);
    if (!buff) return false;
    // A buff expiring exactly now is still available.
    return buff->IsPermanent || buff->ExpiredDate >= engine::Clock::Current()->Now();
}

void BuffData::AddBuff(BUFF codeName, std::int64_t duration) {
    if (codeName == BUFF::NONE || codeName == BUFF::TOTAL || !EnumIsDefined<BUFF>(EnumToInt(codeName))) {
        engine::LogWarning("[BuffData] no buff " + std::string(EnumName(codeName)) + " to add");
        return;
    }
    engine::DateTime now = engine::Clock::Current()->Now();
    auto days = static_cast<double>(duration);
    // With two days left, a grant of 3 gives five days from now; after expiry it gives three. A
    // timed grant on a permanent buff moves the expiry but leaves it permanent.
    if (Buff* held = GetBuff(codeName)) {
        if (duration == -1) {
            held->IsPermanent = true;
        } else {
            // An expired buff runs again from now, not from its old expiry.
            engine::DateTime from = held->ExpiredDate < now ? now : held->ExpiredDate;
            held->ExpiredDate = from.AddDays(days);
        }
    } else {
        Buff added;
        added.CodeName = codeName;
        added.IsNew = true;
        added.IsPermanent = duration == -1;
        // A permanent buff still gets a date, though BuffAvailable does not look at it while
        // IsPermanent is set.
        added.ExpiredDate = duration == -1 ? now : now.AddDays(days);
        Buffs.push_back(added);
    }
    Save(true);
}
