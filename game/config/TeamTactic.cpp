/*
 * Loads a squad bonus and builds its display text. Load fills four lists that pair up by index,
 * elements with hero counts and stats with percentages, and reports lists of unequal length and
 * counts outside 1 to 5. The other methods only read those lists.
 */
#include "game/config/TeamTactic.h"

#include <fmt/format.h>

#include "game/config/ConfigReader.h"

int TeamTactic::TotalUnit() const {
    int total = 0;
    for (int n : ElementAmount) total += n;
    return total;
}

std::string TeamTactic::GetListName() const {
    std::string out;
    for (std::size_t i = 0; i < ElementTypes.size(); ++i) {
        if (i > 0) out += '_';
        out += EnumName(ElementTypes[i]);
    }
    return out;
}

// Each stat's enum name goes through the lookup to get its shown text, and {:g} drops trailing
// zeros, so 12.5 prints as "+12.5%" and 10.0 as "+10%". The loop stops at the shorter list, so a
// stat without a value is left out.
std::string TeamTactic::GetListStat(const ConfigTextLookup& text) const {
    std::string out;
    for (std::size_t i = 0; i < StatTypes.size() && i < BonusValues.size(); ++i) {
        if (i > 0) out += " / ";
        out += text(EnumName(StatTypes[i])) + " +" + fmt::format("{:g}", BonusValues[i]) + "%";
    }
    return out;
}

TeamTactic TeamTactic::Load(ConfigObject& row) {
    TeamTactic t;
    row.Field("ElementTypes", t.ElementTypes);
    row.Field("ElementAmount", t.ElementAmount);
    row.Field("StatTypes", t.StatTypes);
    row.Field("BonusValues", t.BonusValues);
    if (t.ElementAmount.size() != t.ElementTypes.size())
        row.Error("ElementAmount", "must have as many entries as ElementTypes (" +
                                       std::to_string(t.ElementTypes.size()) + ")");
    if (t.BonusValues.size() != t.StatTypes.size())
        row.Error("BonusValues",
                  "must have as many entries as StatTypes (" + std::to_string(t.StatTypes.size()) + ")");
    row.RequireNotEmpty("ElementTypes", t.ElementTypes.size());
    // A formation holds at most this many heroes; the totals are summed in int.
    constexpr int kMaxHeroes = 5;
    for (std::size_t i = 0; i < t.ElementAmount.size(); ++i)
        if (t.ElementAmount[i] < 1 || t.ElementAmount[i] > kMaxHeroes)
            row.Error("ElementAmount[" + std::to_string(i) + "]", "must be 1 to 5 heroes");
    return t;
}
