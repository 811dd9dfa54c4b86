/*
 * Checks how the shared BuffManager turns profile state into the limits and bonuses used by battle
 * and production. A test writes research levels, the formation, bought buffs or the production
 * tier straight into the profile, then calls UpdateBuff or UpdateFormationBuff to have the results
 * recomputed; the hero cap is read through GetMaxHeroInBattle with no such call. Expected values
 * come largely from the loaded config tables, so retuned tables move the expectations with them.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "game/config/AcademyConfig.h"
#include "game/config/AcademyResearchConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/IAPSystem.h"
#include "game/config/ProductConfig.h"
#include "game/config/SubsystemConfig.h"
#include "game/config/TeamTactic.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/AcademyData.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/FormationData.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/modes/production/BuffManager.h"
#include "tests/game/data/ProfileFixture.h"

namespace {

class BuffManagerTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        buffs = BuffManager::Instance();
        NewProfile().LoadData();
    }
    BuffManager* buffs = nullptr;
};

// ADD_MAX_RUSH_TIME gives 3, 4, 5 ... charges by research level.
TEST_F(BuffManagerTest, ARaisedRushCapBringsItsChargesOnlyAfterTheFirstComputation) {
    // One charge is below each cap used here, so a grant would show. Level 1 already lifts the cap
    // from 3 to 4, yet this first pass must not turn that step into a charge.
    profile->Other->RushRemain = 1;
    profile->Academy->GetResearch(ACADEMY_RESEARCH::ADD_MAX_RUSH_TIME)->Level = 1;
    buffs->UpdateBuff();
    EXPECT_EQ(buffs->MaxRushCount, 4);
    EXPECT_EQ(profile->Other->RushRemain, 1);  // the first computation of the run

    // Level 3 moves the cap from 4 to 6, and the difference is added to what remains: 1 + 2 = 3,
    // not a refill to 6.
    profile->Academy->GetResearch(ACADEMY_RESEARCH::ADD_MAX_RUSH_TIME)->Level = 3;
    buffs->UpdateBuff();
    EXPECT_EQ(buffs->MaxRushCount, 6);
    EXPECT_EQ(profile->Other->RushRemain, 3);
    // The cap drops by 3, from 6 to 3, but the drop is not taken off the charges; the 3 left still
    // fit the new cap.
    profile->Academy->GetResearch(ACADEMY_RESEARCH::ADD_MAX_RUSH_TIME)->Level = 0;
    buffs->UpdateBuff();
    EXPECT_EQ(buffs->MaxRushCount, 3);
    EXPECT_EQ(profile->Other->RushRemain, 3);
    EXPECT_EQ(Relaunch().Other->RushRemain, 3);
}

TEST_F(BuffManagerTest, TheHeroCapFollowsTheHighestStage) {
    const HeroSystemConfig& sys = *config->HeroSystemCfg;
    for (std::size_t i = 1; i < sys.PlayerLevelCapMaxHero.size(); ++i) {
        const int level = sys.PlayerLevelCapMaxHero[i];
        // Level = highest stage / 10 + 1: stage 10 (level - 1) is already the level.
        profile->Campaign->HighestStageAllZone = 10 * (level - 1);
        EXPECT_EQ(buffs->GetMaxHeroInBattle(), sys.MaxHeroByPlayerLevel[i]) << level;
        // One stage short of the threshold: for level 5 that is stage 39, and 39 / 10 + 1 = 4 in
        // whole numbers, so the previous row's cap applies.
        profile->Campaign->HighestStageAllZone = 10 * (level - 1) - 1;
        EXPECT_EQ(buffs->GetMaxHeroInBattle(), sys.MaxHeroByPlayerLevel[i - 1]) << level;
    }
}

TEST_F(BuffManagerTest, TheCampaignTacticComesFromTheFormationAndRecomputesEveryHero) {
    std::vector<HERO> raised;
    EventGlobalManager::Instance()->OnUpdateHeroParameter.AddListener(this, 1,
                                                                      [&](HERO h) { raised.push_back(h); });
    profile->Formation->CampaignFormation.clear();
    buffs->UpdateFormationBuff();
    EXPECT_FALSE(buffs->CurrentTeamTactic.has_value());
    // An empty formation still raises the event, once and with TOTAL in place of a single hero.
    EXPECT_EQ(raised, std::vector<HERO>{HERO::TOTAL});

    // A formation meeting the first tactic's needs gets a tactic.
    const TeamTactic& first = config->HeroSystemCfg->TeamTacticCfgs.front();
    for (std::size_t i = 0; i < first.ElementTypes.size(); ++i) {
        // Elite player heroes of the wanted element are taken in table order until the amount is
        // reached; an amount of 2 stops after two matches.
        int needed = first.ElementAmount[i];
        for (const HeroConfig& row : config->HeroSystemCfg->ListHeroes)
            if (needed > 0 && row.IsPlayerElite() && row.Element == first.ElementTypes[i]) {
                profile->Formation->CampaignFormation.emplace_back(row.CodeName);
                --needed;
            }
    }
    buffs->UpdateFormationBuff();
    // Just the presence of a tactic is checked, since the chosen heroes may satisfy another row as
    // well.
    EXPECT_TRUE(buffs->CurrentTeamTactic.has_value());
}

}  // namespace

namespace {

class BuffValuesTest : public BuffManagerTest {
  protected:
    float Research(ACADEMY_RESEARCH code, int level) const {
        return config->AcademyCfg->GetResearchConfig(code)->GetValue(level);
    }
};

TEST_F(BuffValuesTest, ResearchAtLevelZeroGivesTheTablesLevelZeroValueScaledByTheShipTier) {
    buffs->UpdateBuff();
    // The table value is a float while this limit is a whole number, so a fraction is cut off, not
    // rounded.
    EXPECT_EQ(buffs->MaxNoviceInBattle,
              static_cast<int>(Research(ACADEMY_RESEARCH::ADD_MAX_NOVICE_IN_BATTLE, 0)));
    EXPECT_EQ(buffs->MaxHeroBall, static_cast<int>(Research(ACADEMY_RESEARCH::ADD_MAX_BALL, 0)));
    EXPECT_FLOAT_EQ(buffs->ProductBallTime, Research(ACADEMY_RESEARCH::REDUCE_PRODUCT_TIME, 0));
    EXPECT_FLOAT_EQ(buffs->DoubleCombineChance, Research(ACADEMY_RESEARCH::DOUBLE_COMBINE_CHANCE, 0));
    EXPECT_EQ(buffs->ProductLimit, config->ProductCfg->ProductLimit[0]);
    // Tier 2 picks entry 2 of both tables, but in different ways: the time scale multiplies the
    // research value, while the limit is replaced outright.
    profile->Production->CurrentTier = 2;
    buffs->UpdateBuff();
    EXPECT_FLOAT_EQ(buffs->ProductBallTime, Research(ACADEMY_RESEARCH::REDUCE_PRODUCT_TIME, 0) *
                                                config->ProductCfg->ProductTierTimescale[2]);
    EXPECT_EQ(buffs->ProductLimit, config->ProductCfg->ProductLimit[2]);
}

TEST_F(BuffValuesTest, BoughtBuffsAddTheirShareOnlyWhereTheRulesSay) {
    const IAPSystem& iap = *config->IAPSystemCfg;
    buffs->UpdateBuff();
    const int slots = buffs->MaxNoviceInBattle;
    const int limit = buffs->ProductLimit;
    const float offline = buffs->OfflineRewardIncreased;
    profile->BuffData->AddBuff(BUFF::INCREASE_BATTLE_SLOT, -1);
    profile->BuffData->AddBuff(BUFF::OFFLINE_BONUS, -1);
    profile->BuffData->AddBuff(BUFF::INCREASE_PRODUCT_TIER_1, -1);
    profile->BuffData->AddBuff(BUFF::INCREASE_PRODUCT_TIER_1_PREMIUM, -1);
    profile->BuffData->AddBuff(BUFF::PREMIUM_RETURN_REWARD, -1);
    buffs->UpdateBuff();
    EXPECT_EQ(buffs->MaxNoviceInBattle, slots + iap.PremiumEliteSlot);
    EXPECT_FLOAT_EQ(buffs->OfflineRewardIncreased, offline + iap.SubPackIncreaseOfflineReward);
    EXPECT_EQ(buffs->ProductLimit, limit + iap.NormalMaxDispatch + iap.PremiumMaxDispatch);
    EXPECT_FLOAT_EQ(buffs->ReturnRewardIncreased, iap.PremiumReturnReward);
    // Past tier 0 the dispatch buffs change nothing.
    profile->Production->CurrentTier = 1;
    buffs->UpdateBuff();
    EXPECT_EQ(buffs->ProductLimit, config->ProductCfg->ProductLimit[1]);
    // Without research records: the defaults, and neither the slot nor the offline bonus.
    profile->Academy->ListResearch.clear();
    buffs->UpdateBuff();
    // The slot and offline buffs are still held; clearing the research records is enough to drop
    // their shares.
    EXPECT_EQ(buffs->MaxNoviceInBattle, config->ProductCfg->DefaultNoviceAmount);
    EXPECT_FLOAT_EQ(buffs->OfflineRewardIncreased, 0);
    // Tier 1 is still set, so the default time is scaled just like a researched one.
    EXPECT_FLOAT_EQ(buffs->ProductBallTime,
                    config->ProductCfg->DefaultProductTime * config->ProductCfg->ProductTierTimescale[1]);
    EXPECT_EQ(buffs->StartingStageAfterReturn, config->SubsystemCfg->BaseRushSkip);
}

}  // namespace
