/*
 * Answers questions about one hero record by combining its saved fields with the current hero
 * configuration. Per-star lists start at star 4 and per-rarity lists at rarity 1, so the lookups
 * subtract those before indexing. Methods that need configuration fall back to null, false, 0 or
 * an empty text when there is none. Stats and texts come through the hooks in UserDataLinks.
 */
#include "game/data/Hero.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

#include "engine/platform/Log.h"
#include "game/config/ConfigLookup.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/data/SavedFields.h"
#include "game/data/UserDataLinks.h"

namespace {

// Returns shared ownership, so the table and its rows stay alive while the caller holds the
// result, even if the manager switches to another table.
std::shared_ptr<const HeroSystemConfig> HeroTable() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->HeroSystemCfg : nullptr;
}

}  // namespace

void Hero::WarnOutside(HERO code, std::string_view list, long long index, std::size_t size) {
    if (index >= 0 && static_cast<std::size_t>(index) < size) return;
    // Once per hero and list: views ask many times a second.
    static std::set<std::pair<HERO, std::string>> warned;
    // emplace reports false for a pair already in the set, which is what silences repeats for the
    // rest of the run.
    if (!warned.emplace(code, std::string(list)).second) return;
    engine::LogWarning("[Hero] " + EnumToString(code) + ": " + std::string(list) + " has no entry " +
                       std::to_string(index) + (index < 0 ? "; none is used" : "; the last is used"));
}

std::vector<int> Hero::EmptyUpgrades() {
    return std::vector<int>(10, 0);
}

HeroParameter* Hero::GetStat() const {
    return UserDataLinks::HeroStat ? UserDataLinks::HeroStat(CodeName) : nullptr;
}

const HeroConfig* Hero::GetConfig() const {
    std::shared_ptr<const HeroSystemConfig> table = HeroTable();
    if (!table) return nullptr;
    // The cached row is used while its table is still the current one. The weak pointer lets a
    // replaced table be freed, and an expired one locks to null, which cannot equal the table
    // checked above. The cache does not watch CodeName, so the code must be set before the first
    // call.
    if (config_ && configTable_.lock() == table) return config_;
    config_ = table->GetHeroByName(CodeName);
    configTable_ = table;
    return config_;
}

bool Hero::HasChanneling() const {
    if (IsFake) return false;
    return std::any_of(ListChannel.begin(), ListChannel.end(), [](HERO h) { return h != HERO::NONE; });
}

bool Hero::CanGetEvoReward() const {
    // Entry 2 stands for star 6: with flags {1, 1, 0, 0} a hero at star 5 gets false and one at
    // star 6 gets true.
    for (std::size_t j = 0; j < EvolveRewards.size(); ++j)
        if (EvolveRewards[j] == 0 && Star >= 4 + static_cast<int>(j)) return true;
    return false;
}

bool Hero::EvolveCompleted() const {
    return Star >= 7 && !CanGetEvoReward();
}

bool Hero::IsSuper() const {
    std::shared_ptr<const HeroSystemConfig> table = HeroTable();
    if (!table) return false;
    const HeroEvolveConfig* evolve = table->GetEvolveConfigByLevel(EvolveLevel());
    return evolve && evolve->UnlockUpgrade2 > 0;
}

Hero Hero::Clone() const {
    Hero copy(CodeName);
    copy.Level = Level;
    copy.Star = Star;
    copy.UpgradeLevel = UpgradeLevel;
    copy.Upgrade2Level = Upgrade2Level;
    copy.Materials = Materials;
    copy.ListChannel = ListChannel;
    copy.ListChannelLevel = ListChannelLevel;
    return copy;
}

bool Hero::CanReset() const {
    if (IsFake || IsChanneledByOther || HasChanneling()) return false;
    auto raised = [](const std::vector<int>& slots) {
        return std::any_of(slots.begin(), slots.end(), [](int v) { return v > 0; });
    };
    return Level > 1 || Star > 4 || raised(UpgradeLevel) || raised(Upgrade2Level);
}

float Hero::GetTeamBuffValue() const {
    const HeroConfig* cfg = GetConfig();
    if (!cfg || cfg->TeamBuffStat == STAT_TYPE::NONE) return 0.0f;
    // As the buff text reads it: past the list the last value.
    WarnOutside(CodeName, "TeamBuffValue", Star - 4, cfg->TeamBuffValue.size());
    return ValueAtLevel(cfg->TeamBuffValue, static_cast<long long>(Star) - 4, 0.0f);
}

int Hero::GetTotalUpgradeLevel() const {
    return std::accumulate(UpgradeLevel.begin(), UpgradeLevel.end(), 0);
}

int Hero::GetTotalUpgrade2Level() const {
    return std::accumulate(Upgrade2Level.begin(), Upgrade2Level.end(), 0);
}

int Hero::GetCurrentMaxLevel() const {
    const HeroConfig* cfg = GetConfig();
    std::shared_ptr<const HeroSystemConfig> table = HeroTable();
    if (!cfg || !table) return 0;
    const HeroEvolveConfig* evolve = table->GetEvolveConfigByLevel(EvolveLevel());
    int rarity = EnumToInt(cfg->Rarity);
    // No evolve row for this star means a cap of 0, the same answer as without configuration.
    if (!evolve) return 0;
    WarnOutside(CodeName, "LevelCapByRarity", rarity - 1, evolve->LevelCapByRarity.size());
    return ValueAtLevel(evolve->LevelCapByRarity, rarity - 1, 0);
}

int Hero::GetMaterialCountByStar(int star) const {
    // Star 6 needs three entries and reads index 2. The star check has to come along with the size
    // check: star 3 would need zero entries, pass the size check and index below the list.
    if (star < 4 || Materials.size() < static_cast<std::size_t>(star - 3)) return 0;
    return Materials[static_cast<std::size_t>(star - 4)];
}

std::string Hero::GetBuffString() const {
    const HeroConfig* cfg = GetConfig();
    if (!cfg) return "";
    return cfg->GetBuffString(Star, [](std::string_view key) { return UserDataLinks::Text(key); });
}

bool Hero::CanEvolve() const {
    // Each star is judged alone: {2} passes, {1, 1} does not.
    return std::any_of(Materials.begin(), Materials.end(), [](int n) { return n > 1; });
}

void Hero::Fields(SavedFields& f) {
    f.Field("Level", Level, 0);
    f.Field("UpgradeLevel", UpgradeLevel, EmptyUpgrades());
    f.Field("Upgrade2Level", Upgrade2Level, EmptyUpgrades());
    f.Field("Star", Star, 4);
    f.Field("ListChannel", ListChannel, {HERO::NONE, HERO::NONE});
    f.Field("ListChannelLevel", ListChannelLevel, {0, 0});
    f.Field("IsChanneledByOther", IsChanneledByOther, false);
    f.Field("InfoChecked", InfoChecked, false);
    // One copy at star 4, matching the default star above: the hero's own copy.
    f.Field("Materials", Materials, {1});
    f.Field("EvolveRewards", EvolveRewards, {0, 0, 0, 0});
}
