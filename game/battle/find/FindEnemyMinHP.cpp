#include "game/battle/find/FindEnemyMinHP.h"

#include <limits>

#include "engine/objects/Transform.h"

IObject* FindEnemyMinHP::Search(const IObjectList& objects, engine::Vector3 posStart,
                                const std::vector<int>* except) {
    IObject* choice = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& entry : objects) {
        IObject* u = Candidate(entry, except);
        if (u && u->HpCurrent() < best && InFront(posStart, u->transform()->position())) {
            choice = u;
            best = u->HpCurrent();
        }
    }
    return choice;
}
