/*
 * Checks hero level-ups, evolving and evolve-reward claims against a loaded profile, together with
 * the cost and refund formulas behind them. A test puts a hero and resource amounts straight into
 * the profile, applies an action, then compares the outcome, the profile's memory and, in many
 * cases, what storage or a relaunch gives back. Refused actions must leave the balances and the
 * hero as they were. Entry i of a hero's Materials counts its copies at star i + 4, which is the
 * key to reading the case tables.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/config/HeroLevelUpConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/SubsystemConfig.h"
#include "game/data/EvoRewardClaimAction.h"
#include "game/data/HeroCosts.h"
#include "game/data/HeroEvolveAction.h"
#include "game/data/HeroLevelUpAction.h"
#include "game/data/HeroesData.h"
#include "game/data/IAPData.h"
#include "game/data/QuestData.h"
#include "game/data/ResourceData.h"

using engine::Prefs;

namespace {

// A loaded new profile with heroes set up record by record.
class HeroActionsTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // Every feature open, so the quests count what the actions do.
        auto open = std::make_shared<SubsystemConfig>();
        open->BaseRushCount = config->SubsystemCfg->BaseRushCount;
        open->RushCooldown = config->SubsystemCfg->RushCooldown;
        open->ListUnlockFeature = {{ShortcutType::MainMenu, 1, Tutorial::NONE, Tutorial::NONE}};
        // The config is swapped before the profile loads, so loading already sees the open
        // features. The new object carries over just the two rush fields; its other fields keep
        // their defaults, which matters to a test that reads one of them.
        config->SubsystemCfg = open;
        NewProfile().LoadData();
    }
    // Writes star, copies and level over what AddHero made, so a test can start from any state.
    // The save stores that starting state for Stored() and Relaunch(). The reference points into
    // the profile's hero data, so do not keep it across Heroes.clear().
    Hero& Own(HERO code, int star, std::vector<int> materials, int level = 1) {
        profile->Heroes->AddHero(code, 1, 4);
        Hero& h = *profile->Heroes->GetHero(code);
        h.Star = star;
        h.Materials = std::move(materials);
        h.Level = level;
        profile->Heroes->Save(true);
        return h;
    }
    void Set(RESOURCE r, std::int64_t quantity) {
        // UpdateResource takes a change, not a total, so the current amount is subtracted first:
        // with 300 held, Set(r, 10) passes -290.
        profile->Resources->UpdateResource(r, quantity - profile->GetResouces(r), false);
        profile->Resources->Save(true);
    }
    std::int64_t Held(RESOURCE r) const { return profile->GetResouces(r); }
    const HeroSystemConfig& Table() const { return *config->HeroSystemCfg; }
    // Queued uploads of one key.
    int Queued(const std::string& key) {
        int n = 0;
        // The comparison adds 0 or 1 per queue entry. Earlier saves are counted too, so callers
        // compare the numbers before and after an action.
        for (const auto& [number, k] : MainKeys()) n += k == key;
        return n;
    }
    std::map<QUEST, int> QuestValues() const {
        std::map<QUEST, int> out;
        for (const Quest& q : profile->QuestData->AllQuests) out[q.CodeName] = q.CurrentValue;
        return out;
    }
    // What is stored, as the next launch reads it.
    std::string Stored(const std::string& key) {
        // An int is turned into text so that both kinds of stored value compare as strings. Any
        // other alternative makes std::get throw and fails the test.
        StoredValue v = ReadStored(key);
        return std::holds_alternative<int>(v) ? std::to_string(std::get<int>(v)) : std::get<std::string>(v);
    }
};

// Going from level n to n + 1 costs BaseGold + GoldFactor * (n - 1). Nine levels from 100 multiply
// GoldFactor by 99 to 107, which sum to 927, so the gold is 1800 + 60 * 927 = 57420. Mojo begins
// above MojoStart and grows by MojoFactor per ten levels: 5 for reaching 109, 10 for reaching 110.
// A zero or negative count costs nothing.
TEST_F(HeroActionsTest, LevelUpCostsFollowTheRarityRowAroundMojoStart) {
    HeroLevelUpConfig row;
    row.BaseGold = 200;
    row.GoldFactor = 60;
    row.MojoStart = 100;
    row.MojoFactor = 5;
    struct Case {
        int from, count;
        std::int64_t gold, mojo;
    } cases[] = {
        {1, 1, 200, 0},             // level 2 costs BaseGold
        {99, 1, 200 + 60 * 98, 0},  // level 100 is still at MojoStart
        {100, 1, 200 + 60 * 99, 5},
        {100, 9, 9 * 200 + 60 * (99 + 107) * 9 / 2, 45},  // 101 .. 109: 5 each
        {109, 1, 200 + 60 * 108, 10},                     // 110 starts the next ten
        {5, 0, 0, 0},
        {5, -3, 0, 0},
    };
    for (const Case& c : cases) {
        HeroCosts::LevelCost cost = HeroCosts::LevelUp(row, c.from, c.count);
        EXPECT_EQ(cost.gold, c.gold) << c.from << "+" << c.count;
        EXPECT_EQ(cost.mojo, c.mojo) << c.from << "+" << c.count;
    }
}

TEST_F(HeroActionsTest, ALevelUpIsOnePaymentOneSaveAndOneQuestCount) {
    Own(HERO::LISA, 4, {1}, 10);
    Set(RESOURCE::GOLD, 1'000'000);
    const HeroCosts::LevelCost price =
        HeroCosts::LevelUp(*Table().GetLevelUpConfigByRarity(RARITY::RARE), 10, 5);
    const int levelKeys = Queued("HeroesData_LISA_Level");
    const int goldKeys = Queued("ResourceData_GOLD_Quantity_lowBits");
    // The quest must be in the list before the snapshot, since before.at() below throws for a
    // quest that the map lacks.
    if (!profile->QuestData->GetQuest(QUEST::Daily9))
        profile->QuestData->AllQuests.emplace_back(QUEST::Daily9);
    const std::map<QUEST, int> before = QuestValues();

    HeroLevelUpAction::Outcome out = HeroLevelUpAction::Apply(*profile, HERO::LISA, 5);
    ASSERT_EQ(out.result, HeroLevelUpAction::Result::Done);
    EXPECT_EQ(out.paid.gold, price.gold);
    EXPECT_EQ(Held(RESOURCE::GOLD), 1'000'000 - price.gold);
    EXPECT_EQ(profile->Heroes->GetHero(HERO::LISA)->Level, 15);
    // One save with upload of each.
    EXPECT_EQ(Queued("HeroesData_LISA_Level") - levelKeys, 1);
    EXPECT_EQ(Queued("ResourceData_GOLD_Quantity_lowBits") - goldKeys, 1);
    // Every open level-up quest counted the five levels at once.
    int counted = 0;
    // Quests that did not move are skipped, so the counted check after the loop is what fails if
    // no quest heard of the level-up.
    for (const auto& [quest, value] : QuestValues())
        if (value != before.at(quest)) {
            EXPECT_EQ(value - before.at(quest), 5) << EnumName(quest);
            ++counted;
        }
    EXPECT_GT(counted, 0);
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.Heroes->GetHero(HERO::LISA)->Level, 15);
    EXPECT_EQ(next.GetResouces(RESOURCE::GOLD), 1'000'000 - price.gold);
}

TEST_F(HeroActionsTest, ARefusedLevelUpChangesNothing) {
    Own(HERO::LISA, 4, {1}, 58);  // the rare cap at star 4 is 60
    const std::string before = Stored("HeroesData_LISA_Level");
    // Each row isolates one reason. From level 58, one more level stays under the cap of 60, so
    // only the 10 gold can refuse it; three more would give 61 and hit the cap despite ample gold.
    // AKASHA was not added to this profile.
    struct Case {
        HERO hero;
        int count;
        std::int64_t gold;
        HeroLevelUpAction::Result result;
    } cases[] = {
        {HERO::LISA, 1, 10, HeroLevelUpAction::Result::NotEnough},
        {HERO::LISA, 3, 10'000'000, HeroLevelUpAction::Result::AtCap},
        {HERO::LISA, 0, 10'000'000, HeroLevelUpAction::Result::BadCount},
        {HERO::AKASHA, 1, 10'000'000, HeroLevelUpAction::Result::NotOwned},
    };
    for (const Case& c : cases) {
        Set(RESOURCE::GOLD, c.gold);
        HeroLevelUpAction::Outcome out = HeroLevelUpAction::Apply(*profile, c.hero, c.count);
        EXPECT_EQ(out.result, c.result) << c.count;
        EXPECT_EQ(Held(RESOURCE::GOLD), c.gold) << c.count;
        EXPECT_EQ(profile->Heroes->GetHero(HERO::LISA)->Level, 58);
        EXPECT_EQ(Stored("HeroesData_LISA_Level"), before);
    }
}

TEST_F(HeroActionsTest, EvolvingMovesCopiesStarsAndRefundsAsTheRowsSay) {
    const int rare = EnumToInt(RARITY::RARE);
    auto refund = [&](int star, std::int64_t copies) {
        return HeroCosts::EvolveRefund(Table(), HERO::LISA, rare, star, copies);
    };
    // Sums every entry with the code and gives 0 when the list has none, which is what the cases
    // without a refund expect.
    auto amount = [](const RewardList& list, const char* code) {
        std::int64_t n = 0;
        for (const Reward& r : list.AllRewards())
            if (r.CodeName() == code) n += r.Quantity;
        return n;
    };
    // The hero's star rises when the evolved star is its own. Evolving 4 on a star-6 hero turns
    // {2, 0, 1} into {0, 1, 1} and keeps star 6; evolving 6 gives star 7, and the two star-5
    // copies left behind are refunded.
    struct Case {
        const char* name;
        int star;  // the hero's star
        std::vector<int> before;
        int evolve;  // the star evolved
        int starAfter;
        std::vector<int> after;  // copies afterwards, refunded copies at star 4 included
        std::int64_t refundGold, refundStones;
    } cases[] = {
        {"two star-4 copies make a star-5 hero", 4, {2}, 4, 5, {0, 1}, 0, 0},
        {"a spare star-4 copy of a star-6 hero", 6, {2, 0, 1}, 4, 6, {0, 1, 1}, 0, 0},
        {"two spare star-5 copies refunded from star 6", 6, {0, 2, 2}, 6, 7, {0, 0, 0, 1}, 0, 0},
    };
    const RewardList twoFives = refund(5, 2);
    // The third case's refund depends on the config, so it is filled in here. The amounts come
    // from EvolveRefund itself, so the loop checks that the action pays what the formula says, not
    // the size of the formula's result.
    cases[2].refundGold = amount(twoFives, "GOLD");
    cases[2].refundStones = amount(twoFives, "EVO_STONE");
    ASSERT_GT(cases[2].refundGold, 0);
    // The refund of two star-5 copies gives back their star-4 copies.
    for (const Reward& r : twoFives.AllRewards())
        if (r.CodeName() == "LISA") cases[2].after[0] += static_cast<int>(r.Quantity);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->Heroes->Heroes.clear();
        Own(HERO::LISA, c.star, c.before);
        Set(RESOURCE::GOLD, 10'000'000);
        Set(RESOURCE::EVO_STONE, 1000);
        const HeroEvolveConfig& row = *Table().GetEvolveConfigByLevel(static_cast<EVOLVE_LEVEL>(c.evolve));
        HeroEvolveAction::Outcome out = HeroEvolveAction::Apply(*profile, HERO::LISA, c.evolve);
        ASSERT_EQ(out.result, HeroEvolveAction::Result::Done);
        const Hero& hero = *profile->Heroes->GetHero(HERO::LISA);
        EXPECT_EQ(hero.Star, c.starAfter);
        EXPECT_EQ(hero.Materials, c.after);
        EXPECT_EQ(amount(out.refund, "GOLD"), c.refundGold);
        // Price and refund meet in one balance: the start amount, less the row's price for the
        // star evolved, plus what came back for leftover copies.
        EXPECT_EQ(Held(RESOURCE::GOLD), 10'000'000 - row.GoldByRarity[0] + c.refundGold);
        EXPECT_EQ(Held(RESOURCE::EVO_STONE), 1000 - row.StoneByRarity[0] + c.refundStones);
        EXPECT_EQ(out.sale, SHOP_PACK::NONE);
        EXPECT_EQ(Relaunch().Heroes->GetHero(HERO::LISA)->Materials, c.after);
    }
}

// The first step from star 4 to 5 offers Sale_Legend2 and the step from 5 to 6 offers
// Sale_Legend3. Repeating 4 to 5 still evolves but offers nothing, so three evolves leave two
// offers.
TEST_F(HeroActionsTest, ALegendReachingStarFiveTwiceGetsOneSaleAndStarSixTheNext) {
    Set(RESOURCE::GOLD, 100'000'000);
    Set(RESOURCE::EVO_STONE, 100'000);
    Own(HERO::AKASHA, 4, {2});
    EXPECT_EQ(HeroEvolveAction::Apply(*profile, HERO::AKASHA, 4).sale, SHOP_PACK::Sale_Legend2);
    // Set back to star 4 (as a reset does) and evolved to 5 again: no second offer.
    Hero& h = *profile->Heroes->GetHero(HERO::AKASHA);
    h.Star = 4;
    h.Materials = {2};
    HeroEvolveAction::Outcome again = HeroEvolveAction::Apply(*profile, HERO::AKASHA, 4);
    EXPECT_EQ(again.result, HeroEvolveAction::Result::Done);
    EXPECT_EQ(again.sale, SHOP_PACK::NONE);
    profile->Heroes->GetHero(HERO::AKASHA)->Materials = {0, 2};
    EXPECT_EQ(HeroEvolveAction::Apply(*profile, HERO::AKASHA, 5).sale, SHOP_PACK::Sale_Legend3);
    int offers = 0;
    for (const SaleLegendData& s : Relaunch().IAP->listActiveSaleLegend)
        if (s.heroName == HERO::AKASHA) {
            ++offers;
            EXPECT_EQ(s.heroElement, ELEMENT::WATER);
        }
    EXPECT_EQ(offers, 2);
    EXPECT_EQ(profile->IAP->dicUnlockSaleLegend.at(HERO::AKASHA), 2);
}

TEST_F(HeroActionsTest, ARefusedEvolveChangesNothing) {
    // The copies needed are those at the evolved star: a star-7 hero with {2, 0, 0, 0} has none at
    // index 3, and its star-4 pair does not help. The last row has 22 entries, stars 4 to 25, so a
    // copy exists at star 25 but the table has no row for it.
    struct Case {
        const char* name;
        int star;
        std::vector<int> copies;
        int evolve;
        std::int64_t gold;
        HeroEvolveAction::Result result;
    } cases[] = {
        {"one star-4 copy", 4, {1}, 4, 10'000'000, HeroEvolveAction::Result::NotEnough},
        {"gold short", 4, {2}, 4, 10, HeroEvolveAction::Result::NotEnough},
        {"no copy at the star evolved", 7, {2, 0, 0, 0}, 7, 10'000'000, HeroEvolveAction::Result::NotEnough},
        {"past the last evolving star", 25, std::vector<int>(22, 1), 25, 10'000'000,
         HeroEvolveAction::Result::NoRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->Heroes->Heroes.clear();
        Own(HERO::LISA, c.star, c.copies);
        Set(RESOURCE::GOLD, c.gold);
        Set(RESOURCE::EVO_STONE, 1000);
        const std::string stored = Stored("HeroesData_LISA_Materials");
        HeroEvolveAction::Outcome out = HeroEvolveAction::Apply(*profile, HERO::LISA, c.evolve);
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(profile->Heroes->GetHero(HERO::LISA)->Materials, c.copies);
        EXPECT_EQ(profile->Heroes->GetHero(HERO::LISA)->Star, c.star);
        EXPECT_EQ(Held(RESOURCE::GOLD), c.gold);
        EXPECT_EQ(Held(RESOURCE::EVO_STONE), 1000);
        EXPECT_EQ(Stored("HeroesData_LISA_Materials"), stored);
    }
    // A hero not owned evolves nothing.
    EXPECT_EQ(HeroEvolveAction::Apply(*profile, HERO::AKASHA, 4).result, HeroEvolveAction::Result::NotOwned);
}

TEST_F(HeroActionsTest, RefundsScaleInWholeNumbersPastSinglePrecision) {
    // 2^24 + 1 is 16777217, which a float rounds to 16777216. If the quantities went through
    // float, the refund would come out one copy short.
    const std::int64_t copies = (std::int64_t{1} << 24) + 1;  // not a float
    const RewardList one = HeroCosts::EvolveRefund(Table(), HERO::LISA, 1, 6, 1);
    const RewardList many = HeroCosts::EvolveRefund(Table(), HERO::LISA, 1, 6, copies);
    // Both lists need the same length for the index-by-index comparison; the assert also keeps the
    // index in range.
    ASSERT_EQ(one.Count(), many.Count());
    for (std::size_t i = 0; i < one.Count(); ++i)
        EXPECT_EQ(many.AllRewards()[i].Quantity, one.AllRewards()[i].Quantity * copies)
            << one.AllRewards()[i].CodeName();
    EXPECT_TRUE(HeroCosts::EvolveRefund(Table(), HERO::LISA, 1, 6, 0).Empty());
}

TEST_F(HeroActionsTest, AnEvolveRewardIsPaidOnceAndOnlyAtTheStarReached) {
    Own(HERO::LISA, 5, {0, 1});
    // Entry i stands for the reward of star i + 4, so claiming star 5 sets index 1, while star 6
    // would lie past the end of this two-entry list.
    profile->Heroes->GetHero(HERO::LISA)->EvolveRewards = {0, 0};  // a short older save
    Set(RESOURCE::FIRE_POINT, 0);
    const std::int64_t star5 = Table().GetEvolveConfigByLevel(EVOLVE_LEVEL::STAR5)->RewardByRarity[0];

    // Refused claims come first, while the balance is 0, so a payment by either would show in the
    // check that follows.
    EXPECT_EQ(EvoRewardClaimAction::Apply(*profile, HERO::LISA, 6).result,
              EvoRewardClaimAction::Result::NotReached);
    EXPECT_EQ(EvoRewardClaimAction::Apply(*profile, HERO::AKASHA, 4).result,
              EvoRewardClaimAction::Result::NotOwned);
    EXPECT_EQ(Held(RESOURCE::FIRE_POINT), 0);

    EvoRewardClaimAction::Outcome paid = EvoRewardClaimAction::Apply(*profile, HERO::LISA, 5);
    EXPECT_EQ(paid.result, EvoRewardClaimAction::Result::Done);
    EXPECT_EQ(paid.reward.CodeName(), "FIRE_POINT");
    EXPECT_EQ(EvoRewardClaimAction::Apply(*profile, HERO::LISA, 5).result,
              EvoRewardClaimAction::Result::Claimed);
    EXPECT_EQ(Held(RESOURCE::FIRE_POINT), star5);
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.GetResouces(RESOURCE::FIRE_POINT), star5);
    EXPECT_EQ(next.Heroes->GetHero(HERO::LISA)->EvolveRewards, (std::vector<int>{0, 1}));
}

}  // namespace
