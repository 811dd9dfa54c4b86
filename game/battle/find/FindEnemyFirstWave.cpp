#include "game/battle/find/FindEnemyFirstWave.h"

#include "engine/objects/Transform.h"

IObject* FindEnemyFirstWave::Search(const IObjectList& objects, engine::Vector3 posStart,
                                    const std::vector<int>* except) {
    for (const auto& entry : objects)
        if (IObject* u = Candidate(entry, except); u && InFront(posStart, u->transform()->position()))
            return u;
    return nullptr;
}
