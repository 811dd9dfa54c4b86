/*
 * Keeps the lowest hit points accepted so far and lets a unit replace the choice only by going
 * below them. Packed arrays serve the scan when a TargetList exists; otherwise the same rule reads
 * each unit directly.
 */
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
            // The negated form also skips NaN. With 50, 30, 30 the first 30 replaces 50 and the
            // second is not below it.
            if (!(hp[i] < best && hp[i] > 0.0)) continue;
            if (except && std::find(except->begin(), except->end(), ids[i]) != except->end()) continue;
            IObject* u = pack->UnitAt(i);
            if (u && InFront(turn, posStart, pack->Position(i))) {
                choice = u;
                // The limit drops only after the frontal test; otherwise a unit behind with 10
                // would hide one in front with 40.
                best = hp[i];
            }
        }
        return choice;
    }
    // Hit points first: the exclusions and the frontal test only for a lower one.
    const float turn = Turn();
    for (const auto& entry : objects) {
        IObject* u = entry.get();
        if (!u) continue;
        const double hp = u->HpCurrent();
        if (!(hp < best && hp > 0.0) || (except && CheckEnemyInExcept(u, *except))) continue;
        if (InFront(turn, posStart, u->transform()->position())) {
            choice = u;
            best = hp;
        }
    }
    return choice;
}
