#pragma once

#include <memory>
#include <unordered_map>

#include "game/battle/IFindPlayer.h"
#include "game/battle/find/TypeFindPlayerEnumComparer.h"
#include "game/core/SingletonClass.h"

// The player finders by TYPE_FIND_PLAYER: MAX_DAMAGE, MIN_HP, and the
// nearest finder for any other value. The first two hold no state and are
// shared; the nearest measures from the enemy bound to it, so every request
// gets one of its own. Main thread only.
class FindPlayerFactory : public SingletonClass<FindPlayerFactory> {
  public:
    std::shared_ptr<IFindPlayer> GetAlgori(TYPE_FIND_PLAYER type);

  private:
    friend class SingletonClass<FindPlayerFactory>;
    FindPlayerFactory();
    std::unordered_map<TYPE_FIND_PLAYER, std::shared_ptr<IFindPlayer>, TypeFindPlayerEnumComparer,
                       TypeFindPlayerEnumComparer>
        cache_;
};
