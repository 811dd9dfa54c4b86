/*
 * Shares one cached finder each for maximum damage and minimum hit points, and makes a new nearest
 * finder per call.
 */
#include "game/battle/find/FindPlayerFactory.h"

#include "game/battle/find/FindPlayerMaxDamage.h"
#include "game/battle/find/FindPlayerMinHP.h"
#include "game/battle/find/FindPlayerNearest.h"

FindPlayerFactory::FindPlayerFactory() {
    cache_.reserve(3);
}

std::shared_ptr<IFindPlayer> FindPlayerFactory::GetAlgori(TYPE_FIND_PLAYER type) {
    // Any other value returns here before the cache is touched, so the branch below has just two
    // cases to tell apart.
    if (type != TYPE_FIND_PLAYER::MAX_DAMAGE && type != TYPE_FIND_PLAYER::MIN_HP)
        return std::make_shared<FindPlayerNearest>();
    auto& slot = cache_[type];
    if (!slot) {
        if (type == TYPE_FIND_PLAYER::MAX_DAMAGE)
            slot = std::make_shared<FindPlayerMaxDamage>();
        else
            slot = std::make_shared<FindPlayerMinHP>();
    }
    return slot;
}
