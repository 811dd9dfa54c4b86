/*
 * Reads the element boss table from JSON into stage rows and boss movement, and looks stages up by
 * position. Load reports bad fields on the object being read and carries on, so one pass can
 * collect several faults. Validate then checks the rule that spans rows, the one linking a row's
 * position to its Stage.
 */
#include "game/config/ElementModeConfig.h"

#include <fmt/format.h>

#include "game/config/ConfigReader.h"
#include "game/config/LiveConfigChecks.h"

namespace {

ElementData ReadStage(ConfigObject& row) {
    ElementData d;
    row.Field("Stage", d.Stage);
    row.Field("RewardGold", d.RewardGold);
    row.Field("RewardElement", d.RewardElement);
    row.Field("ATK", d.ATK);
    row.Field("HP", d.HP);
    row.Field("DEF", d.DEF);
    CheckPositive(row, "RewardGold", d.RewardGold);
    CheckPositive(row, "RewardElement", d.RewardElement);
    CheckPositive(row, "ATK", d.ATK);
    CheckPositive(row, "HP", d.HP);
    // Zero is accepted; only a negative value is a fault, and the row is returned either way.
    if (d.DEF < 0.0f) row.Error("DEF", fmt::format("must not be negative, got {}", d.DEF));
    return d;
}

}  // namespace

std::unique_ptr<ElementModeConfig> ElementModeConfig::Load(ConfigObject& root) {
    auto cfg = std::make_unique<ElementModeConfig>();
    cfg->listData = root.GetRows("listData", ReadStage);
    if (root.Has("listData")) root.RequireNotEmpty("listData", cfg->listData.size());
    root.GetObject("bossMove", [&](ConfigObject& move) {
        cfg->houseMove = move.GetObject("houseMove", [](ConfigObject& h) { return HouseMoveData::Read(h); });
        cfg->pathMove = move.GetObject("pathMove", [](ConfigObject& p) { return PathData::Read(p); });
        move.Field("speedMove", cfg->speedMove);
        if (!(cfg->speedMove > 0.0f)) move.Error("speedMove", "must be above 0");
        if (cfg->pathMove.pathArray.empty()) move.Error("pathMove", "needs at least one point");
        // The results were already written through cfg; this value is only a placeholder.
        return 0;
    });
    return cfg;
}

// Row 0 must be stage 1, so a row 2 holding Stage 4 is reported as needing 3.
void ElementModeConfig::Validate(ConfigReader& reader) const {
    // The mode keys its progress by row index and shows Stage: they must agree.
    for (std::size_t i = 0; i < listData.size(); ++i)
        if (listData[i].Stage != static_cast<int>(i) + 1)
            reader.Error(ConfigReader::RowName("", "listData", i), "Stage",
                         fmt::format("row {} must be stage {}, got {}", i, i + 1, listData[i].Stage));
}

// The negative test comes first because the cast would turn -1 into a huge index.
const ElementData* ElementModeConfig::GetStage(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= listData.size()) return nullptr;
    return &listData[static_cast<std::size_t>(index)];
}
