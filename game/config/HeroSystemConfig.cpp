/*
 * Holds the hero tables and answers questions about them: rows by key, colours, element damage,
 * squad tactics, unlock stars, evolve refunds and merge draws. Load fills the tables from one
 * config object, Validate checks them against each other, and CalculateMergeRatio derives the
 * merge lists from ListHeroes. That last step is separate from Load and has to run before the
 * merge draws can find entries. Row lookups return pointers into the object's own vectors, so
 * these must not change while a result is in use. Several answers rest on row positions, above all
 * the star order of EvolveCfgs.
 */
#include "game/config/HeroSystemConfig.h"

#include <cmath>
#include <map>
#include <string>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"

// ---- lookups ------------------------------------------------------------------

const HeroConfig* HeroSystemConfig::GetHeroByName(HERO code) const {
    // If a key occurs twice, the later row wins; a key without a row gives null. The other
    // FindLastRow lookups follow the same rule.
    return FindLastRow(ListHeroes, [code](const HeroConfig& h) { return h.CodeName == code; });
}

std::vector<const HeroConfig*> HeroSystemConfig::GetListHeroByRarity(RARITY rarity) const {
    std::vector<const HeroConfig*> out;
    // Keeps the order of ListHeroes and leaves out disabled heroes, which GetHeroByName still
    // finds.
    for (const HeroConfig& h : ListHeroes)
        if (h.Rarity == rarity && !h.Disable) out.push_back(&h);
    return out;
}

const HeroBaseStatConfig* HeroSystemConfig::GetBaseStatByRarityLevel(RARITY_LEVEL level) const {
    return FindLastRow(BaseStatCfgs, [level](const HeroBaseStatConfig& r) { return r.RarityLevel == level; });
}

const HeroLevelUpConfig* HeroSystemConfig::GetLevelUpConfigByRarity(RARITY rarity) const {
    return FindLastRow(LevelUpCfgs, [rarity](const HeroLevelUpConfig& r) { return r.Rarity == rarity; });
}

// Despite its name the argument is the number of an upgrade slot counted from 1; Validate asks for
// rows 1 to 10.
const HeroUpgradeCost* HeroSystemConfig::GetUpgradeCostByIndex(int upgradeLevel) const {
    return FindLastRow(UpgradeCostCfgs,
                       [upgradeLevel](const HeroUpgradeCost& r) { return r.UpgradeLevel == upgradeLevel; });
}

const HeroUpgradeStat* HeroSystemConfig::GetUpgradeStatByType(UPGRADE_TYPE type) const {
    return FindLastRow(UpgradeStatCfgs, [type](const HeroUpgradeStat& r) { return r.CodeName == type; });
}

const HeroEvolveConfig* HeroSystemConfig::GetEvolveConfigByLevel(EVOLVE_LEVEL level) const {
    return FindLastRow(EvolveCfgs, [level](const HeroEvolveConfig& r) { return r.EvolveLevel == level; });
}

const HeroDismissConfig* HeroSystemConfig::GetDismissCfg(EVOLVE_LEVEL level) const {
    return FindLastRow(DismissCfgs, [level](const HeroDismissConfig& r) { return r.EvoLevel == level; });
}

namespace {

// Rarity 1 reads entry 0. Zero, a negative rarity or one past the end of the list gives white, so
// the three colour getters need no range check of their own.
ConfigColor ColorOf(const std::vector<ConfigColor>& colors, int rarity) {
    if (rarity <= 0 || static_cast<std::size_t>(rarity) > colors.size()) return ConfigColor::White();
    return colors[static_cast<std::size_t>(rarity - 1)];
}

}  // namespace

ConfigColor HeroSystemConfig::GetColor(int rarity) const {
    return ColorOf(ColorByRarity, rarity);
}
ConfigColor HeroSystemConfig::GetTextColor(int rarity) const {
    return ColorOf(TextColorByRarity, rarity);
}
ConfigColor HeroSystemConfig::GetBGColor(int rarity) const {
    return ColorOf(HeroBackgroundColorByRarity, rarity);
}

// Damage in percent that an attacker of element `from` deals to `to`. An element without an entry
// of its own, on either side, gives the neutral 100, so a caller can apply the result without a
// special case.
float HeroSystemConfig::GetTypeEffectDmg(ELEMENT from, ELEMENT to) const {
    if (from == ELEMENT::NONE || to == ELEMENT::NONE || TypeEffectCfgs.empty()) return 100.0f;
    const TypeEffect* row =
        FindLastRow(TypeEffectCfgs, [from](const TypeEffect& r) { return r.Element == from; });
    if (!row) return 100.0f;
    switch (to) {
        case ELEMENT::THUNDER:
            return row->DmgToThunder;
        case ELEMENT::WOOD:
            return row->DmgToWood;
        case ELEMENT::FIRE:
            return row->DmgToFire;
        case ELEMENT::WATER:
            return row->DmgToWater;
        default:
            return 100.0f;
    }
}

// Finds the tactic a squad qualifies for, given its number of units per element. Every element a
// row lists must be present in the needed amount, and surplus units do no harm. Among the matches
// the largest TotalUnit wins; the strict comparison keeps the earlier row on a tie, so totals of
// 3, 5 and 5 give the second row. The result is null when no row matches.
const TeamTactic* HeroSystemConfig::GetTactic(const std::map<ELEMENT, int>& counts) const {
    const TeamTactic* best = nullptr;
    for (const TeamTactic& t : TeamTacticCfgs) {
        bool ok = true;
        for (std::size_t i = 0; i < t.ElementTypes.size() && ok; ++i) {
            // An element absent from the counts fails the row even if its needed amount is 0,
            // which is also the amount used when ElementAmount is shorter than ElementTypes.
            auto it = counts.find(t.ElementTypes[i]);
            int need = i < t.ElementAmount.size() ? t.ElementAmount[i] : 0;
            ok = it != counts.end() && it->second >= need;
        }
        if (!ok) continue;
        if (!best || t.TotalUnit() > best->TotalUnit()) best = &t;
    }
    return best;
}

// Compares addresses, not contents, so the pointer must come from this object, as GetTactic's
// does. A copy of a row, or null, gives 0, the same answer as for the first row.
int HeroSystemConfig::GetTacticIndex(const TeamTactic* tactic) const {
    for (std::size_t i = 0; i < TeamTacticCfgs.size(); ++i)
        if (&TeamTacticCfgs[i] == tactic) return static_cast<int>(i);
    return 0;
}

// Player level at which the squad size reaches exactly `slot`. With levels {1, 10, 20} and sizes
// {2, 3, 5}, slot 3 gives 10, while slot 4 is matched by no entry and gives 99999, a level meant
// as out of reach. The loop stops at the shorter of the two lists.
int HeroSystemConfig::GetLevelRequireToUnlockFormationSlot(int slot) const {
    for (std::size_t i = 0; i < PlayerLevelCapMaxHero.size() && i < MaxHeroByPlayerLevel.size(); ++i)
        if (MaxHeroByPlayerLevel[i] == slot) return PlayerLevelCapMaxHero[i];
    return 99999;
}

// `slot` counts from 0 while UnlockUpgrade is a number of open slots, hence the + 1. The star
// comes from the row's position, row 0 being star 4. If the first rows open 0, 1 and 3 slots, slot
// 0 gives star 5 and slots 1 and 2 both give star 6. The result is 0 when no row opens the slot.
int HeroSystemConfig::GetStarToUnlockUpgrade(int slot) const {
    for (std::size_t i = 0; i < EvolveCfgs.size(); ++i)
        if (EvolveCfgs[i].UnlockUpgrade >= slot + 1) return 4 + static_cast<int>(i);
    return 0;
}

// Same rule as GetStarToUnlockUpgrade, read from the second set's UnlockUpgrade2.
int HeroSystemConfig::GetStarToUnlockUpgrade2(int slot) const {
    for (std::size_t i = 0; i < EvolveCfgs.size(); ++i)
        if (EvolveCfgs[i].UnlockUpgrade2 >= slot + 1) return 4 + static_cast<int>(i);
    return 0;
}

// Lists what evolving the hero up to `star` has cost, together with the base copy at star 4;
// AddRefund does the walk.
ConfigRewardList HeroSystemConfig::GetEvoResetRefund(HERO hero, int rarity, int star) const {
    ConfigRewardList out;
    AddRefund(out, hero, rarity, star, 0);
    return out;
}

// Takes a hero apart one star at a time, adding each step's gold, stones and material copies to
// `out`, until the star 4 copy is left. For star 6, suppose the star 5 row costs two star 4 copies
// and the star 4 row costs one: the steps add 2, then 1, then the base copy, four copies in all.
// `depth` only counts the recursion and starts at 0.
void HeroSystemConfig::AddRefund(ConfigRewardList& out, HERO hero, int rarity, int star, int depth) const {
    std::string code(EnumName(hero));
    // Each step recurses to lower stars only, so a sound table ends well
    // within this depth; it guards against a table that loops.
    if (star <= 4 || depth > 64) {
        MergeConfigReward(out, ConfigReward{code, 1, 4});
        return;
    }
    // A row holds the price of leaving its star, so the step that reached `star` is found one star
    // lower. Without a row the step adds nothing and the walk still goes on below.
    const HeroEvolveConfig* row = GetEvolveConfigByLevel(static_cast<EVOLVE_LEVEL>(star - 1));
    if (row) {
        // A rarity below 1 reads the first entry, and a list too short for the rarity counts as a
        // price of 0.
        std::size_t r = rarity >= 1 ? static_cast<std::size_t>(rarity - 1) : 0;
        auto at = [r](const std::vector<int>& v) { return r < v.size() ? v[r] : 0; };
        MergeConfigReward(out, ConfigReward{"GOLD", at(row->GoldByRarity), 0});
        MergeConfigReward(out, ConfigReward{"EVO_STONE", at(row->StoneByRarity), 0});
        int material = static_cast<int>(row->MaterialLevel);
        // Material at the base star is added directly as star 4 copies. Higher material was itself
        // evolved, so it is broken down by the same walk; the test against `star` keeps that walk
        // going downward, and a row that fails it adds no copies.
        if (material < 5)
            MergeConfigReward(out, ConfigReward{code, row->MaterialCost, 4});
        else if (material < star)
            AddRefund(out, hero, rarity, material, depth + 1);
    }
    AddRefund(out, hero, rarity, star - 1, depth + 1);
}

// ---- merges ---------------------------------------------------------------------

void HeroSystemConfig::CalculateMergeRatio() {
    // Clears all four lists first, so a repeated call rebuilds them instead of appending. Each
    // ratio list holds running sums parallel to its hero list: weights 5, 3 and 2 become 5, 8 and
    // 10, and the index of a sum is the index of its hero. The two pushes must therefore stay
    // together.
    MergeRatios10.clear();
    MergeHeroes10.clear();
    MergeRatios11.clear();
    MergeHeroes11.clear();
    float sum10 = 0.0f, sum11 = 0.0f;
    for (const HeroConfig& h : ListHeroes) {
        // Validate repeats this filter when it checks the weights; change both together, or it
        // will check a different list from the one drawn from.
        if (h.Disable || h.Rarity == RARITY::COMMON) continue;
        // A weight of 0 is skipped because it would only repeat the previous sum and put a hero in
        // the list that has no share in the draw.
        if (h.MergeRatio10 > 0) {
            sum10 += h.MergeRatio10;
            MergeRatios10.push_back(sum10);
            MergeHeroes10.push_back(h.CodeName);
        }
        if (h.MergeRatio11 > 0) {
            sum11 += h.MergeRatio11;
            MergeRatios11.push_back(sum11);
            MergeHeroes11.push_back(h.CodeName);
        }
    }
}

HERO HeroSystemConfig::GetMergeNovice10Result() const {
    // The drawn index is checked against the hero list, so a negative one or one past the end
    // gives HERO::NONE instead of a read out of bounds.
    int i = DrawMergeIndex(MergeRatios10);
    return i >= 0 && static_cast<std::size_t>(i) < MergeHeroes10.size() ? MergeHeroes10[i] : HERO::NONE;
}

// Draws from the NOVICE11 lists, with the same bounds rule as GetMergeNovice10Result.
HERO HeroSystemConfig::GetMergeExpertResult() const {
    int i = DrawMergeIndex(MergeRatios11);
    return i >= 0 && static_cast<std::size_t>(i) < MergeHeroes11.size() ? MergeHeroes11[i] : HERO::NONE;
}

// ---- loading ----------------------------------------------------------------------

std::unique_ptr<HeroSystemConfig> HeroSystemConfig::Load(ConfigObject& root) {
    // Only reads the tables. Rules that span several tables are left to Validate, since they need
    // all rows in place, and the merge lists stay empty until CalculateMergeRatio runs.
    auto t = std::make_unique<HeroSystemConfig>();
    root.Field("PlayerLevelCapMaxHero", t->PlayerLevelCapMaxHero);
    root.Field("MaxHeroByPlayerLevel", t->MaxHeroByPlayerLevel);
    root.Field("ResetGemCostByRarity", t->ResetGemCostByRarity);
    root.Field("UpgradeChannelBonus", t->UpgradeChannelBonus);
    root.Field("UpgradeChannelCost", t->UpgradeChannelCost);
    root.Field("RemoveChannelCost", t->RemoveChannelCost);
    t->ListHeroes = root.GetRows("ListHeroes", HeroConfig::Load);
    t->BaseStatCfgs = root.GetRows("BaseStatCfgs", HeroBaseStatConfig::Load);
    t->LevelUpCfgs = root.GetRows("LevelUpCfgs", HeroLevelUpConfig::Load);
    t->UpgradeCostCfgs = root.GetRows("UpgradeCostCfgs", HeroUpgradeCost::Load);
    t->UpgradeStatCfgs = root.GetRows("UpgradeStatCfgs", HeroUpgradeStat::Load);
    t->EvolveCfgs = root.GetRows("EvolveCfgs", HeroEvolveConfig::Load);
    t->TypeEffectCfgs = root.GetRows("TypeEffectCfgs", TypeEffect::Load);
    t->TeamTacticCfgs = root.GetRows("TeamTacticCfgs", TeamTactic::Load);
    t->DismissCfgs = root.GetRows("DismissCfgs", HeroDismissConfig::Load);
    t->CombatPointCfg = root.GetObject("CombatPointCfg", CombatPointConfig::Load);
    root.Field("ColorByRarity", t->ColorByRarity);
    root.Field("TextColorByRarity", t->TextColorByRarity);
    root.Field("HeroBackgroundColorByRarity", t->HeroBackgroundColorByRarity);
    t->PresetByRarity = root.GetRows("PresetByRarity", TextGradient::Load);
    return t;
}

namespace {

constexpr std::size_t kRarities = 3;  // RARE, EPIC, LEGENDARY: the "ByRarity" arrays
constexpr int kFirstStar = 4;
constexpr int kLastStar = 25;
constexpr std::size_t kUpgradeSlots = 10;  // slots per upgrade set of a hero record

std::string Row(std::string_view list, std::size_t i) {
    return ConfigReader::RowName("", list, i);
}

// Sets a minimum only: a longer list passes, and the entries themselves are not looked at. Code
// elsewhere reads these lists at rarity - 1.
template <typename V>
void NeedByRarity(ConfigReader& r, const std::string& row, const char* field, const std::vector<V>& v) {
    if (v.size() < kRarities)
        r.Error(row, field,
                "needs an entry per rarity (RARE, EPIC, LEGENDARY), has " + std::to_string(v.size()));
}

// Reports each negative entry by itself, with its index, so that one pass names them all.
template <typename V>
void NeedNotNegative(ConfigReader& r, const std::string& row, const char* field, const std::vector<V>& v) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] < 0)
            r.Error(row, std::string(field) + "[" + std::to_string(i) + "]", "must not be negative");
}

// Tests a range of enumeration values, so the members of the first set must stay together between
// ATK_BASE and EXTRA_DMG1. A new upgrade placed outside that range would be rejected in
// UpgradeList.
bool IsSet1(UPGRADE_TYPE t) {
    int v = static_cast<int>(t);
    return v >= static_cast<int>(UPGRADE_TYPE::ATK_BASE) && v <= static_cast<int>(UPGRADE_TYPE::EXTRA_DMG1);
}

// The same kind of range test for the second set, from ATK2 to HP_BASE2.
bool IsSet2(UPGRADE_TYPE t) {
    int v = static_cast<int>(t);
    return v >= static_cast<int>(UPGRADE_TYPE::ATK2) && v <= static_cast<int>(UPGRADE_TYPE::HP_BASE2);
}

bool IsHeroElement(ELEMENT e) {
    return e == ELEMENT::THUNDER || e == ELEMENT::WOOD || e == ELEMENT::FIRE || e == ELEMENT::WATER;
}

// NONE and TOTAL are members of the enumeration but do not stand for a stat a bonus could apply
// to.
bool IsStat(STAT_TYPE s) {
    return s != STAT_TYPE::NONE && s != STAT_TYPE::TOTAL;
}

}  // namespace

// Checks the loaded tables without changing them and reports through `r`; it returns nothing, so
// the outcome has to be read from there. The method does not leave after a finding, so later
// checks must cope with tables that already failed an earlier one, such as lists that are empty or
// too short.
void HeroSystemConfig::Validate(ConfigReader& r) const {
    // Formation caps: parallel arrays, levels rising.
    if (PlayerLevelCapMaxHero.empty()) r.Error("", "PlayerLevelCapMaxHero", "must not be empty");
    if (MaxHeroByPlayerLevel.size() != PlayerLevelCapMaxHero.size())
        r.Error("", "MaxHeroByPlayerLevel",
                "must have as many entries as PlayerLevelCapMaxHero (" +
                    std::to_string(PlayerLevelCapMaxHero.size()) + ")");
    // Compares neighbours, and equal levels fail too: {1, 10, 10} is reported at entry 2.
    for (std::size_t i = 1; i < PlayerLevelCapMaxHero.size(); ++i)
        if (PlayerLevelCapMaxHero[i] <= PlayerLevelCapMaxHero[i - 1])
            r.Error("", "PlayerLevelCapMaxHero[" + std::to_string(i) + "]", "levels must rise");
    // One entry more than the other rarity lists, because this one also covers COMMON.
    if (ResetGemCostByRarity.size() < kRarities + 1)
        r.Error("", "ResetGemCostByRarity", "needs an entry per RARITY value from COMMON to LEGENDARY (4)");
    NeedNotNegative(r, "", "ResetGemCostByRarity", ResetGemCostByRarity);
    if (UpgradeChannelBonus.empty()) r.Error("", "UpgradeChannelBonus", "must not be empty");
    // Five bonus levels need four costs, since the top level is not raised further. Adding 1 on
    // the left avoids subtracting from an unsigned size, which would wrap around for an empty
    // bonus list.
    if (UpgradeChannelCost.size() + 1 < UpgradeChannelBonus.size())
        r.Error("", "UpgradeChannelCost",
                "needs a cost for every channel level below the top (" +
                    std::to_string(UpgradeChannelBonus.size() - 1) + ")");
    NeedNotNegative(r, "", "UpgradeChannelCost", UpgradeChannelCost);
    if (RemoveChannelCost < 0) r.Error("", "RemoveChannelCost", "must not be negative");

    // Heroes: one row per member, enumerations that agree with each other.
    for (HERO code : EnumValuesBeforeTotal<HERO>())
        if (!GetHeroByName(code)) r.Error("", "ListHeroes", "has no row for " + std::string(EnumName(code)));
    for (std::size_t i = 0; i < ListHeroes.size(); ++i) {
        const HeroConfig& h = ListHeroes[i];
        std::string row = Row("ListHeroes", i);
        int code = static_cast<int>(h.CodeName);
        // Novices are recognized by their place in the HERO enumeration, not by rarity, so that a
        // wrong Rarity on a novice can be told apart from a hero.
        bool novice = code >= static_cast<int>(HERO::NOVICE1) && code <= static_cast<int>(HERO::NOVICE11);
        if (h.CodeName == HERO::NONE || h.CodeName == HERO::TOTAL)
            r.Error(row, "CodeName", "must name a hero or novice");
        if (novice) {
            if (h.Rarity != RARITY::COMMON) r.Error(row, "Rarity", "a novice is COMMON");
            // Compares numbers across two enumerations: a novice's value in HERO must equal that
            // of its row in RARITY_LEVEL. Inserting a member before the novices in only one of
            // them breaks this for the novices behind it.
            if (static_cast<int>(h.RarityLevel) != code)
                r.Error(row, "RarityLevel", "a novice uses its own tier's row");
        } else {
            if (h.Rarity != RARITY::RARE && h.Rarity != RARITY::EPIC && h.Rarity != RARITY::LEGENDARY)
                r.Error(row, "Rarity", "a hero is RARE, EPIC or LEGENDARY");
            if (!IsHeroElement(h.Element)) r.Error(row, "Element", "a hero is THUNDER, WOOD, FIRE or WATER");
            // Relies on RARITY_LEVEL listing the novice tiers before RARE, so a smaller value
            // means a novice's row.
            if (static_cast<int>(h.RarityLevel) < static_cast<int>(RARITY_LEVEL::RARE))
                r.Error(row, "RarityLevel", "a hero uses the RARE, EPIC or LEGENDARY row");
        }
        if (!GetBaseStatByRarityLevel(h.RarityLevel))
            r.Error(row, "RarityLevel", "no BaseStatCfgs row for " + std::string(EnumName(h.RarityLevel)));
        // Ten is an upper limit; a shorter or empty list is accepted.
        if (h.UpgradeList.size() > kUpgradeSlots) r.Error(row, "UpgradeList", "has more than 10 slots");
        if (h.UpgradeList2.size() > kUpgradeSlots) r.Error(row, "UpgradeList2", "has more than 10 slots");
        // Membership of the set is tested first, so a wrong entry gets one message and not a
        // second one about its stat row.
        for (std::size_t k = 0; k < h.UpgradeList.size(); ++k) {
            if (!IsSet1(h.UpgradeList[k]))
                r.Error(row, "UpgradeList[" + std::to_string(k) + "]", "is not an upgrade of the first set");
            else if (!GetUpgradeStatByType(h.UpgradeList[k]))
                r.Error(row, "UpgradeList[" + std::to_string(k) + "]", "has no UpgradeStatCfgs row");
        }
        for (std::size_t k = 0; k < h.UpgradeList2.size(); ++k) {
            if (!IsSet2(h.UpgradeList2[k]))
                r.Error(row, "UpgradeList2[" + std::to_string(k) + "]",
                        "is not an upgrade of the second set");
            else if (!GetUpgradeStatByType(h.UpgradeList2[k]))
                r.Error(row, "UpgradeList2[" + std::to_string(k) + "]", "has no UpgradeStatCfgs row");
        }
        if (h.TeamBuffStat == STAT_TYPE::TOTAL) r.Error(row, "TeamBuffStat", "TOTAL is not a stat");
        if (h.TeamBuffStat != STAT_TYPE::NONE && h.TeamBuffValue.empty())
            r.Error(row, "TeamBuffValue", "a hero with a team buff needs its values by star");
        // Only the entries are checked here; HeroConfig::Load has already compared the list's
        // length with ChannelStatsBonus.
        for (std::size_t k = 0; k < h.ChannelStatsType.size(); ++k)
            if (!IsStat(h.ChannelStatsType[k]))
                r.Error(row, "ChannelStatsType[" + std::to_string(k) + "]", "must name a stat");
        if (h.MergeRatio10 < 0) r.Error(row, "MergeRatio10", "must not be negative");
        if (h.MergeRatio11 < 0) r.Error(row, "MergeRatio11", "must not be negative");
        if (novice && (h.MergeRatio10 > 0 || h.MergeRatio11 > 0))
            r.Warning(row, "MergeRatio10", "novices never come out of a merge; the weight is ignored");
    }
    // One row per hero: the draws would count a second row twice while the
    // lookups answer with the last.
    std::map<HERO, std::size_t> firstRow;
    // emplace leaves an existing entry alone, so `it` points at the first row of that hero and a
    // third row is also reported against the first.
    for (std::size_t i = 0; i < ListHeroes.size(); ++i) {
        auto [it, fresh] = firstRow.emplace(ListHeroes[i].CodeName, i);
        if (!fresh)
            r.Error(Row("ListHeroes", i), "CodeName",
                    std::string(EnumName(ListHeroes[i].CodeName)) + " already has the row " +
                        Row("ListHeroes", it->second));
    }
    // The merge draws need entries, and running sums (built in float, as
    // CalculateMergeRatio does) that stay finite: an infinite total makes
    // every draw land on one hero.
    float sum10 = 0, sum11 = 0;
    // Once a sum is infinite it stays so; the flags limit the report to the hero whose weight tips
    // it over, one message per merge.
    bool finite10 = true, finite11 = true;
    for (std::size_t i = 0; i < ListHeroes.size(); ++i) {
        const HeroConfig& h = ListHeroes[i];
        if (h.Disable || h.Rarity == RARITY::COMMON) continue;
        // A negative weight counts as 0, as CalculateMergeRatio skips it too. Added as it is, it
        // would lower the sum and could make a filled list look empty.
        sum10 += h.MergeRatio10 > 0 ? h.MergeRatio10 : 0;
        sum11 += h.MergeRatio11 > 0 ? h.MergeRatio11 : 0;
        if (finite10 && !std::isfinite(sum10)) {
            finite10 = false;
            r.Error(Row("ListHeroes", i), "MergeRatio10",
                    "the running sum of the NOVICE10 merge weights overflows here; keep the weights small");
        }
        if (finite11 && !std::isfinite(sum11)) {
            finite11 = false;
            r.Error(Row("ListHeroes", i), "MergeRatio11",
                    "the running sum of the NOVICE11 merge weights overflows here; keep the weights small");
        }
    }
    // With only weights of 0 or more added, the sum is above 0 exactly when at least one enabled
    // hero has a weight, so no separate count is needed.
    if (sum10 <= 0)
        r.Error("", "ListHeroes", "the NOVICE10 merge list is empty: no enabled hero has MergeRatio10 > 0");
    if (sum11 <= 0)
        r.Error("", "ListHeroes", "the NOVICE11 merge list is empty: no enabled hero has MergeRatio11 > 0");

    // Base stats for every rarity level.
    for (RARITY_LEVEL level : EnumValues<RARITY_LEVEL>())
        if (level != RARITY_LEVEL::NONE && !GetBaseStatByRarityLevel(level))
            r.Error("", "BaseStatCfgs", "has no row for " + std::string(EnumName(level)));

    // Level-up rows for every hero rarity.
    for (RARITY rarity : {RARITY::RARE, RARITY::EPIC, RARITY::LEGENDARY})
        if (!GetLevelUpConfigByRarity(rarity))
            r.Error("", "LevelUpCfgs", "has no row for " + std::string(EnumName(rarity)));
    for (std::size_t i = 0; i < LevelUpCfgs.size(); ++i) {
        const HeroLevelUpConfig& c = LevelUpCfgs[i];
        std::string row = Row("LevelUpCfgs", i);
        if (c.BaseGold < 0) r.Error(row, "BaseGold", "must not be negative");
        if (c.GoldFactor < 0) r.Error(row, "GoldFactor", "must not be negative");
        if (c.MojoFactor < 0) r.Error(row, "MojoFactor", "must not be negative");
    }

    // Upgrade cost rows for every slot, stat rows for every type.
    for (int slot = 1; slot <= static_cast<int>(kUpgradeSlots); ++slot)
        if (!GetUpgradeCostByIndex(slot))
            r.Error("", "UpgradeCostCfgs", "has no row for slot " + std::to_string(slot));
    // Goes over every row, including one that a later row with the same slot number hides from the
    // lookup.
    for (std::size_t i = 0; i < UpgradeCostCfgs.size(); ++i) {
        const HeroUpgradeCost& c = UpgradeCostCfgs[i];
        std::string row = Row("UpgradeCostCfgs", i);
        NeedByRarity(r, row, "BaseCostByRarity", c.BaseCostByRarity);
        NeedByRarity(r, row, "CostFactorByRarity", c.CostFactorByRarity);
        NeedByRarity(r, row, "BaseCostByRarity2", c.BaseCostByRarity2);
        NeedByRarity(r, row, "CostFactorByRarity2", c.CostFactorByRarity2);
        NeedNotNegative(r, row, "BaseCostByRarity", c.BaseCostByRarity);
        NeedNotNegative(r, row, "BaseCostByRarity2", c.BaseCostByRarity2);
    }
    for (UPGRADE_TYPE type : EnumValues<UPGRADE_TYPE>())
        if (type != UPGRADE_TYPE::NONE && !GetUpgradeStatByType(type))
            r.Error("", "UpgradeStatCfgs", "has no row for " + std::string(EnumName(type)));
    for (std::size_t i = 0; i < UpgradeStatCfgs.size(); ++i) {
        const HeroUpgradeStat& c = UpgradeStatCfgs[i];
        std::string row = Row("UpgradeStatCfgs", i);
        NeedByRarity(r, row, "BonusBase", c.BonusBase);
        NeedByRarity(r, row, "BonusFactorByRarity", c.BonusFactorByRarity);
        // The factors are needed only where StatBase is not 0; other rows may leave the list out.
        if (c.StatBase != 0) NeedByRarity(r, row, "StatFactorByRarity", c.StatFactorByRarity);
    }

    // Evolve rows: stars 4..25 in star order (the base layer reads them by position).
    if (EvolveCfgs.size() != static_cast<std::size_t>(kLastStar - kFirstStar + 1))
        r.Error("", "EvolveCfgs",
                "needs one row per star from STAR4 to SUPER_EVO6_3 (22), has " +
                    std::to_string(EvolveCfgs.size()));
    // The expected star follows from the position: row 0 is star 4 and row 21 is star 25.
    // GetStarToUnlockUpgrade and GetStarToUnlockUpgrade2 count the same way, so a swapped row
    // would make them answer with the wrong star even though GetEvolveConfigByLevel would still
    // find it.
    for (std::size_t i = 0; i < EvolveCfgs.size(); ++i) {
        const HeroEvolveConfig& c = EvolveCfgs[i];
        std::string row = Row("EvolveCfgs", i);
        int star = kFirstStar + static_cast<int>(i);
        if (static_cast<int>(c.EvolveLevel) != star)
            r.Error(row, "EvolveLevel",
                    "rows must be in star order: expected " +
                        std::string(EnumName(static_cast<EVOLVE_LEVEL>(star))));
        NeedByRarity(r, row, "LevelCapByRarity", c.LevelCapByRarity);
        NeedByRarity(r, row, "UpgradeCapByRarity", c.UpgradeCapByRarity);
        NeedByRarity(r, row, "GoldByRarity", c.GoldByRarity);
        NeedByRarity(r, row, "StoneByRarity", c.StoneByRarity);
        NeedByRarity(r, row, "RewardByRarity", c.RewardByRarity);
        NeedNotNegative(r, row, "GoldByRarity", c.GoldByRarity);
        NeedNotNegative(r, row, "StoneByRarity", c.StoneByRarity);
        // The value is a number of open slots, not an index, so 0 opens none and 10 opens the
        // whole set.
        if (c.UnlockUpgrade < 0 || c.UnlockUpgrade > static_cast<int>(kUpgradeSlots))
            r.Error(row, "UnlockUpgrade", "must be 0 to 10");
        if (c.UnlockUpgrade2 < 0 || c.UnlockUpgrade2 > static_cast<int>(kUpgradeSlots))
            r.Error(row, "UnlockUpgrade2", "must be 0 to 10");
        if (c.UnlockChannel < 0 || c.UnlockChannel > 2) r.Error(row, "UnlockChannel", "must be 0 to 2");
        if (c.BonusStat <= 0) r.Error(row, "BonusStat", "must be above 0");
        // The evolve from this star spends copies of a star not above it (the
        // refund recursion walks down); the last star evolves no further.
        if (star < kLastStar) {
            // The row of star 6 accepts material from star 4 to star 6. Its own star is allowed
            // because AddRefund reads this row while taking apart star 7, where star 6 is still a
            // step down.
            int material = static_cast<int>(c.MaterialLevel);
            if (material < kFirstStar || material > star)
                r.Error(row, "MaterialLevel", "must be a star from STAR4 up to the row's own star");
            if (c.MaterialCost < 1) r.Error(row, "MaterialCost", "must be at least 1");
        }
    }

    // Element damage: one row per attacking element.
    for (ELEMENT e : {ELEMENT::THUNDER, ELEMENT::WOOD, ELEMENT::FIRE, ELEMENT::WATER})
        if (!FindLastRow(TypeEffectCfgs, [e](const TypeEffect& t) { return t.Element == e; }))
            r.Error("", "TypeEffectCfgs", "has no row for " + std::string(EnumName(e)));

    // An empty tactic list is accepted; GetTactic then finds nothing and returns null.
    for (std::size_t i = 0; i < TeamTacticCfgs.size(); ++i) {
        const TeamTactic& t = TeamTacticCfgs[i];
        std::string row = Row("TeamTacticCfgs", i);
        for (std::size_t k = 0; k < t.ElementTypes.size(); ++k)
            if (!IsHeroElement(t.ElementTypes[k]))
                r.Error(row, "ElementTypes[" + std::to_string(k) + "]",
                        "must be THUNDER, WOOD, FIRE or WATER");
        for (std::size_t k = 0; k < t.StatTypes.size(); ++k)
            if (!IsStat(t.StatTypes[k]))
                r.Error(row, "StatTypes[" + std::to_string(k) + "]", "must name a stat");
    }

    // Dismiss rows: a copy can be dismissed at any star.
    for (int star = kFirstStar; star <= kLastStar; ++star)
        if (!GetDismissCfg(static_cast<EVOLVE_LEVEL>(star)))
            r.Error("", "DismissCfgs",
                    "has no row for " + std::string(EnumName(static_cast<EVOLVE_LEVEL>(star))));
    // The presence check above looks up stars 4 to 25; this loop checks the amounts of each row,
    // whatever its level.
    for (std::size_t i = 0; i < DismissCfgs.size(); ++i) {
        const HeroDismissConfig& c = DismissCfgs[i];
        std::string row = Row("DismissCfgs", i);
        NeedByRarity(r, row, "ElementPointByRarity", c.ElementPointByRarity);
        NeedByRarity(r, row, "EvoStoneByRarity", c.EvoStoneByRarity);
        NeedByRarity(r, row, "ExpertPieceByRarity", c.ExpertPieceByRarity);
    }

    // The colour getters fall back to white for a missing entry, so a short list would not fail
    // there; it is reported here instead.
    NeedByRarity(r, "", "ColorByRarity", ColorByRarity);
    NeedByRarity(r, "", "TextColorByRarity", TextColorByRarity);
    NeedByRarity(r, "", "HeroBackgroundColorByRarity", HeroBackgroundColorByRarity);
    NeedByRarity(r, "", "PresetByRarity", PresetByRarity);
}
