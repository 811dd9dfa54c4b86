#include "game/battle/find/FindEnemyMinHP.h"

#include <algorithm>
#include <limits>

#include "engine/objects/Transform.h"
#include "game/battle/find/TargetList.h"

IObject* FindEnemyMinHP::Search(const IObjectList& objects, engine::Vector3 posStart,
                                const std::vector<int>* except) {
    IObject* choice = nullptr;
    double best = std::numeric_limits<double>::infinity();
    if (const TargetList* pack = TargetList::Of(objects)) {
        const double* hp = pack->Hp();
        const int* ids = pack->Ids();
        const float turn = Turn();
        for (std::size_t i = 0, n = pack->size(); i < n; ++i) {
            if (!(hp[i] < best && hp[i] > 0.0)) continue;
            if (except && std::find(except->begin(), except->end(), ids[i]) != except->end()) continue;
            IObject* u = pack->UnitAt(i);
            if (u && InFront(turn, posStart, pack->Position(i))) {
                choice = u;
                best = hp[i];
            }
        }
        return choice;
    }
    for (const auto& entry : objects) {
        IObject* u = Candidate(entry, except);
        if (u && u->HpCurrent() < best && InFront(posStart, u->transform()->position())) {
            choice = u;
            best = u->HpCurrent();
        }
    }
    return choice;
}
