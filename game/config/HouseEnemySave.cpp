/*
 * Reads one wave from its config object, with its slots, home move and enemy groups, and counts
 * its enemies by adding up the group sizes.
 */
#include "game/config/HouseEnemySave.h"

#include <string>

#include "game/config/ConfigReader.h"

int HouseEnemySave::GetTotalEnemy() const {
    int n = 0;
    for (const EnemyMoveSave& g : enemyMove) n += static_cast<int>(g.enemyConfig.size());
    return n;
}

HouseEnemySave HouseEnemySave::Read(ConfigObject& o) {
    HouseEnemySave w;
    std::vector<std::vector<float>> slots = o.GetArray<std::vector<float>>("lsHouse");
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::vector<float>& s = slots[i];
        if (s.size() != 2 && s.size() != 3) {
            o.Error("lsHouse[" + std::to_string(i) + "]", "expected [x, y] or [x, y, z]");
            // A malformed slot is reported under its table index and dropped, so later slots move
            // down one place in lsHouse.
            continue;
        }
        // A two-number slot lies at z 0.
        w.lsHouse.push_back({s[0], s[1], s.size() == 3 ? s[2] : 0.0f});
    }
    w.houseMoveData = o.GetObject("houseMoveData", [](ConfigObject& h) { return HouseMoveData::Read(h); });
    w.enemyMove = o.GetRows("enemyMove", [](ConfigObject& g) { return EnemyMoveSave::Read(g); });
    return w;
}
