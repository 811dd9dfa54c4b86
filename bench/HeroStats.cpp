// Recomputing every hero's stats, as the hero-parameter channel raised with
// TOTAL does after a login, an evolution or a commander change: every owned
// hero at star 7 with both upgrade sets, two channels and all commanders.
// Baseline: the same layers over the same numbers in a plain loop, with
// every table row resolved beforehand into flat arrays; `ratio` is its time
// over ours. The two must agree, or the run is an error.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/Application.h"
#include "game/battle/HeroParameterManager.h"
#include "game/config/CommanderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CommanderData.h"
#include "game/data/HeroesData.h"
#include "game/data/UserProfile.h"

namespace {

std::filesystem::path ConfigFolder() {
    auto root = engine::Resources::FindDefaultRoot(nullptr);
    return root ? *root / "config" : std::filesystem::path("assets/config");
}

// Gives zero past the end of a row, so a table row too short for a rarity adds nothing instead of
// being read out of bounds.
template <typename T>
T At(const std::vector<T>& v, std::size_t i) {
    return i < v.size() ? v[i] : T{};
}

// One upgrade slot: the stat it raises, whether it has a flat part, and the
// row's numbers for the hero's rarity.
struct PlainSlot {
    // Index 0 to 7 in the order of the base-stat row. The p numbers are the percentage part and
    // the f numbers the flat part, each a level 1 value plus a factor per further level.
    int stat;
    bool flat;
    float pBase, pFactor, fBase, fFactor;
    int level;
};
// What one channelled hero passes on: each pair is a stat index and a percentage of that hero's
// own base, itself raised by `bonus` percent.
struct PlainShare {
    int other;  // index of the channelled hero
    float bonus;
    std::vector<std::pair<int, float>> stats;
};
// All arrays of eight share one stat order: attack, defence, hit points, crit rate, crit damage,
// armor negation, damage reduction, extra damage. Only the first three grow with level, hence the
// shorter `growth`.
struct PlainHero {
    float row[8];  // base-stat row
    float growth[3];
    float multiplier;
    int level, element;
    std::vector<PlainSlot> slots;
    std::vector<PlainShare> shares;
    float base[8];
    float out[8];
};
struct PlainGiver {
    int element;
    bool all;
    int stat;
    float value;
};
struct PlainCommander {
    float extra;
    float share[8];
    float stat[8];
};

// Stats 0 to 2 take v as a percentage of base, the others as points. With v = 20, a base attack of
// 500 gains 100, while crit rate gains 20 whatever its base.
void AddBuff(float* layer, const float* base, int s, float v) {
    layer[s] += s <= 2 ? v * base[s] / 100.0f : v;
}

// Works in two passes because a channel share reads another hero's base, which may stand later in
// the list; merging the loops would read bases not yet computed. It rewrites `base` and `out` from
// unchanged inputs, so repeated calls give the same result.
void PlainRecompute(std::vector<PlainHero>& heroes, const std::vector<PlainGiver>& givers,
                    const std::vector<PlainCommander>& commanders) {
    for (PlainHero& h : heroes) {
        const float steps = static_cast<float>(h.level - 1);
        // Level 1 adds no growth. With row 100, growth 10, level 120 and multiplier 1.5 the base
        // is 1.5 * (100 + 10 * 119) = 1935.
        for (int s = 0; s < 3; ++s) h.base[s] = h.multiplier * (h.row[s] + h.growth[s] * steps);
        for (int s = 3; s < 8; ++s) h.base[s] = h.row[s];
    }
    for (PlainHero& h : heroes) {
        // Each layer is worked out from base stats alone and summed at the end, so the layers
        // never compound and their order affects no more than float rounding.
        float up[8] = {}, buff[8] = {}, cmd[8] = {}, chan[8] = {};
        for (const PlainGiver& g : givers)
            if (g.all || g.element == h.element) AddBuff(buff, h.base, g.stat, g.value);
        for (const PlainSlot& slot : h.slots) {
            const float steps = static_cast<float>(slot.level - 1);
            const float p = slot.pBase + slot.pFactor * steps;
            // Beyond the first three stats the value is added as points, and the flat part is not
            // looked at.
            if (slot.stat > 2) {
                up[slot.stat] += p;
                continue;
            }
            // At level 5 with pBase 2 and pFactor 0.5, p is 4, so a base of 500 gains 20; a flat
            // slot then adds its own level-scaled amount.
            float gain = p * h.base[slot.stat] / 100.0f;
            if (slot.flat) gain = gain + (slot.fBase + slot.fFactor * steps);
            up[slot.stat] += gain;
        }
        for (const PlainCommander& c : commanders)
            for (int s = 0; s < 8; ++s) {
                // The extra stat is scaled by this stat's share: share 10 and extra 20 give 10 *
                // 20 / 100 + 1 = 3, tripling the commander's stat.
                const float a = c.share[s] * c.extra / 100.0f + 1.0f;
                cmd[s] += s <= 2 ? a * c.stat[s] * h.base[s] / 100.0f : a * c.stat[s];
            }
        for (const PlainShare& share : h.shares)
            for (auto [s, v0] : share.stats) {
                // A value of 10 with a bonus of 50 becomes 15, which takes 15 percent of the other
                // hero's base. Unlike the other layers, this one is a percentage for all eight
                // stats.
                const float v = v0 + v0 * share.bonus / 100.0f;
                chan[s] += v * heroes[static_cast<std::size_t>(share.other)].base[s] / 100.0f;
            }
        for (int s = 0; s < 8; ++s) h.out[s] = h.base[s] + up[s] + buff[s] + cmd[s] + chan[s];
    }
}

void BM_RecomputeAllHeroStats(benchmark::State& state) {
    engine::Logger::SetMinLevel(engine::LogLevel::Error);
    // The process id keeps benchmark processes running at the same time out of each other's data
    // folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("mergesquad-stats-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Application::SetDataDir(dir);
    {
        // Lives in an inner block so that the application and its objects are gone before the data
        // folder is cleared and deleted below.
        engine::Application app;
        engine::PrefsStore::SetCurrent(engine::PrefsStore::OpenInMemory());
        auto* cfg = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
        if (!cfg->LoadAll(ConfigFolder()).empty()) return state.SkipWithError("no configuration");
        const HeroSystemConfig& sys = *cfg->HeroSystemCfg;
        const CommanderSystem& commanderCfg = *cfg->CommanderSystemCfg;
        auto* profile = engine::GameObject::Create("Profile")->AddComponent<UserProfile>();
        profile->Heroes = std::make_shared<HeroesData>();
        for (HERO code : HeroesData::LoadableHeroes()) {
            Hero h(code);
            h.Level = 120;
            h.Star = 7;
            h.UpgradeLevel = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
            h.Upgrade2Level = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
            h.ListChannel = {HERO::LISA, HERO::GON};
            h.ListChannelLevel = {2, 1};
            profile->Heroes->Heroes.push_back(h);
        }
        profile->Commander = std::make_shared<CommanderData>();
        for (COMMANDER code : EnumValuesBeforeTotal<COMMANDER>()) {
            Commander c(code, 10);
            c.BonusPercents = {100, 100, 100, 50, 50, 50, 25, 25};
            profile->Commander->Commanders.push_back(c);
        }
        auto* keeper = engine::GameObject::Create("Keeper")->AddComponent<HeroParameterManager>();
        keeper->Init();
        EventGlobalManager* hub = EventGlobalManager::Instance();

        // The plain loop's inputs, resolved from the same tables and records.
        std::vector<PlainHero> plain;
        std::vector<const HeroParameter*> models;
        // Maps a hero code to its position in `plain`; -1 marks a hero the profile does not own.
        std::vector<int> indexOf(static_cast<std::size_t>(EnumToInt(HERO::TOTAL)) + 1, -1);
        for (const Hero& h : profile->Heroes->Heroes) {
            // Taken before the entry is appended, so the size is the new entry's index. `plain`,
            // `models` and the profile's heroes stay parallel, and this loop must finish before
            // channels are resolved, since they may name later heroes.
            indexOf[static_cast<std::size_t>(EnumToInt(h.CodeName))] = static_cast<int>(plain.size());
            models.push_back(keeper->Find(h.CodeName));
            plain.emplace_back();
        }
        std::vector<PlainGiver> givers;
        for (std::size_t n = 0; n < plain.size(); ++n) {
            const Hero& h = profile->Heroes->Heroes[n];
            const HeroConfig& row = models[n]->heroConfig;
            PlainHero& p = plain[n];
            const HeroBaseStatConfig& b = *sys.GetBaseStatByRarityLevel(row.RarityLevel);
            const float values[8] = {b.Atk,     b.Def,           b.Hp,        b.CritRate,
                                     b.CritDmg, b.ArmorNegation, b.DmgReduce, b.ExtraDmg};
            std::copy(values, values + 8, p.row);
            const HeroLevelUpConfig& growth = *sys.GetLevelUpConfigByRarity(row.Rarity);
            p.growth[0] = growth.AtkFactor;
            p.growth[1] = growth.DefFactor;
            p.growth[2] = growth.HpFactor;
            p.multiplier = 1.0f;
            // Star 7 multiplies entries 1, 2 and 3; star 4 or below leaves the multiplier at 1.
            for (int i = 5; i <= h.Star; ++i)
                if (static_cast<std::size_t>(i - 4) < sys.EvolveCfgs.size())
                    p.multiplier *= sys.EvolveCfgs[static_cast<std::size_t>(i - 4)].BonusStat;
            p.level = h.Level;
            p.element = EnumToInt(row.Element);
            const std::size_t r = static_cast<std::size_t>(EnumToInt(row.Rarity) - 1);
            // Turns upgrade types into stat indices by their numeric ranges: flatFrom to flatTo
            // are the slots with a flat part, and the eight numbers from `first` are percentage or
            // point slots. Types outside both ranges are dropped.
            auto addSlots = [&](const std::vector<UPGRADE_TYPE>& types, const std::vector<int>& levels,
                                int first, int flatFrom, int flatTo) {
                for (std::size_t j = 0; j < types.size() && j < levels.size(); ++j) {
                    const HeroUpgradeStat* u = sys.GetUpgradeStatByType(types[j]);
                    const int t = EnumToInt(types[j]);
                    // A slot at level 0 must be skipped: the level - 1 steps would otherwise be
                    // negative and subtract a factor.
                    if (!u || levels[j] <= 0) continue;
                    PlainSlot slot{};
                    if (t >= flatFrom && t <= flatTo) {
                        slot.stat = t - flatFrom;
                        slot.flat = true;
                    } else if (t >= first && t < first + 8) {
                        slot.stat = t - first;
                    } else {
                        continue;
                    }
                    slot.pBase = At(u->BonusBase, r);
                    slot.pFactor = At(u->BonusFactorByRarity, r);
                    slot.fBase = u->StatBase;
                    slot.fFactor = At(u->StatFactorByRarity, r);
                    slot.level = levels[j];
                    p.slots.push_back(slot);
                }
            };
            // In the first list type 2 is flat defence (2 - 1 = 1) and type 9 is stat 5 (9 - 4).
            // The second list uses 20 to 22 and 12 to 19 in the same way, so renumbering
            // UPGRADE_TYPE breaks these arguments.
            addSlots(row.UpgradeList, h.UpgradeLevel, 4, 1, 3);
            addSlots(row.UpgradeList2, h.Upgrade2Level, 12, 20, 22);
            for (std::size_t k = 0; k < h.ListChannel.size(); ++k) {
                const int other = indexOf[static_cast<std::size_t>(EnumToInt(h.ListChannel[k]))];
                if (other < 0) continue;
                const HeroConfig& c = models[static_cast<std::size_t>(other)]->heroConfig;
                // The channel level indexes the bonus table directly and is held at its last
                // entry: level 2 reads entry 2, or entry 1 of a two-entry table.
                PlainShare share{
                    other,
                    sys.UpgradeChannelBonus[std::min<std::size_t>(
                        static_cast<std::size_t>(h.ListChannelLevel[k]), sys.UpgradeChannelBonus.size() - 1)],
                    {}};
                for (std::size_t i = 0; i < c.ChannelStatsBonus.size() && i < c.ChannelStatsType.size(); ++i)
                    share.stats.emplace_back(EnumToInt(c.ChannelStatsType[i]), c.ChannelStatsBonus[i]);
                p.shares.push_back(std::move(share));
            }
            if (!row.TeamBuffValue.empty() && EnumToInt(row.TeamBuffStat) >= 0) {
                // Star 4 reads the first value and star 7 the fourth, or the last one when the row
                // is shorter.
                std::size_t k =
                    std::min<std::size_t>(static_cast<std::size_t>(h.Star - 4), row.TeamBuffValue.size() - 1);
                givers.push_back(
                    {EnumToInt(row.Element), row.BuffAll, EnumToInt(row.TeamBuffStat), row.TeamBuffValue[k]});
            }
        }
        std::vector<PlainCommander> commanders;
        for (const Commander& c : profile->Commander->Commanders) {
            PlainCommander pc{};
            pc.extra = commanderCfg.GetTotalExtraStat(c.Level);
            for (int s = 0; s < 8; ++s) {
                // Stored in tenths of a percent: 100 becomes 10, 25 becomes 2.5.
                pc.share[s] = static_cast<float>(c.BonusPercents[static_cast<std::size_t>(s)]) / 10.0f;
                pc.stat[s] = commanderCfg.GetStatByLevel(static_cast<STAT_TYPE>(s), c.Level);
            }
            commanders.push_back(pc);
        }

        // Both give the same totals.
        hub->OnUpdateHeroParameter.Raise(HERO::TOTAL);
        PlainRecompute(plain, givers, commanders);
        for (std::size_t n = 0; n < plain.size(); ++n) {
            const HeroBaseStat& all = *models[n]->statAll;
            const float ours[8] = {all.ATK,     all.DEF,           all.HP,        all.CritRate,
                                   all.CritDmg, all.ArmorNegation, all.DmgReduce, all.ExtraDmg};
            for (int s = 0; s < 8; ++s)
                if (std::fabs(ours[s] - plain[n].out[s]) > 1e-3f * std::max(1.0f, std::fabs(ours[s])))
                    return state.SkipWithError("the plain loop disagrees with the stat model");
        }

        double plainSeconds = 0, oursSeconds = 0;
        for (auto _ : state) {
            // Both computations run in each iteration, so the library's own time covers the two
            // together; the separate clocks feed the counters that tell them apart.
            auto t0 = std::chrono::steady_clock::now();
            PlainRecompute(plain, givers, commanders);
            benchmark::DoNotOptimize(plain.data());
            auto t1 = std::chrono::steady_clock::now();
            hub->OnUpdateHeroParameter.Raise(HERO::TOTAL);
            auto t2 = std::chrono::steady_clock::now();
            plainSeconds += std::chrono::duration<double>(t1 - t0).count();
            oursSeconds += std::chrono::duration<double>(t2 - t1).count();
        }
        state.counters["heroes"] = static_cast<double>(plain.size());
        state.counters["ours_us"] = oursSeconds * 1e6 / static_cast<double>(state.iterations());
        state.counters["plain_us"] = plainSeconds * 1e6 / static_cast<double>(state.iterations());
        // Above 1 means the stat model is faster than the plain loop.
        state.counters["ratio"] = oursSeconds > 0 ? plainSeconds / oursSeconds : 0.0;
        engine::PrefsStore::SetCurrent(nullptr);
    }
    engine::Application::ClearDataDir();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RecomputeAllHeroStats)->Unit(benchmark::kMicrosecond);

}  // namespace
