/*
 * Walks the list in order and stops at the first unit that passes, reading packed positions when
 * the list has a TargetList and each unit's transform otherwise.
 */
#include "game/battle/find/FindEnemyFirstWave.h"

#include "engine/objects/Transform.h"
#include "game/battle/find/TargetList.h"

IObject* FindEnemyFirstWave::Search(const IObjectList& objects, engine::Vector3 posStart,
                                    const std::vector<int>* except) {
    if (const TargetList* pack = TargetList::Of(objects)) {
        const float turn = Turn();
        // The cheap test first; liveness is read live for the few in front.
        for (std::size_t i = 0, n = pack->size(); i < n; ++i)
            if (pack->Present(i) && InFront(turn, posStart, pack->Position(i)))
                if (IObject* u = pack->UnitAt(i); u && Live(*u, except)) return u;
        return nullptr;
    }
    // Without packed data, liveness and exclusion are tested first, so a dead unit's transform is
    // never read.
    for (const auto& entry : objects)
        if (IObject* u = Candidate(entry, except); u && InFront(posStart, u->transform()->position()))
            return u;
    return nullptr;
}
