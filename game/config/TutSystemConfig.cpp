/*
 * Keeps the steps of all tutorials in one flat list and looks them up by scanning it. Validate
 * groups the step numbers by tutorial to find duplicates, tutorials without steps and gaps, while
 * the lookups work on the rows in their loaded order.
 */
#include "game/config/TutSystemConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"

std::unique_ptr<TutSystemConfig> TutSystemConfig::Load(ConfigObject& root) {
    auto cfg = std::make_unique<TutSystemConfig>();
    cfg->AllTuts = root.GetRows("AllTuts", TutConfig::Read);
    return cfg;
}

void TutSystemConfig::Validate(ConfigReader& reader) const {
    std::map<::Tutorial, std::set<int>> steps;
    for (std::size_t i = 0; i < AllTuts.size(); ++i) {
        const TutConfig& t = AllTuts[i];
        // Indexing the map also creates the tutorial's entry, which the search for tutorials
        // without steps relies on.
        if (!steps[t.Tutorial].insert(t.Step).second)
            reader.Warning(
                ConfigReader::RowName("", "AllTuts", i), "Step",
                fmt::format("a second row for {} step {}; the first one is used", t.Tutorial, t.Step));
    }
    // Every tutorial the game can show reads its steps here.
    for (::Tutorial tut : EnumValuesBeforeTotal<::Tutorial>())
        if (!steps.count(tut)) reader.Warning("", "AllTuts", fmt::format("no steps for {}", tut));
    // The popup walks steps one by one and finishes at the first missing row,
    // so a gap would cut the tutorial short.
    for (const auto& [tut, set] : steps) {
        // Steps count from 0 and the set iterates in ascending order. For {0, 1, 3} the loop
        // expects 2 when it meets 3 and reports that gap; later gaps of the same tutorial are not
        // listed.
        int expect = 0;
        for (int s : set) {
            if (s != expect) {
                reader.Error("", "AllTuts", fmt::format("{} has no step {} before step {}", tut, expect, s));
                break;
            }
            ++expect;
        }
    }
}

const TutConfig* TutSystemConfig::GetTutCfg(::Tutorial tut, int step) const {
    return FindFirstRow(AllTuts, [&](const TutConfig& c) { return c.Tutorial == tut && c.Step == step; });
}

// A result of 0 can mean a single step 0 or no rows at all; GetTutCfg with step 0 tells them
// apart.
int TutSystemConfig::GetTutMaxStep(::Tutorial tut) const {
    int max = 0;
    for (const TutConfig& c : AllTuts)
        if (c.Tutorial == tut) max = std::max(max, c.Step);
    return max;
}
