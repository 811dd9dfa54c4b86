/*
 * Maps a finder type to its class in two ways: GetAlgori shares one cached finder per type, while
 * Create gives the caller a separate one. Fits mirrors Create's switch, so a change to one mapping
 * must be made in both.
 */
#include "game/battle/find/FindEnemyFactory.h"

#include <typeinfo>

#include "game/battle/find/FE_PurpleLightningNearest.h"
#include "game/battle/find/FindEnemyFirstWave.h"
#include "game/battle/find/FindEnemyMinHP.h"
#include "game/battle/find/FindEnemyNearest.h"
#include "game/battle/find/FindEnemyRamdom.h"

FindEnemyFactory::FindEnemyFactory() {
    cache_.reserve(5);
}

// Callers asking for the same type get the same object, so an Init through one of them rebinds the
// shooter for the others. The factory keeps ownership.
IFindEnemy* FindEnemyFactory::GetAlgori(TYPE_FIND_ENEMY type) {
    auto& slot = cache_[type];
    if (!slot) slot = Create(type);
    return slot.get();
}

std::unique_ptr<IFindEnemy> FindEnemyFactory::Create(TYPE_FIND_ENEMY type, bool chainLightning) {
    switch (type) {
        case TYPE_FIND_ENEMY::FIRST_WAVE:
            return std::make_unique<FindEnemyFirstWave>();
        case TYPE_FIND_ENEMY::NEAREST:
            if (chainLightning) return std::make_unique<FE_PurpleLightningNearest>();
            return std::make_unique<FindEnemyNearest>();
        case TYPE_FIND_ENEMY::MIN_HP:
            return std::make_unique<FindEnemyMinHP>();
        default: {
            auto f = std::make_unique<FindEnemyRamdom>();
            f->Init(nullptr);
            return f;
        }
    }
}

bool FindEnemyFactory::Fits(const IFindEnemy& finder, TYPE_FIND_ENEMY type, bool chainLightning) {
    // The exact class is compared because the chain lightning finder derives from
    // FindEnemyNearest; a dynamic_cast would accept it as the plain one.
    const std::type_info& t = typeid(finder);
    switch (type) {
        case TYPE_FIND_ENEMY::FIRST_WAVE:
            return t == typeid(FindEnemyFirstWave);
        case TYPE_FIND_ENEMY::NEAREST:
            return t == (chainLightning ? typeid(FE_PurpleLightningNearest) : typeid(FindEnemyNearest));
        case TYPE_FIND_ENEMY::MIN_HP:
            return t == typeid(FindEnemyMinHP);
        default:
            return t == typeid(FindEnemyRamdom);
    }
}
