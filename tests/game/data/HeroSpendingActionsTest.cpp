/*
 * Runs the hero spending actions against a loaded profile and compares the result code with what
 * was really taken and given: resources held, the hero record and quest counts. The fixture writes
 * heroes and balances straight into the profile, an action is applied, and the helpers then read
 * the same profile back. Where the stored state matters, a relaunch replaces the profile and the
 * check reads the new one. Expected prices come from the same config tables and cost functions as
 * the game's, with some figures worked out by hand. Refusals are checked as closely as successes,
 * since a refused action must leave balances alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/SubsystemConfig.h"
#include "game/data/ChannelActions.h"
#include "game/data/FormationData.h"
#include "game/data/HeroCosts.h"
#include "game/data/HeroDismissAction.h"
#include "game/data/HeroEvolveAction.h"
#include "game/data/HeroLevelUpAction.h"
#include "game/data/HeroResetAction.h"
#include "game/data/HeroUpgradeAction.h"
#include "game/data/HeroesData.h"
#include "game/data/QuestData.h"
#include "game/data/ResourceData.h"
#include "tests/game/data/ActionKill.h"

namespace {

// A loaded new profile, every feature open, with heroes set up record by record.
class HeroSpendingTest : public ProfileTest {
  protected:
    // The feature config is swapped before NewProfile().LoadData(), so loading already sees the
    // open list. It is a fresh object, so the two rush values are copied over by hand; other
    // fields keep their defaults.
    void SetUp() override {
        ProfileTest::SetUp();
        auto open = std::make_shared<SubsystemConfig>();
        open->BaseRushCount = config->SubsystemCfg->BaseRushCount;
        open->RushCooldown = config->SubsystemCfg->RushCooldown;
        open->ListUnlockFeature = {{ShortcutType::MainMenu, 1, Tutorial::NONE, Tutorial::NONE}};
        config->SubsystemCfg = open;
        NewProfile().LoadData();
    }
    // Grants one star-4 copy to make the record, then overwrites star, copies and level, so the
    // record need not be one that play could reach. Materials[i] counts the copies at star 4 + i:
    // {3, 2} is three at star 4 and two at star 5. Calling it again for an owned hero replaces
    // these three fields but leaves channel fields and upgrades as they were.
    Hero& Own(HERO code, int star, std::vector<int> materials, int level = 1) {
        profile->Heroes->AddHero(code, 1, 4);
        Hero& h = *profile->Heroes->GetHero(code);
        h.Star = star;
        h.Materials = std::move(materials);
        h.Level = level;
        profile->Heroes->Save(true);
        return h;
    }
    // UpdateResource takes a change, not a total, so the wanted quantity is turned into a
    // difference: going from 1,000,000 to 10 passes -999,990.
    void Set(RESOURCE r, std::int64_t quantity) {
        profile->Resources->UpdateResource(r, quantity - profile->GetResouces(r), false);
        profile->Resources->Save(true);
    }
    std::int64_t Held(RESOURCE r) const { return profile->GetResouces(r); }
    const HeroSystemConfig& Table() const { return *config->HeroSystemCfg; }
    // Looks the record up anew at each call, which keeps tests correct after a relaunch has
    // replaced the profile. The hero must be owned, as the pointer is not checked.
    Hero& H(HERO code) { return *profile->Heroes->GetHero(code); }
    // The count of a held quest (held from here on).
    int Counted(QUEST code) {
        Quest* q = profile->QuestData->GetQuest(code);
        // Adding the missing quest here means a call before the action gives that action something
        // to count on. Tests therefore read the count first and compare afterwards.
        if (!q) q = &profile->QuestData->AllQuests.emplace_back(code);
        return q->CurrentValue;
    }
    // Slots are numbered from 0 here but from 1 in the cost table, hence index + 1. The rarity is
    // fixed to RARE, so the result fits LISA but not AKASHA.
    std::int64_t SlotCost(int index, int from, int count, bool set2 = false) {
        return HeroCosts::Upgrade(*Table().GetUpgradeCostByIndex(index + 1), EnumToInt(RARITY::RARE), set2,
                                  from, count);
    }
};

TEST_F(HeroSpendingTest, UpgradesPayTheSlotCostsOnceAndGuardLockAndCap) {
    // LISA: rare, FIRE. At star 4 two slots of set 1 are open, capped at 10.
    Own(HERO::LISA, 4, {1});
    Set(RESOURCE::FIRE_POINT, 1'000'000);
    // The cost rule: factor x level, cut toward zero, plus base (rare, slot 1: 10 x c + 100).
    EXPECT_EQ(SlotCost(0, 0, 1), 100);
    // The first level is priced at the level held, not the one reached: from level 2 the three
    // steps cost 120, 130 and 140, 390 in all.
    EXPECT_EQ(SlotCost(0, 2, 3), (100 + 20) + (100 + 30) + (100 + 40));

    // index is the slot counted from 0, from the level it starts at and count the levels bought.
    // With a cap of 10, 7 + 3 just fits and 7 + 4 does not; with two slots open, indexes 0 and 1
    // are usable and 2 is the first locked one.
    struct Case {
        const char* name;
        int index, from, count;
        HeroUpgradeAction::Result result;
    } cases[] = {
        {"three levels in one payment", 0, 2, 3, HeroUpgradeAction::Result::Done},
        {"up to the cap", 1, 7, 3, HeroUpgradeAction::Result::Done},
        {"one past the cap", 1, 7, 4, HeroUpgradeAction::Result::AtCap},
        {"the open count is locked", 2, 0, 1, HeroUpgradeAction::Result::Locked},
        {"no count", 0, 0, 0, HeroUpgradeAction::Result::BadCount},
        {"past the configured list", 10, 0, 1, HeroUpgradeAction::Result::BadCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Points and levels are set again for each case, because an accepted case spends points
        // and raises a slot that the next case would otherwise inherit.
        Set(RESOURCE::FIRE_POINT, 1'000'000);
        H(HERO::LISA).UpgradeLevel = Hero::EmptyUpgrades();
        // The index-10 case lies past the configured slots, so its starting level is not written;
        // doing so could write outside the list.
        if (c.index < 10) H(HERO::LISA).UpgradeLevel[static_cast<std::size_t>(c.index)] = c.from;
        // The quest total keeps growing over the cases (3 after the first, 6 after the second), so
        // the check uses the difference and not the total.
        const int counted = Counted(QUEST::Achievement13);
        HeroUpgradeAction::Outcome out =
            HeroUpgradeAction::Apply(*profile, HERO::LISA, false, c.index, c.count);
        EXPECT_EQ(out.result, c.result);
        if (out.Ok()) {
            EXPECT_EQ(Held(RESOURCE::FIRE_POINT), 1'000'000 - SlotCost(c.index, c.from, c.count));
            EXPECT_EQ(H(HERO::LISA).UpgradeLevel[static_cast<std::size_t>(c.index)], c.from + c.count);
            EXPECT_EQ(Counted(QUEST::Achievement13) - counted, c.count);
            // Reading through a relaunch proves the new level was stored and not just changed in
            // memory. It also replaces the profile, so no Hero reference may be carried from one
            // case to the next.
            EXPECT_EQ(Relaunch().Heroes->GetHero(HERO::LISA)->UpgradeLevel[static_cast<std::size_t>(c.index)],
                      c.from + c.count);
        } else {
            EXPECT_EQ(Held(RESOURCE::FIRE_POINT), 1'000'000);
            EXPECT_EQ(Counted(QUEST::Achievement13), counted);
        }
    }
    // Short of points: nothing changes.
    Set(RESOURCE::FIRE_POINT, 10);
    // At level 0 the next level costs 100, so the 10 points held are too few while lock, cap and
    // count are all in order.
    H(HERO::LISA).UpgradeLevel = Hero::EmptyUpgrades();
    EXPECT_EQ(HeroUpgradeAction::Apply(*profile, HERO::LISA, false, 0, 1).result,
              HeroUpgradeAction::Result::NotEnough);
    EXPECT_EQ(H(HERO::LISA).UpgradeLevel[0], 0);
    EXPECT_EQ(Held(RESOURCE::FIRE_POINT), 10);
    // A hero not owned (a preview) never pays.
    EXPECT_EQ(HeroUpgradeAction::Apply(*profile, HERO::AKASHA, false, 0, 1).result,
              HeroUpgradeAction::Result::NotOwned);
}

// The two threshold quests count how many of the bought levels lie above 500 or 600, judged by the
// hero's level: the smaller of count and level minus threshold. Level 503 with 5 gives 3, level
// 600 with 5 gives 5 and 0, and level 602 with 1 gives 1 and 1.
TEST_F(HeroSpendingTest, UpgradeQuestCountsPinTheHeroLevelAboveFiveAndSixHundred) {
    Hero& lisa = Own(HERO::LISA, 4, {1});
    struct Case {
        int level, count, above500, above600;
    } cases[] = {{499, 5, -1, -1}, {500, 5, 0, -1}, {503, 5, 3, -1}, {600, 5, 5, 0}, {602, 1, 1, 1}};
    for (const Case& c : cases) {
        lisa.Level = c.level;
        const std::map<QUEST_ACTION, int> got = HeroUpgradeAction::QuestCounts(lisa, c.count);
        // Gives -1 for a quest that is missing from the map, which keeps "below the threshold, no
        // entry" (499) apart from "at the threshold, entry of 0" (500).
        auto at = [&](QUEST_ACTION a) { return got.count(a) ? got.at(a) : -1; };
        EXPECT_EQ(at(QUEST_ACTION::UPGRADE_HERO), c.count) << c.level;
        EXPECT_EQ(at(QUEST_ACTION::UPGRADE_HERO_500ABOVE), c.above500) << c.level;
        EXPECT_EQ(at(QUEST_ACTION::UPGRADE_HERO_600ABOVE), c.above600) << c.level;
    }
}

// A hero grown by the real level-up, upgrade and evolve actions gets back
// what they charged, plus the refunds of its evolved copies.
TEST_F(HeroSpendingTest, AResetGivesBackWhatGrowthChargedForTheRarityGemPrice) {
    Own(HERO::LISA, 4, {4});
    Set(RESOURCE::GOLD, 100'000'000);
    Set(RESOURCE::MOJO, 100'000'000);
    Set(RESOURCE::EVO_STONE, 100'000);
    Set(RESOURCE::FIRE_POINT, 10'000'000);
    Set(RESOURCE::GEM, 10'000);
    ASSERT_TRUE(HeroEvolveAction::Apply(*profile, HERO::LISA, 4).Ok());  // two star-4 copies make star 5
    // Gold and mojo are read after the evolve, so the differences taken below hold what level-up
    // and upgrades charged. What comes back for the evolve is worked out separately from
    // EvolveRefund.
    const std::int64_t goldAfterEvolve = Held(RESOURCE::GOLD);
    const std::int64_t mojoAfterEvolve = Held(RESOURCE::MOJO);
    ASSERT_TRUE(HeroLevelUpAction::Apply(*profile, HERO::LISA, 30).Ok());
    ASSERT_TRUE(HeroUpgradeAction::Apply(*profile, HERO::LISA, false, 0, 3).Ok());
    // Slot index 3 can be upgraded here because the evolve to star 5 came first; at star 4 just
    // two slots are open. Moving the evolve below this line would make the upgrade fail.
    ASSERT_TRUE(HeroUpgradeAction::Apply(*profile, HERO::LISA, false, 3, 2).Ok());
    const std::int64_t levelGold = goldAfterEvolve - Held(RESOURCE::GOLD);
    const std::int64_t levelMojo = mojoAfterEvolve - Held(RESOURCE::MOJO);
    ASSERT_EQ(H(HERO::LISA).Star, 5);
    // The refund for one star-5 copy is a mixed list of rewards. The loop sums it by code name, so
    // an entry that appears more than once is still counted in full; LISA entries are copies
    // handed back.
    const RewardList copy5 = HeroCosts::EvolveRefund(Table(), HERO::LISA, EnumToInt(RARITY::RARE), 5, 1);
    std::int64_t copyGold = 0, copyStones = 0, copyFours = 0;
    for (const Reward& r : copy5.AllRewards()) {
        if (r.CodeName() == "GOLD") copyGold += r.Quantity;
        if (r.CodeName() == "EVO_STONE") copyStones += r.Quantity;
        if (r.CodeName() == "LISA") copyFours += r.Quantity;
    }
    // These balances are taken just before the reset, so the checks after it measure the reset
    // alone. The star-4 spares must be read now too, as the reset rewrites Materials.
    const std::int64_t gold = Held(RESOURCE::GOLD), mojo = Held(RESOURCE::MOJO),
                       stones = Held(RESOURCE::EVO_STONE);
    const std::int64_t sparesAtFour = H(HERO::LISA).GetMaterialCountByStar(4);

    HeroResetAction::Outcome out = HeroResetAction::Apply(*profile, HERO::LISA);
    ASSERT_EQ(out.result, HeroResetAction::Result::Done);
    EXPECT_EQ(out.gems, Table().ResetGemCostByRarity[EnumToInt(RARITY::RARE)]);
    EXPECT_EQ(Held(RESOURCE::GEM), 10'000 - out.gems);
    EXPECT_EQ(Held(RESOURCE::GOLD), gold + levelGold + copyGold);
    EXPECT_EQ(Held(RESOURCE::MOJO), mojo + levelMojo);
    // Back to the starting figure, so the fire points paid for both upgraded slots are returned in
    // full.
    EXPECT_EQ(Held(RESOURCE::FIRE_POINT), 10'000'000);
    EXPECT_EQ(Held(RESOURCE::EVO_STONE), stones + copyStones);
    const Hero& reset = H(HERO::LISA);
    EXPECT_EQ(reset.Star, 4);
    EXPECT_EQ(reset.Level, 1);
    EXPECT_EQ(reset.GetTotalUpgradeLevel(), 0);
    // Comparing with a one-entry list also checks that no star-5 entry is left: the hero is back
    // at star 4, with the spares it had plus the star-4 copies from the refund.
    EXPECT_EQ(reset.Materials, std::vector<int>{static_cast<int>(sparesAtFour + copyFours)});
    EXPECT_FALSE(reset.CanReset());

    // A second confirmation finds nothing to reset and pays nothing.
    EXPECT_EQ(HeroResetAction::Apply(*profile, HERO::LISA).result, HeroResetAction::Result::NotAllowed);
    EXPECT_EQ(Held(RESOURCE::GEM), 10'000 - out.gems);
    EXPECT_EQ(Relaunch().Heroes->GetHero(HERO::LISA)->Level, 1);
}

TEST_F(HeroSpendingTest, AResetIsRefusedWithoutGemsAndForAChannellingHero) {
    Own(HERO::AKASHA, 4, {1}, 20);
    // One gem below the legendary price. Level 20 makes the hero resettable, so the gems are what
    // stops it.
    Set(RESOURCE::GEM, Table().ResetGemCostByRarity[EnumToInt(RARITY::LEGENDARY)] - 1);
    EXPECT_EQ(HeroResetAction::Apply(*profile, HERO::AKASHA).result, HeroResetAction::Result::NotEnough);
    EXPECT_EQ(H(HERO::AKASHA).Level, 20);
    Set(RESOURCE::GEM, 100'000);
    // One filled slot is enough to block a reset. The gems now cover the price, so the refusal
    // comes from the channel, and it must not take them.
    H(HERO::AKASHA).ListChannel = {HERO::LISA, HERO::NONE};
    EXPECT_EQ(HeroResetAction::Apply(*profile, HERO::AKASHA).result, HeroResetAction::Result::NotAllowed);
    EXPECT_EQ(Held(RESOURCE::GEM), 100'000);
}

TEST_F(HeroSpendingTest, DismissalTakesThePickedCopiesForTheirRefundAndGuardsTheOwnCopy) {
    // AKASHA: legendary, WATER, at star 5 with three star-4 spares and two at star 5.
    Own(HERO::AKASHA, 5, {3, 2});
    // Besides checking the start value, this call makes the profile hold the quest, so the
    // dismissal below has something to count on.
    ASSERT_EQ(Counted(QUEST::Daily16), 0);
    const HeroDismissConfig& five = *Table().GetDismissCfg(EVOLVE_LEVEL::STAR5);
    const HeroDismissConfig& four = *Table().GetDismissCfg(EVOLVE_LEVEL::STAR4);
    RewardList picks;
    picks.Add("AKASHA", 2, 4);
    picks.Add("AKASHA", 1, 5);
    HeroDismissAction::Outcome out = HeroDismissAction::Apply(*profile, picks);
    ASSERT_EQ(out.result, HeroDismissAction::Result::Done);
    EXPECT_EQ(H(HERO::AKASHA).Materials, (std::vector<int>{1, 1}));
    // Index 2 is the legendary column of the dismiss table. Two star-4 copies and one star-5 copy
    // are paid at their own star's rate. No starting balance is added, so the check relies on the
    // new profile holding none of either resource.
    EXPECT_EQ(Held(RESOURCE::WATER_POINT), 2 * four.ElementPointByRarity[2] + five.ElementPointByRarity[2]);
    EXPECT_EQ(Held(RESOURCE::EXPERT_PIECE), 2 * four.ExpertPieceByRarity[2] + five.ExpertPieceByRarity[2]);
    // Three copies went in one dismissal, yet the quest rises by 1: it counts dismissals, not
    // copies.
    EXPECT_EQ(Counted(QUEST::Daily16), 1);

    // One copy is left at each star. The star-5 one is refused because the hero itself stands at
    // star 5, while asking for two star-4 copies exceeds the one held.
    struct Case {
        const char* name;
        int copies, star;
        HeroDismissAction::Result result;
    } refused[] = {
        {"the copy the hero stands on", 1, 5, HeroDismissAction::Result::OwnCopy},
        {"more than are held", 2, 4, HeroDismissAction::Result::NotHeld},
        {"nothing picked", 0, 4, HeroDismissAction::Result::Nothing},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        RewardList again;
        again.Add("AKASHA", c.copies, c.star);
        EXPECT_EQ(HeroDismissAction::Apply(*profile, again).result, c.result);
        EXPECT_EQ(H(HERO::AKASHA).Materials, (std::vector<int>{1, 1}));
        EXPECT_EQ(Counted(QUEST::Daily16), 1);
    }
}

TEST_F(HeroSpendingTest, AKillDuringADismissalLeavesCopiesAndRefundBothOrNeither) {
    Own(HERO::AKASHA, 5, {3, 2});
    // Saves the setup first, so the commit counted below belongs to the dismissal and not to the
    // hero just added.
    profile->SaveAll(true);
    const action_kill::Result r = action_kill::KillAtEveryCommit(prefs, [this] {
        RewardList picks;
        picks.Add("AKASHA", 2, 4);
        EXPECT_TRUE(HeroDismissAction::Apply(*profile, picks).Ok());
    });
    EXPECT_EQ(r.failures, std::vector<std::string>{});
    // Copies and refund have to share a single commit. With two, a stop between them could keep
    // the refund along with the copies, or lose both.
    EXPECT_EQ(r.commits, 1);
}

TEST_F(HeroSpendingTest, SupportersFollowTheEligibilityRule) {
    Own(HERO::AKASHA, 6, {1, 0, 1});  // the target
    // The first row is eligible and each later row changes one thing, so a wrong result points to
    // the rule that broke.
    struct Case {
        const char* name;
        int star;
        bool channelled, channelling, inFormation, eligible;
    } cases[] = {
        {"a star-5 hero", 5, false, false, false, true},
        {"below star 5", 4, false, false, false, false},
        {"channelled into another", 5, true, false, false, false},
        {"channelling one itself", 5, false, true, false, false},
        {"in the campaign formation", 5, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The formation is rebuilt for each case, or LISA would stay in it. AKASHA stands there
        // even in the eligible case: the formation rule applies to the supporter, not to the
        // target.
        profile->Formation->CampaignFormation = {FormationUnit(HERO::AKASHA)};
        // Gives one copy at each star from 4 up to the hero's own: star 5 makes {1, 1}, star 4
        // makes {1}.
        Hero& lisa = Own(HERO::LISA, c.star, std::vector<int>(static_cast<std::size_t>(c.star - 3), 1));
        // Own leaves the channel fields alone, so both are written in each case to clear what the
        // one before set.
        lisa.IsChanneledByOther = c.channelled;
        lisa.ListChannel = {c.channelling ? HERO::MIDORI : HERO::NONE, HERO::NONE};
        if (c.inFormation) profile->Formation->CampaignFormation.emplace_back(HERO::LISA);
        EXPECT_EQ(ChannelActions::CanSupport(*profile, H(HERO::AKASHA), H(HERO::LISA)), c.eligible);
    }
    EXPECT_FALSE(ChannelActions::CanSupport(*profile, H(HERO::AKASHA), H(HERO::AKASHA)));
}

TEST_F(HeroSpendingTest, ChannelSlotsPlaceUpgradeAndStopOnlyInTheRightState) {
    Own(HERO::AKASHA, 6, {1, 0, 1});  // one slot open at star 6
    Own(HERO::LISA, 5, {1, 1});
    Own(HERO::MIDORI, 5, {1, 1});
    H(HERO::AKASHA).ListChannel = {HERO::NONE, HERO::NONE};
    H(HERO::AKASHA).ListChannelLevel = {0, 0};
    Set(RESOURCE::WATER_POINT, 1'000'000);
    // Gems for exactly one stop. The first Stop brings them to 0, which is what makes the later
    // one fail with NotEnough.
    Set(RESOURCE::GEM, Table().RemoveChannelCost);
    using R = ChannelActions::Result;
    // ListChannel has two entries although one slot is open at star 6, so slot 1 is a valid index
    // and is refused for being locked.
    EXPECT_EQ(ChannelActions::Place(*profile, HERO::AKASHA, 1, HERO::LISA), R::Invalid);  // slot 1 locked
    EXPECT_EQ(ChannelActions::Place(*profile, HERO::AKASHA, 0, HERO::LISA), R::Done);
    EXPECT_TRUE(H(HERO::LISA).IsChanneledByOther);
    // A filled slot is not overwritten: the first supporter would stay marked for ever.
    EXPECT_EQ(ChannelActions::Place(*profile, HERO::AKASHA, 0, HERO::MIDORI), R::Invalid);
    EXPECT_FALSE(H(HERO::MIDORI).IsChanneledByOther);
    // Upgrades pay the level's price in the target's element points, also with a supporter.
    EXPECT_EQ(ChannelActions::Upgrade(*profile, HERO::AKASHA, 0), R::Done);
    EXPECT_EQ(Held(RESOURCE::WATER_POINT), 1'000'000 - Table().UpgradeChannelCost[0]);
    // Stopping charges once and keeps the slot's level; a second OK finds the slot empty.
    EXPECT_EQ(ChannelActions::Stop(*profile, HERO::AKASHA, 0), R::Done);
    EXPECT_EQ(ChannelActions::Stop(*profile, HERO::AKASHA, 0), R::Invalid);
    EXPECT_EQ(Held(RESOURCE::GEM), 0);
    EXPECT_FALSE(H(HERO::LISA).IsChanneledByOther);
    EXPECT_EQ(H(HERO::AKASHA).ListChannel[0], HERO::NONE);
    EXPECT_EQ(H(HERO::AKASHA).ListChannelLevel[0], 1);
    // Without the gems nothing stops.
    EXPECT_EQ(ChannelActions::Place(*profile, HERO::AKASHA, 0, HERO::MIDORI), R::Done);
    EXPECT_EQ(ChannelActions::Stop(*profile, HERO::AKASHA, 0), R::NotEnough);
    EXPECT_EQ(H(HERO::AKASHA).ListChannel[0], HERO::MIDORI);
    EXPECT_TRUE(H(HERO::MIDORI).IsChanneledByOther);
    // The top level has no price.
    H(HERO::AKASHA).ListChannelLevel[0] = static_cast<int>(Table().UpgradeChannelBonus.size()) - 1;
    // A channel level is an index into UpgradeChannelBonus, so size minus one is the last level
    // with a bonus and nothing is left to buy.
    EXPECT_EQ(ChannelActions::Upgrade(*profile, HERO::AKASHA, 0), R::AtTop);
    const Hero& stored = *Relaunch().Heroes->GetHero(HERO::AKASHA);
    EXPECT_EQ(stored.ListChannel[0], HERO::MIDORI);
}

}  // namespace
