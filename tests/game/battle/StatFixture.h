/*
 * Gives stat tests a complete set of game data in memory: hero and commander tables, a profile
 * with owned heroes, a team tactic, and the keeper that turns them into hero models. SetUp builds
 * the sources first and creates the keeper last, once there is data for it to work from. The
 * tables are made afresh for each test, so a test may change them freely. Expected stats in
 * derived tests depend on the numbers here, so changing one means working those stats out again.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "game/battle/HeroParameterManager.h"
#include "game/config/CommanderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/Context.h"
#include "game/data/CommanderData.h"
#include "game/data/Hero.h"
#include "game/data/HeroesData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/modes/production/BuffManager.h"
#include "support/HeadlessApp.h"
#include "support/PrefsFixture.h"

// A small hand-made hero system (LISA legendary fire, GON epic water, one
// novice), two owned heroes, one commander, and the stat keeper. The
// numbers are chosen so the expected stats can be worked out by hand.
class StatTest : public ::testing::Test {
  protected:
    // The links are reset here as well as in TearDown, so nothing registered by an earlier test is
    // found by this one.
    void SetUp() override {
        UserDataLinks::Reset();
        Context::modePlay = MODE_PLAY::NORMAL_MODE;
        config = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
        config->HeroSystemCfg = MakeSystem();
        config->CommanderSystemCfg = MakeCommanders();
        profile = engine::GameObject::Create("Profile")->AddComponent<UserProfile>();
        profile->Heroes = std::make_shared<HeroesData>();
        Hero lisa(HERO::LISA);
        lisa.Level = 3;
        lisa.Star = 6;
        // Counted by position, these levels belong to LISA's UpgradeList and UpgradeList2 in
        // MakeSystem: four levels for four entries, then three for three. The remaining slots are
        // zero. ATK2 and CRIT_RATE1 stand in both lists at different levels, 5 and 1 for ATK2, 3
        // and 4 for CRIT_RATE1, so mixing up the lists changes the result.
        lisa.UpgradeLevel = {2, 1, 3, 5, 0, 0, 0, 0, 0, 0};
        lisa.Upgrade2Level = {1, 4, 2, 0, 0, 0, 0, 0, 0, 0};
        lisa.ListChannel = {HERO::GON, HERO::NONE};
        lisa.ListChannelLevel = {1, 0};
        Hero gon(HERO::GON);
        gon.Star = 5;
        // GON has no upgrades, which leaves a hero whose stats can be checked without them.
        gon.UpgradeLevel = Hero::EmptyUpgrades();
        gon.Upgrade2Level = Hero::EmptyUpgrades();
        profile->Heroes->Heroes = {lisa, gon};
        profile->Commander = std::make_shared<CommanderData>();
        Commander zero(COMMANDER::Zero, 1);
        // The entries are tenths of a percent: 100 is 10 % and 50 is 5 %.
        zero.BonusPercents = {100, 0, 0, 50, 0, 0, 0, 0};  // 10 % and 5 % of the extra stat
        profile->Commander->Commanders = {zero};
        buffs = engine::GameObject::Create("Buffs")->AddComponent<BuffManager>();
        buffs->CurrentTeamTactic = Tactic({STAT_TYPE::CRIT_RATE, STAT_TYPE::ATK}, {5, 10});
        keeper = engine::GameObject::Create("Keeper")->AddComponent<HeroParameterManager>();
    }
    // Runs before the fixture's members are destroyed, so the links are dropped while the app
    // still exists.
    void TearDown() override { UserDataLinks::Reset(); }

    // The two lists are parallel: value i belongs to stat i, so both need the same length.
    static TeamTactic Tactic(std::vector<STAT_TYPE> stats, std::vector<float> values) {
        TeamTactic t;
        t.StatTypes = std::move(stats);
        t.BonusValues = std::move(values);
        return t;
    }

    static std::shared_ptr<HeroSystemConfig> MakeSystem() {
        auto sys = std::make_shared<HeroSystemConfig>();
        // One row for each rarity level used by the heroes at the end: the novice has the first,
        // GON the second and LISA the third.
        sys->BaseStatCfgs = {
            {RARITY_LEVEL::NOVICE1, 10, 5, 50, 1, 100, 0, 0, 0},
            {RARITY_LEVEL::EPIC, 80, 30, 800, 8, 120, 4, 1, 2},
            {RARITY_LEVEL::LEGENDARY, 100, 40, 1000, 10, 150, 5, 2, 3},
        };
        // The common novice gets no level-up row; these two rows serve GON and LISA.
        HeroLevelUpConfig epic, legend;
        epic.Rarity = RARITY::EPIC;
        epic.AtkFactor = 8;
        epic.DefFactor = 3;
        epic.HpFactor = 80;
        legend.Rarity = RARITY::LEGENDARY;
        legend.AtkFactor = 10;
        legend.DefFactor = 4;
        legend.HpFactor = 100;
        sys->LevelUpCfgs = {epic, legend};
        // The first entry has to name std::pair: a bare braced entry has no type, so the list
        // takes its element type from that one.
        for (auto [star, bonus] : {std::pair{EVOLVE_LEVEL::STAR4, 1.0f},
                                   {EVOLVE_LEVEL::STAR5, 1.5f},
                                   {EVOLVE_LEVEL::STAR6, 2.0f}}) {
            HeroEvolveConfig row;
            row.EvolveLevel = star;
            row.BonusStat = bonus;
            sys->EvolveCfgs.push_back(row);
        }
        auto upgrade = [](UPGRADE_TYPE t, std::vector<float> base, std::vector<float> factor, float flat,
                          std::vector<float> flatFactor) {
            HeroUpgradeStat u;
            u.CodeName = t;
            u.BonusBase = std::move(base);
            u.BonusFactorByRarity = std::move(factor);
            u.StatBase = flat;
            u.StatFactorByRarity = std::move(flatFactor);
            return u;
        };
        // Only ATK_BASE and HP_BASE2 carry a flat amount, 20 and 100. Most rows differ between
        // their three columns, so reading the wrong column shows up; ATK2 has equal columns and
        // cannot reveal it.
        sys->UpgradeStatCfgs = {
            upgrade(UPGRADE_TYPE::ATK1, {1, 2, 5}, {0.5f, 1, 2}, 0, {0, 0, 0}),
            upgrade(UPGRADE_TYPE::ATK_BASE, {1, 2, 4}, {1, 1, 1}, 20, {5, 5, 10}),
            upgrade(UPGRADE_TYPE::CRIT_RATE1, {0.5f, 1, 2}, {0.1f, 0.1f, 0.5f}, 0, {0, 0, 0}),
            upgrade(UPGRADE_TYPE::ATK2, {3, 3, 3}, {1, 1, 1}, 0, {0, 0, 0}),
            upgrade(UPGRADE_TYPE::HP_BASE2, {2, 2, 2}, {0, 0, 0}, 100, {0, 0, 50}),
        };
        sys->UpgradeChannelBonus = {0, 50};
        HeroConfig novice;
        novice.CodeName = HERO::NOVICE1;
        novice.Rarity = RARITY::COMMON;
        novice.RarityLevel = RARITY_LEVEL::NOVICE1;
        HeroConfig lisa;
        lisa.CodeName = HERO::LISA;
        lisa.Rarity = RARITY::LEGENDARY;
        lisa.RarityLevel = RARITY_LEVEL::LEGENDARY;
        lisa.Element = ELEMENT::FIRE;
        lisa.TeamBuffStat = STAT_TYPE::ATK;
        lisa.TeamBuffValue = {10, 20};
        lisa.UpgradeList = {UPGRADE_TYPE::ATK1, UPGRADE_TYPE::ATK_BASE, UPGRADE_TYPE::CRIT_RATE1,
                            UPGRADE_TYPE::ATK2};
        lisa.UpgradeList2 = {UPGRADE_TYPE::ATK2, UPGRADE_TYPE::CRIT_RATE1, UPGRADE_TYPE::HP_BASE2};
        HeroConfig gon;
        gon.CodeName = HERO::GON;
        gon.Rarity = RARITY::EPIC;
        gon.RarityLevel = RARITY_LEVEL::EPIC;
        gon.Element = ELEMENT::WATER;
        gon.TeamBuffStat = STAT_TYPE::CRIT_RATE;
        gon.TeamBuffValue = {2, 3};
        gon.BuffAll = true;
        gon.ChannelStatsBonus = {10, 50};
        gon.ChannelStatsType = {STAT_TYPE::ATK, STAT_TYPE::CRIT_RATE};
        sys->ListHeroes = {novice, lisa, gon};
        return sys;
    }

    static std::shared_ptr<CommanderSystem> MakeCommanders() {
        auto c = std::make_shared<CommanderSystem>();
        // Each table has a single entry, so a test that needs a further one must add it.
        c->TotalExtraStat = {20};
        c->ATK = {10};
        c->CritRate = {2};
        return c;
    }

    // Returns the object found by the keeper, not a copy, so a write through it is seen by other
    // holders. Ask only for a hero the keeper has: EXPECT_NE records a failure but does not leave
    // the function.
    HeroParameter& Model(HERO code) {
        HeroParameter* m = keeper->Find(code);
        EXPECT_NE(m, nullptr);
        return *m;
    }

    // Declared first so that it is constructed before the other members and destroyed after them.
    testing_support::HeadlessApp app;
    testing_support::PrefsFixture prefs;
    ConfigManager* config = nullptr;
    UserProfile* profile = nullptr;
    BuffManager* buffs = nullptr;
    HeroParameterManager* keeper = nullptr;
};
