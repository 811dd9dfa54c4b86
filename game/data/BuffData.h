#pragma once

#include <cstdint>
#include <vector>

#include "game/config/enums/BUFF.h"
#include "game/data/BaseUserData.h"
#include "game/data/Buff.h"

// The player's buffs. A buff is held when its "BuffData_<buff>_ExpiredDate"
// key is stored; buffs are never removed, an expired one is held but not
// available.
class BuffData : public BaseUserData {
  public:
    std::vector<Buff> Buffs;

    BuffData();

    // The last held buff of the code; null when not held.
    Buff* GetBuff(BUFF codeName);
    const Buff* GetBuff(BUFF codeName) const;
    // Held, and permanent or not expired before now.
    bool BuffAvailable(BUFF codeName) const;
    // Grants a buff for `duration` days (-1: permanent) and saves with
    // upload. A running buff is extended from its expiry, an expired one
    // from now; a permanent grant keeps the expiry as it was.
    void AddBuff(BUFF codeName, std::int64_t duration);

  protected:
    void Fields(SavedFields& f) override;
};
