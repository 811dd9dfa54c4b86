/*
 * Picks the pattern name of a stage from authored rows and lists, and checks that data. Load fills
 * the rows and the two lists, and Validate reports gaps, overlaps and pattern ranges that leave a
 * list. GetLevelConfig does not rely on Validate having passed: bad rows lead to a fallback name
 * instead of a read outside the list. Rows count stages from 0, while callers and messages count
 * from 1.
 */
#include "game/config/LevelConfigManager.h"

#include <fmt/format.h>

#include <set>

#include "engine/platform/Log.h"
#include "game/config/ConfigReader.h"

namespace {

// GetLevelConfig returns a reference, so the empty name must be an object that outlives the call.
const std::string kNoPattern;

// Pattern names become asset file names, so they stay plain.
bool IsPatternName(const std::string& name) {
    if (name.empty()) return false;
    // Only these ASCII characters pass, whatever the locale, so a name can carry neither a path
    // separator nor a file extension.
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

void CheckPatternList(ConfigReader& reader, const std::vector<std::string>& list, const char* key) {
    if (list.empty()) {
        reader.Error("", key, "must not be empty");
        return;
    }
    std::set<std::string> seen;
    // A bad name is an error and never enters the set, so listing it twice gives two errors and no
    // duplicate warning. A repeated good name is only a warning, as it still loads.
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string field = std::string(key) + "[" + std::to_string(i) + "]";
        if (!IsPatternName(list[i]))
            reader.Error("", field,
                         "\"" + list[i] + "\" is not a pattern name (letters, digits, '_' and '-')");
        else if (!seen.insert(list[i]).second)
            reader.Warning("", field, "\"" + list[i] + "\" is listed twice");
    }
}

}  // namespace

const std::string& LevelConfigManager::GetLevelConfig(int stage, bool useUnder50) const {
    const int s = stage - 1;
    for (const DataLevel& row : dataLevel) {
        if (row.levelMin > s || s > row.levelMax) continue;
        const int span = row.patternLevelMax - row.patternLevelMin + 1;
        // A span of 0 would divide by zero below, and a negative stage index would give a negative
        // remainder. Both go straight to the fallback without a log line.
        if (span <= 0 || s < 0) break;
        const std::vector<std::string>& list = useUnder50 ? listPatternUnder50 : listPattern;
        // The remainder is taken from the stage index itself, not from its distance to levelMin.
        // With a row of stages 10 to 19 and patterns 4 to 6, stage 11 has s = 10 and span 3, so it
        // reads 4 + 1 = 5 and not the row's first pattern. The wide type keeps the sum from
        // overflowing an int.
        const long long index = static_cast<long long>(row.patternLevelMin) + s % span;
        if (index >= 0 && index < static_cast<long long>(list.size()))
            return list[static_cast<std::size_t>(index)];
        engine::LogWarning(
            fmt::format("[Config] LevelConfigManager: stage {} reads pattern {} past the {} list; "
                        "using the first pattern",
                        stage, index, useUnder50 ? "under-50" : "main"));
        // The first covering row decides alone; a later row that overlaps it is not tried.
        break;
    }
    // The fallback comes from the main list even when the under-50 list was asked for. The
    // reference points into the list, so it must not be kept across a change to it.
    return listPattern.empty() ? kNoPattern : listPattern.front();
}

// True means a fault was found. The test is looser than Validate: rows 0 to 10 and 10 to 20 pass
// here, while Validate reports them as an overlap.
bool LevelConfigManager::ValidateDataLevel() const {
    for (std::size_t i = 1; i < dataLevel.size(); ++i) {
        if (dataLevel[i].levelMin < dataLevel[i - 1].levelMax) {
            engine::Log(fmt::format("Data level index = {0} không hợp lệ", i));
            return true;
        }
    }
    return false;
}

std::unique_ptr<LevelConfigManager> LevelConfigManager::Load(ConfigObject& root) {
    auto t = std::make_unique<LevelConfigManager>();
    root.Field("folderPath", t->folderPath, std::string());
    t->dataLevel = root.GetRows("dataLevel", [](ConfigObject& row) {
        DataLevel d;
        row.Field("levelMin", d.levelMin);
        row.Field("levelMax", d.levelMax);
        row.Field("patternLevelMin", d.patternLevelMin);
        row.Field("patternLevelMax", d.patternLevelMax);
        return d;
    });
    root.Field("listPattern", t->listPattern);
    root.Field("listPatternUnder50", t->listPatternUnder50);
    return t;
}

void LevelConfigManager::Validate(ConfigReader& reader) const {
    CheckPatternList(reader, listPattern, "listPattern");
    CheckPatternList(reader, listPatternUnder50, "listPatternUnder50");
    if (dataLevel.empty()) {
        reader.Error("", "dataLevel", "must not be empty");
        return;
    }
    const int lastUnder50 = kLastUnder50Stage - 1;  // zero-based
    for (std::size_t i = 0; i < dataLevel.size(); ++i) {
        const DataLevel& d = dataLevel[i];
        std::string row = ConfigReader::RowName("", "dataLevel", i);
        if (d.levelMin > d.levelMax)
            reader.Error(row, "levelMax", fmt::format("{} is below levelMin {}", d.levelMax, d.levelMin));
        if (d.patternLevelMin < 0) reader.Error(row, "patternLevelMin", "must not be negative");
        if (d.patternLevelMin > d.patternLevelMax)
            reader.Error(row, "patternLevelMax",
                         fmt::format("{} is below patternLevelMin {}", d.patternLevelMax, d.patternLevelMin));
        if (i == 0 && d.levelMin != 0)
            reader.Error(
                row, "levelMin",
                fmt::format("the first row must start at 0 (stage 1); stages 1 to {} are not covered",
                            d.levelMin));
        if (i > 0) {
            const DataLevel& prev = dataLevel[i - 1];
            // Each row is compared only with the one before it, so rows must stand in rising
            // order. If the previous row ends at 9 and this one starts at 12, indices 10 and 11
            // are missing, reported as stages 11 to 12.
            if (d.levelMin > prev.levelMax + 1)
                reader.Error(row, "levelMin",
                             fmt::format("stages {} to {} are not covered", prev.levelMax + 2, d.levelMin));
            else if (d.levelMin <= prev.levelMax)
                reader.Error(
                    row, "levelMin",
                    fmt::format("{} overlaps the previous row (up to {}); the first row wins, so this "
                                "one is partly unreachable",
                                d.levelMin, prev.levelMax));
        }
        // A row's stages read the under-50 list, the main list or both.
        if (d.levelMin <= lastUnder50 && d.patternLevelMax >= static_cast<int>(listPatternUnder50.size()))
            reader.Error(row, "patternLevelMax",
                         fmt::format("{} is past listPatternUnder50 ({} patterns)", d.patternLevelMax,
                                     listPatternUnder50.size()));
        // A row from 40 to 59 serves both lists and must fit both. The upper end of the range is
        // tested, even if the row has too few stages to reach that pattern.
        if (d.levelMax > lastUnder50 && d.patternLevelMax >= static_cast<int>(listPattern.size()))
            reader.Error(
                row, "patternLevelMax",
                fmt::format("{} is past listPattern ({} patterns)", d.patternLevelMax, listPattern.size()));
    }
}
