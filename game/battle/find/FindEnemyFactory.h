#pragma once

#include <memory>
#include <unordered_map>

#include "game/battle/IFindEnemy.h"
#include "game/battle/find/TypeFindEnemyEnumComparer.h"
#include "game/core/SingletonClass.h"

// The enemy finders by TYPE_FIND_ENEMY: FIRST_WAVE, NEAREST, MIN_HP, and
// the random finder for any other value. Main thread only.
class FindEnemyFactory : public SingletonClass<FindEnemyFactory> {
  public:
    // The cached finder of that type, made on the first request.
    IFindEnemy* GetAlgori(TYPE_FIND_ENEMY type);
    // A finder of its own for one shot pattern (bind it with Init); the chain
    // lightning maps NEAREST to its own finder.
    static std::unique_ptr<IFindEnemy> Create(TYPE_FIND_ENEMY type, bool chainLightning = false);
    // Whether finder is what Create makes for that type (so it can be bound again).
    static bool Fits(const IFindEnemy& finder, TYPE_FIND_ENEMY type, bool chainLightning = false);

  private:
    friend class SingletonClass<FindEnemyFactory>;
    FindEnemyFactory();
    std::unordered_map<TYPE_FIND_ENEMY, std::unique_ptr<IFindEnemy>, TypeFindEnemyEnumComparer,
                       TypeFindEnemyEnumComparer>
        cache_;
};
