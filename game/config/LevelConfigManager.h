#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/config/ConfigAssetManager.h"

class ConfigObject;
class ConfigReader;

// A range of zero-based stages mapped onto a range of pattern indices (both
// ranges include their ends).
struct DataLevel {
    int levelMin = 0;
    int levelMax = 0;
    int patternLevelMin = 0;
    int patternLevelMax = 0;
};

// Maps a campaign stage onto one of the authored wave layouts. The layouts
// are named here; each name is a level pattern asset (assets/levels/<name>.json)
// that the stage flow loads.
class LevelConfigManager : public ConfigAssetManager {
  public:
    std::vector<DataLevel> dataLevel;
    // Layouts used from stage 51 on.
    std::vector<std::string> listPattern;
    // Layouts used up to stage 50.
    std::vector<std::string> listPatternUnder50;

    // The layout of a stage (from 1): the first row covering stage - 1 picks
    // patternLevelMin + (stage - 1) mod span from the under-50 list when
    // useUnder50 is set, else from the main list. A stage no row covers (or
    // an index past its list) gives listPattern[0]; an empty main list an
    // empty name.
    const std::string& GetLevelConfig(int stage, bool useUnder50) const;
    // Authoring check: logs the first row whose levelMin lies below the
    // previous row's levelMax and returns true for it; false otherwise.
    bool ValidateDataLevel() const;

    static std::unique_ptr<LevelConfigManager> Load(ConfigObject& root);
    // Start-up check: both pattern lists hold valid names, the rows cover
    // every stage from 1 upward without gaps or overlaps, and every row's
    // pattern range lies inside the list(s) its stages read.
    void Validate(ConfigReader& reader) const;

    // Stages up to this one read the under-50 list.
    static constexpr int kLastUnder50Stage = 50;
};
