/*
 * Loads one level pattern and checks that its waves can be played. Load reads waves through
 * HouseEnemySave, and Validate walks waves, groups and enemies, naming the exact row of each fault
 * and going on after it. Whether an enemy id exists is not checked here, since that needs the
 * enemy table.
 */
#include "game/config/LevelSave.h"

#include <fmt/format.h>

#include "game/config/ConfigReader.h"

int LevelSave::GetFirstEnemyID() const {
    // The tests run from the outside in, so each [0] is read only once its list is known to have
    // an entry. Only the first group of the first wave counts: if it is empty the result is 0,
    // even when later groups hold enemies.
    if (lsHouseEnemySave.empty() || lsHouseEnemySave[0].enemyMove.empty() ||
        lsHouseEnemySave[0].enemyMove[0].enemyConfig.empty())
        return 0;
    return lsHouseEnemySave[0].enemyMove[0].enemyConfig[0].enemyID;
}

std::unique_ptr<LevelSave> LevelSave::Load(ConfigObject& root) {
    auto level = std::make_unique<LevelSave>();
    level->lsHouseEnemySave =
        root.GetRows("lsHouseEnemySave", [](ConfigObject& w) { return HouseEnemySave::Read(w); });
    return level;
}

void LevelSave::Validate(ConfigReader& reader) const {
    if (lsHouseEnemySave.size() < static_cast<std::size_t>(kMinWaves))
        reader.Error(
            "", "lsHouseEnemySave",
            fmt::format("holds {} waves; stages up to 150 start at wave index 2, so at least {} are needed",
                        lsHouseEnemySave.size(), kMinWaves));
    for (std::size_t w = 0; w < lsHouseEnemySave.size(); ++w) {
        const HouseEnemySave& wave = lsHouseEnemySave[w];
        std::string waveRow = ConfigReader::RowName("", "lsHouseEnemySave", w);
        if (wave.enemyMove.empty()) reader.Error(waveRow, "enemyMove", "a wave needs at least one group");
        for (std::size_t g = 0; g < wave.enemyMove.size(); ++g) {
            const EnemyMoveSave& group = wave.enemyMove[g];
            std::string groupRow = ConfigReader::RowName(waveRow, "enemyMove", g);
            // A wave with no enemies would never end: its kill count never reaches it.
            if (group.enemyConfig.empty())
                reader.Error(groupRow, "enemyConfig", "a group needs at least one enemy");
            // Path and home slot are only required of groups that fly home; the check for an empty
            // group above applies to every move type.
            if (group.enemyMoveType != EnemyMove::GO_HOUSE) continue;
            if (group.startMoveNodesData.pathArray.empty())
                reader.Error(ConfigReader::ChildName(groupRow, "startMoveNodesData"), "pathArray",
                             "a group that flies home needs at least one point");
            for (std::size_t e = 0; e < group.enemyConfig.size(); ++e) {
                // houseID is an index into this wave's lsHouse: five slots allow 0 to 4, and a
                // wave without slots allows none.
                int house = group.enemyConfig[e].houseID;
                if (house < 0 || house >= static_cast<int>(wave.lsHouse.size()))
                    reader.Error(
                        ConfigReader::RowName(groupRow, "enemyConfig", e), "houseID",
                        fmt::format("{} is not a slot of this wave (it has {})", house, wave.lsHouse.size()));
            }
        }
    }
}
