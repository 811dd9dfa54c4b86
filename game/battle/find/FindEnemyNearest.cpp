#include "game/battle/find/FindEnemyNearest.h"

#include "engine/objects/Transform.h"

IObject* FindEnemyNearest::Search(const IObjectList& objects, engine::Vector3 posStart,
                                  const std::vector<int>* except) {
    IObject* choice = nullptr;
    float best = 10000.0f;
    for (const auto& entry : objects) {
        IObject* u = Candidate(entry, except);
        if (!u) continue;
        engine::Vector3 q = u->transform()->position();
        float s = SqrDistance2D(posStart, q);
        if (s < best && InFront(posStart, q)) {
            choice = u;
            best = s;
        }
    }
    return choice;
}
