#include "game/battle/find/FindEnemyRamdom.h"

#include "engine/objects/Transform.h"
#include "engine/platform/Random.h"

void FindEnemyRamdom::Init(IObject* controller) {
    AbsFindEnemy::Init(controller);
    lsEnemyCache.clear();
}

IObject* FindEnemyRamdom::Search(const IObjectList& objects, engine::Vector3 posStart,
                                 const std::vector<int>* except) {
    lsEnemyCache.assign(objects.begin(), objects.end());
    engine::Random::Shuffle(lsEnemyCache);
    for (const auto& entry : lsEnemyCache)
        if (IObject* u = Candidate(entry, except); u && InFront(posStart, u->transform()->position()))
            return u;
    return nullptr;
}
