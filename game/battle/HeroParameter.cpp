/*
 * Computes a unit's stats as separate layers (base, two upgrade sets, team buff, tactic,
 * commander, channel) and adds them into totals. Init takes configuration and progress from the
 * caller, Refresh reads the progress again from the owned record, and both then run the layer
 * methods. The base layer has to come first, because upgrades, buffs, tactics and commander shares
 * take percentages of it, and the main total last. The channel layer reads the base layers of
 * other models through HeroParameterManager, so it is current only when those are.
 */
#include "game/battle/HeroParameter.h"

#include <algorithm>
#include <optional>

#include "game/battle/HeroParameterManager.h"
#include "game/config/CommanderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/TeamTactic.h"
#include "game/data/CommanderData.h"
#include "game/data/Hero.h"
#include "game/data/HeroesData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"

namespace {
// The tactic in force of a formation (0 campaign, 1 training, 2 element
// mode), as the production buffs keep it; none while they are not up.
std::optional<TeamTactic> TacticInForce(int type) {
    return UserDataLinks::CurrentTeamTactic ? UserDataLinks::CurrentTeamTactic(type) : std::nullopt;
}

const HeroSystemConfig* System() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->HeroSystemCfg.get() : nullptr;
}

// Maps a STAT_TYPE number to its field. Any number outside 0 to 6 lands on ExtraDmg, so callers
// check the range first or loop below TOTAL.
float& Stat(HeroBaseStat& s, int type) {
    switch (type) {
        case 0:
            return s.ATK;
        case 1:
            return s.DEF;
        case 2:
            return s.HP;
        case 3:
            return s.CritRate;
        case 4:
            return s.CritDmg;
        case 5:
            return s.ArmorNegation;
        case 6:
            return s.DmgReduce;
        default:
            return s.ExtraDmg;
    }
}

float Stat(const HeroBaseStat& s, int type) {
    // The cast only reuses the switch above; the value is read and never written.
    return Stat(const_cast<HeroBaseStat&>(s), type);
}

bool IsStat(STAT_TYPE t) {
    return EnumToInt(t) >= 0 && EnumToInt(t) < EnumToInt(STAT_TYPE::TOTAL);
}

// ATK, DEF and HP grow by a percent of the base layer; the other five by the value itself.
void AddBuffValue(HeroBaseStat& layer, const HeroBaseStat& base, STAT_TYPE type, float v) {
    if (!IsStat(type)) return;
    int t = EnumToInt(type);
    // With v = 5 and a base ATK of 200 the layer gains 10; with v = 5 on CritRate it gains 5,
    // whatever the base.
    if (t <= EnumToInt(STAT_TYPE::HP))
        Stat(layer, t) += v * Stat(base, t) / 100.0f;
    else
        Stat(layer, t) += v;
}

// An index outside the vector yields zero, so a configuration list that is too short adds nothing
// instead of failing.
template <typename T>
T At(const std::vector<T>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : T{};
}

// The stat an upgrade type raises and how: percent of base, plus the flat
// part for the *_BASE types.
struct UpgradeEffect {
    int stat = -1;  // -1: the type does nothing in this set
    bool flat = false;
};

// Turns the enum number into a stat index by subtracting the start of its range: 2 gives stat 1
// (DEF) with a flat part, 9 gives stat 5 (ArmorNegation) without one.
UpgradeEffect EffectSet1(UPGRADE_TYPE t) {
    int v = EnumToInt(t);
    if (v >= 1 && v <= 3) return {v - 1, true};    // ATK_BASE, DEF_BASE, HP_BASE
    if (v >= 4 && v <= 11) return {v - 4, false};  // ATK1 .. EXTRA_DMG1
    return {};
}

// Same scheme with the second set's ranges: 14 gives stat 2 (HP) without a flat part, 21 gives
// stat 1 (DEF) with one.
UpgradeEffect EffectSet2(UPGRADE_TYPE t) {
    int v = EnumToInt(t);
    if (v >= 12 && v <= 19) return {v - 12, false};  // ATK2 .. EXTRA_DMG2
    if (v >= 20 && v <= 22) return {v - 20, true};   // ATK_BASE2, DEF_BASE2, HP_BASE2
    return {};
}

// Slots, rows and levels are parallel lists matched by index, and the loop ends with the shortest.
// Several slots may raise the same stat; their gains add up.
void ComputeUpgrades(HeroBaseStat& layer, const HeroBaseStat& base, const std::vector<UPGRADE_TYPE>& slots,
                     const std::vector<const HeroUpgradeStat*>& rows, const std::vector<int>& levels, int r,
                     UpgradeEffect (*effect)(UPGRADE_TYPE)) {
    // No levels at all keeps what the layer held.
    if (levels.empty()) return;
    layer.ClearData();
    for (std::size_t j = 0; j < slots.size() && j < rows.size() && j < levels.size(); ++j) {
        int level = levels[j];
        // A slot at level 0 gives nothing, not even its base bonus.
        if (level <= 0) continue;
        const HeroUpgradeStat* row = rows[j];
        if (!row) continue;
        UpgradeEffect e = effect(slots[j]);
        if (e.stat < 0) continue;
        // Growth counts from level 1, so a level 1 slot gives the base bonus alone.
        float steps = static_cast<float>(level - 1);
        float p = At(row->BonusBase, r) + At(row->BonusFactorByRarity, r) * steps;
        // The last five stats take the bonus as it is, with no percentage of the base.
        if (e.stat > EnumToInt(STAT_TYPE::HP)) {
            Stat(layer, e.stat) += p;
            continue;
        }
        // Example: BonusBase 10, factor 2 and level 4 give p = 16, which on a base of 200 is 32.
        // For a flat type with StatBase 50 and factor 5, another 50 + 15 is added, 97 in all.
        float gain = p * Stat(base, e.stat) / 100.0f;
        if (e.flat) gain = gain + (row->StatBase + At(row->StatFactorByRarity, r) * steps);
        Stat(layer, e.stat) += gain;
    }
}

}  // namespace

HeroParameter::HeroParameter()
    : statBase(std::make_shared<HeroBaseStat>()),
      statUpgrade(std::make_shared<HeroBaseStat>()),
      statUpgrade2(std::make_shared<HeroBaseStat>()),
      statBuffTeam(std::make_shared<HeroBaseStat>()),
      statTeamTatic(std::make_shared<HeroBaseStat>()),
      statCommander(std::make_shared<HeroBaseStat>()),
      statChannel(std::make_shared<HeroBaseStat>()),
      statAll(std::make_shared<HeroBaseStat>()),
      statAllElementMode(std::make_shared<HeroBaseStat>()) {}

const Hero* HeroParameter::data() const {
    const UserProfile* p = UserProfile::Peek();
    return p && p->Heroes ? p->Heroes->GetHero(heroConfig.CodeName) : nullptr;
}

void HeroParameter::Init(const HeroBaseStatConfig& base, const HeroConfig& config, int lv, int st,
                         std::vector<int> up, std::vector<int> up2) {
    heroBase = base;
    heroConfig = config;
    // With this reset, UpgradeRows takes a loaded table for a new one and looks up the rows of the
    // new slots.
    rowsOf_.reset();  // the slots may differ
    level = lv;
    star = st;
    upgrade = std::move(up);
    upgrade2 = std::move(up2);
    // Cleared first so that growth from an earlier Init cannot remain when the rarity has no row.
    levelUpBase.reset();
    if (EnumToInt(heroConfig.Rarity) > 0)
        if (const HeroSystemConfig* sys = System())
            if (const HeroLevelUpConfig* row = sys->GetLevelUpConfigByRarity(heroConfig.Rarity))
                levelUpBase = *row;
    GetStatBase();
    GetStatBuffTeam();
    // Codes up to NOVICE11 skip the tactic, upgrade and channel layers; in a new model these still
    // hold zeros and add nothing to the total.
    if (EnumToInt(heroConfig.CodeName) > EnumToInt(HERO::NOVICE11)) {
        GetStatTeamTatic();
        GetStatUpgrade();
        GetStatUpgrade2();
        // While the keeper is still building its list, this finds only the models made so far; the
        // keeper runs RefreshChannel on every model afterwards.
        GetStatChannel();
    }
    GetStatCommander();
    GetStatAll();
}

// Takes over progress only; heroBase, heroConfig and levelUpBase stay as Init set them.
void HeroParameter::Refresh() {
    const Hero* hero = data();
    if (!hero) return;
    level = hero->Level;
    star = hero->Star;
    upgrade = hero->UpgradeLevel;
    upgrade2 = hero->Upgrade2Level;
    GetStatBase();
    GetStatBuffTeam();
    GetStatTeamTatic();
    GetStatUpgrade();
    GetStatUpgrade2();
    GetStatCommander();
    GetStatChannel();
    GetStatAll();
}

// Enough when another hero's base or a channel slot has changed, since this model's other layers
// do not depend on either.
void HeroParameter::RefreshChannel() {
    if (!data()) return;
    GetStatChannel();
    GetStatAll();
}

void HeroParameter::GetStatBase() {
    HeroBaseStat& s = *statBase;
    // Without a rarity the configured values are used as they are: level and star have no effect.
    if (EnumToInt(heroConfig.Rarity) <= 0) {
        s.ATK = heroBase.Atk;
        s.DEF = heroBase.Def;
        s.HP = heroBase.Hp;
    } else {
        float m = 1.0f;
        // Stars above 4 multiply up, one entry per star from index 1: star 6 uses entries 1 and 2,
        // star 4 leaves m at 1. Stars beyond the table add no factor.
        if (const HeroSystemConfig* sys = System())
            for (int i = 5; i <= star; ++i)
                if (static_cast<std::size_t>(i - 4) < sys->EvolveCfgs.size())
                    m *= sys->EvolveCfgs[static_cast<std::size_t>(i - 4)].BonusStat;
        float steps = static_cast<float>(level - 1);
        const HeroLevelUpConfig growth = levelUpBase.value_or(HeroLevelUpConfig{});
        // Example: Atk 100, factor 10, level 5 and m = 1.5 give 1.5 * (100 + 40) = 210. The star
        // factor covers the level growth too.
        s.ATK = m * (heroBase.Atk + growth.AtkFactor * steps);
        s.DEF = m * (heroBase.Def + growth.DefFactor * steps);
        s.HP = m * (heroBase.Hp + growth.HpFactor * steps);
    }
    // These five come straight from the configuration; neither level nor star changes them.
    s.CritRate = heroBase.CritRate;
    s.CritDmg = heroBase.CritDmg;
    s.ArmorNegation = heroBase.ArmorNegation;
    s.DmgReduce = heroBase.DmgReduce;
    s.ExtraDmg = heroBase.ExtraDmg;
}

void HeroParameter::GetStatBuffTeam() {
    HeroBaseStat& layer = *statBuffTeam;
    // Cleared before the profile check, so without a profile the layer is zero rather than stale.
    layer.ClearData();
    const UserProfile* p = UserProfile::Peek();
    const HeroParameterManager* keeper = HeroParameterManager::Peek();
    if (!p || !p->Heroes) return;
    for (const Hero& giver : p->Heroes->Heroes) {
        // The giver's row, as its own model holds it.
        const HeroParameter* model = keeper ? keeper->Find(giver.CodeName) : nullptr;
        // A giver may have no model yet while the keeper is building its list; the record's own
        // configuration row then stands in.
        const HeroConfig* row = model ? &model->heroConfig : giver.GetConfig();
        if (!row || row->TeamBuffValue.empty()) continue;
        // A buff reaches units of the giver's element unless its row is marked BuffAll. The loop
        // does not leave this hero out, so it can buff itself.
        if (!row->BuffAll && row->Element != heroConfig.Element) continue;
        // Star 4 reads the first value, star 6 the third. With only two values star 6 falls back
        // to the second, and a giver below star 4 gives nothing.
        int k = giver.Star - 4;
        int last = static_cast<int>(row->TeamBuffValue.size()) - 1;
        if (k > last) k = last;
        if (k < 0) continue;
        // The percentage is taken of this unit's base, not of the giver's.
        AddBuffValue(layer, *statBase, row->TeamBuffStat, row->TeamBuffValue[static_cast<std::size_t>(k)]);
    }
}

void HeroParameter::AddTactic(HeroBaseStat& layer, const TeamTactic* tactic) const {
    if (!tactic) return;
    for (std::size_t i = 0; i < tactic->StatTypes.size(); ++i)
        AddBuffValue(layer, *statBase, tactic->StatTypes[i], At(tactic->BonusValues, static_cast<int>(i)));
}

void HeroParameter::GetStatTeamTatic() {
    statTeamTatic->ClearData();
    // The optional lives as long as the if statement, so the pointer passed on stays valid during
    // the call.
    if (const std::optional<TeamTactic> t = TacticInForce(0)) AddTactic(*statTeamTatic, &*t);
}

// Caches the looked-up rows, because finding them again on each recomputation would be wasted work
// while the table is the same. The pointers lead into the table, which rowsOf_ keeps alive.
const std::vector<const HeroUpgradeStat*>& HeroParameter::UpgradeRows(bool second) {
    const ConfigManager* cfg = ConfigManager::Peek();
    std::shared_ptr<const HeroSystemConfig> sys = cfg ? cfg->HeroSystemCfg : nullptr;
    if (sys != rowsOf_) {
        // A new table: the slots' rows are looked up again. The old table is
        // held until then, so its rows cannot be reused meanwhile.
        rowsOf_ = sys;
        rows1_.clear();
        rows2_.clear();
        if (sys) {
            // A row is pushed for each slot, even a null one, so that row j still belongs to slot
            // j; ComputeUpgrades skips the nulls.
            for (UPGRADE_TYPE t : heroConfig.UpgradeList) rows1_.push_back(sys->GetUpgradeStatByType(t));
            for (UPGRADE_TYPE t : heroConfig.UpgradeList2) rows2_.push_back(sys->GetUpgradeStatByType(t));
        }
    }
    return second ? rows2_ : rows1_;
}

void HeroParameter::GetStatUpgrade() {
    // Rarity counts from 1 and the per-rarity lists from 0, hence the minus one. Rarity 0 gives
    // index -1, which At turns into zero bonuses.
    ComputeUpgrades(*statUpgrade, *statBase, heroConfig.UpgradeList, UpgradeRows(false), upgrade,
                    EnumToInt(heroConfig.Rarity) - 1, &EffectSet1);
}

void HeroParameter::GetStatUpgrade2() {
    ComputeUpgrades(*statUpgrade2, *statBase, heroConfig.UpgradeList2, UpgradeRows(true), upgrade2,
                    EnumToInt(heroConfig.Rarity) - 1, &EffectSet2);
}

void HeroParameter::GetStatCommander() {
    const UserProfile* p = UserProfile::Peek();
    // Without commander data the layer keeps its last values; without the commander table, below,
    // it becomes zero.
    if (!p || !p->Commander) return;
    HeroBaseStat& layer = *statCommander;
    layer.ClearData();
    const ConfigManager* cfg = ConfigManager::Peek();
    const CommanderSystem* sys = cfg ? cfg->CommanderSystemCfg.get() : nullptr;
    if (!sys) return;
    // Every commander in the list contributes, and their shares add up.
    for (const Commander& c : p->Commander->Commanders) {
        float extra = sys->GetTotalExtraStat(c.Level);
        for (int t = 0; t < EnumToInt(STAT_TYPE::TOTAL); ++t) {
            // BonusPercents counts in tenths: 250 becomes 25. With extra = 40 that makes a = 25 *
            // 40 / 100 / 100...
            float share = static_cast<float>(At(c.BonusPercents, t)) / 10.0f;
            float a = share * extra / 100.0f + 1.0f;
            float s = sys->GetStatByLevel(static_cast<STAT_TYPE>(t), c.Level);
            if (t <= EnumToInt(STAT_TYPE::HP))
                Stat(layer, t) += a * s * Stat(*statBase, t) / 100.0f;
            else
                Stat(layer, t) += a * s;
        }
    }
}

// Adds shares of the base stats of the heroes channelled by this one. It needs their base layers
// computed beforehand.
void HeroParameter::GetStatChannel() {
    HeroBaseStat& layer = *statChannel;
    layer.ClearData();
    const Hero* hero = data();
    const HeroSystemConfig* sys = System();
    if (!hero || !sys) return;
    for (std::size_t k = 0; k < hero->ListChannel.size(); ++k) {
        HERO code = hero->ListChannel[k];
        // An empty slot is skipped without shifting k, so the levels still match their slots.
        if (code == HERO::NONE) continue;
        // A configured code has a model holding its row; an unowned one gives no share.
        const HeroParameter* other = nullptr;
        if (const UserProfile* p = UserProfile::Peek(); p && p->Heroes && p->Heroes->GetHero(code))
            if (const HeroParameterManager* keeper = HeroParameterManager::Peek()) other = keeper->Find(code);
        if (!other) continue;
        const HeroConfig* row = &other->heroConfig;
        const HeroBaseStat& b = *other->statBase;
        int channelLevel = At(hero->ListChannelLevel, static_cast<int>(k));
        float bonus = 0.0f;
        if (!sys->UpgradeChannelBonus.empty()) {
            // The level is held within the table: a negative one reads the first entry, one past
            // the end reads the last.
            std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(channelLevel, 0)),
                                                   sys->UpgradeChannelBonus.size() - 1);
            bonus = sys->UpgradeChannelBonus[at];
        }
        for (std::size_t i = 0; i < row->ChannelStatsBonus.size() && i < row->ChannelStatsType.size(); ++i) {
            STAT_TYPE type = row->ChannelStatsType[i];
            if (!IsStat(type)) continue;
            float v = row->ChannelStatsBonus[i];
            // The channel bonus scales the share itself: v = 10 with a bonus of 20 becomes 12, and
            // on the other hero's base ATK of 500 that adds 60.
            v = v + v * bonus / 100.0f;
            // Here all stats take a percentage of the base, including the five that AddBuffValue
            // adds by value.
            Stat(layer, EnumToInt(type)) += v * Stat(b, EnumToInt(type)) / 100.0f;
        }
    }
}

void HeroParameter::GetStatAll() {
    HeroBaseStat& all = *statAll;
    for (int t = 0; t < EnumToInt(STAT_TYPE::TOTAL); ++t) {
        // Keep the order of these additions: each float step rounds, so another order can change
        // the last digits of the total.
        float sum = Stat(*statBase, t);
        sum = sum + Stat(*statUpgrade, t);
        sum = sum + Stat(*statUpgrade2, t);
        sum = sum + Stat(*statBuffTeam, t);
        sum = sum + Stat(*statTeamTatic, t);
        sum = sum + Stat(*statCommander, t);
        sum = sum + Stat(*statChannel, t);
        Stat(all, t) = sum;
    }
}

// Sums the layers as they stand and recomputes none of them. The record returned is a snapshot
// that does not follow later refreshes.
std::shared_ptr<HeroBaseStat> HeroParameter::statAllTraining() const {
    HeroBaseStat tactic;
    // The tactic goes into a local record, so the campaign tactic in statTeamTatic stays
    // untouched.
    if (const std::optional<TeamTactic> t = TacticInForce(1)) AddTactic(tactic, &*t);
    auto out = std::make_shared<HeroBaseStat>();
    for (int t = 0; t < EnumToInt(STAT_TYPE::TOTAL); ++t) {
        float sum = Stat(*statBase, t);
        sum = sum + Stat(*statUpgrade, t);
        sum = sum + Stat(*statUpgrade2, t);
        sum = sum + Stat(*statBuffTeam, t);
        sum = sum + Stat(tactic, t);
        sum = sum + Stat(*statCommander, t);
        Stat(*out, t) = sum;
    }
    return out;
}

void HeroParameter::GetStatElementMode() {
    if (EnumToInt(heroConfig.CodeName) <= EnumToInt(HERO::NOVICE11)) return;
    HeroBaseStat& total = *statAllElementMode;
    for (int t = 0; t < EnumToInt(STAT_TYPE::TOTAL); ++t) {
        float sum = Stat(*statBase, t);
        sum = sum + Stat(*statUpgrade, t);
        sum = sum + Stat(*statUpgrade2, t);
        sum = sum + Stat(*statBuffTeam, t);
        sum = sum + Stat(*statCommander, t);
        Stat(total, t) = sum;
    }
    // The tactic is added straight to the finished total, but its percentages still refer to
    // statBase, not to the running sum. The channel layer is not part of this total.
    if (const std::optional<TeamTactic> t = TacticInForce(2)) AddTactic(total, &*t);
}
