/*
 * Runs player actions against the saved store and checks that each is stored whole or not at all.
 * Helpers set up a state and hand back the action as a closure, so the setup stays out of what is
 * measured. The first test seeds the random numbers, arranges a case and gives its closure to the
 * kill harness, which reports failures and the number of commits. The second makes a write fail
 * inside the transaction, compares store snapshots, then saves and relaunches to read back what
 * was kept in memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "engine/platform/Random.h"
#include "engine/storage/Prefs.h"
#include "game/config/ProductConfig.h"
#include "game/config/QuestSystemConfig.h"
#include "game/config/SubsystemConfig.h"
#include "game/data/CampaignActions.h"
#include "game/data/CampaignData.h"
#include "game/data/ClaimActions.h"
#include "game/data/HeroesData.h"
#include "game/data/IAPData.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/ProductionActions.h"
#include "game/data/Quest.h"
#include "game/data/QuestData.h"
#include "game/data/ZoneData.h"
#include "support/LogCapture.h"
#include "tests/game/data/ActionKill.h"

namespace {

// Player actions that write several saved parts, on a loaded profile beside the main field.
class ActionKillTest : public FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        // Fixes what one expert bonus uses up, so the counts expected below do not hang on the
        // loaded config.
        config->ProductCfg->ProductBonusRequire = 10;
        profile->SaveAll(true);
    }
    // Both units are placed at once and only the merge is deferred. The closure holds raw
    // pointers, so it must run while the two units still exist.
    std::function<void()> HeroMerge() {
        AbsPlayerController* a = Place(HERO::NOVICE10, {-3, 1, 0});
        AbsPlayerController* b = Place(HERO::NOVICE10, {-4, 1, 0});
        return [this, a, b] { merge->Merge(a, b); };
    }
    std::function<void()> ExpertBonus() {
        // One claim takes 10 of these 25 and leaves 15, the figure the failed-write test expects.
        // Saving here keeps the 25 out of the action's own commit.
        profile->Production->NoviceProductedForExpert = 25;
        profile->Production->Save(true);
        return [this] { EXPECT_EQ(ClaimActions::ExpertBonus(*profile), ActionResult::Done); };
    }
    std::function<void()> QuestClaim() {
        // The first daily quest, its target reached.
        Quest* daily = nullptr;
        for (Quest& q : profile->QuestData->AllQuests)
            if (q.GetConfig() && q.GetConfig()->Type == QUEST_TYPE::Daily) {
                // Points into AllQuests, so the list must not be rebuilt before the closure has
                // run.
                daily = &q;
                break;
            }
        // A fatal assertion cannot be used in a function that returns a value, so the check is
        // followed by an empty action that avoids the null pointer.
        EXPECT_NE(daily, nullptr);
        if (!daily) return [] {};
        daily->CurrentValue = daily->CurrentRequire();
        profile->QuestData->Save(true);
        return [this, daily] { EXPECT_TRUE(profile->QuestData->ClaimQuest(*daily)); };
    }
};

// A kill at any commit an action crosses leaves all of it stored or none.
TEST_F(ActionKillTest, AKillAtAnyCommitLeavesTheWholeActionOrNone) {
    struct Case {
        const char* name;
        // Two stages: the outer call prepares the state when the loop reaches the case, and the
        // function it returns is the action under test.
        std::function<std::function<void()>()> arrange;
    };
    const std::vector<Case> cases = {
        {"hero merge", [this] { return HeroMerge(); }},
        {"legend merge and its sale",
         [this] {
             // This NOVICE10 merge is the player's first legend.
             config->SubsystemCfg->FirstLegendByNovice10 = profile->Other->Merge10Count + 1;
             // The merge itself reaches the threshold: with 3 merges counted it is set to 4, and
             // this merge raises the count to 4.
             return HeroMerge();
         }},
        {"novice merge",
         [this] {
             AbsPlayerController* a = Place(HERO::NOVICE3, {-3, 1, 0});
             AbsPlayerController* b = Place(HERO::NOVICE3, {-4, 1, 0});
             return std::function<void()>([this, a, b] { merge->Merge(a, b); });
         }},
        {"expert bonus", [this] { return ExpertBonus(); }},
        {"quest claim", [this] { return QuestClaim(); }},
        {"novice drop",
         [this] {
             return std::function<void()>([this] {
                 // Tells DispatchNovice whether a unit really appeared on the field.
                 auto place = [this] { return field->Spawn(HERO::NOVICE1, {-2, 0, 0}, true) != nullptr; };
                 EXPECT_EQ(ProductionActions::DispatchNovice(*profile, place, [] {}), ActionResult::Done);
             });
         }},
        {"stage pass to a new highest stage and its sale",
         [this] {
             ZoneData* zone = profile->Campaign->GetCurrentZone();
             zone->SetCurrentStage(349);
             profile->Campaign->Save(true);
             return std::function<void()>([this, zone] {
                 const CampaignActions::Pass pass = CampaignActions::PassStage(
                     *profile, *zone, 100, 7, SHOP_PACK::Sale_Levelup40, QUEST_ACTION::PASS_THUNDER_STAGE);
                 // Both flags are required; without them the case could pass without having
                 // covered a new record and its sale.
                 EXPECT_TRUE(pass.newBest && pass.saleFrom);
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded again for each case, before arranging, so its random draws do not depend on the
        // cases that ran earlier.
        engine::Random::Seed(7);
        std::function<void()> action = c.arrange();
        const action_kill::Result r = action_kill::KillAtEveryCommit(prefs, action);
        // Comparing with an empty list makes a failing run print the failures themselves, not just
        // their number.
        EXPECT_EQ(r.failures, std::vector<std::string>{});
        // With two commits, a kill between them could store half the action; one commit leaves no
        // such gap.
        EXPECT_EQ(r.commits, 1) << "one player action, one commit";
    }
}

// Fails the next store transaction with a write inside it that does not fit.
class FailOneWrite : public engine::PrefsCommitHook {
  public:
    explicit FailOneWrite(engine::PrefsStore& store) { store.Join(*this); }
    bool BeforeCommit(engine::PrefsStore& store) override {
        store.LimitSize(1);
        // The value is 1 << 20, or 1,048,576, characters long, far over the limit set just before.
        // The limit goes back to 0 afterwards, so only this write is meant to be refused.
        wrote = store.Protected().SetString("TooBig", std::string(1 << 20, 'x'));
        store.LimitSize(0);
        return true;
    }
    // Starts true so that finding it false proves both that the hook ran and that its write was
    // refused.
    bool wrote = true;
};

// A write that fails inside an action leaves none of it stored; the game
// goes on with it, and the next save stores it.
TEST_F(ActionKillTest, AFailedWriteStoresNoneOfTheActionAndTheNextSaveStoresIt) {
    const int merges = profile->Other->Merge10Count;
    const std::int64_t pieces = profile->GetResouces(RESOURCE::NOVICE_PIECE);
    const std::size_t heroes = profile->Heroes->Heroes.size();
    std::function<void()> heroMerge = HeroMerge();
    // Called for its setup alone, which stores the 25. The closure is left unused because it
    // expects Done, while the claim below must return NotStored.
    std::function<void()> expert = ExpertBonus();
    // Taken after both setups, since ExpertBonus saves; an earlier snapshot would differ from the
    // later one even if no action were stored.
    const action_kill::Snapshot before = action_kill::Take(prefs.Store());
    {
        testing_support::LogCapture log;
        FailOneWrite failing(prefs.Store());
        heroMerge();
        EXPECT_FALSE(failing.wrote);
        // Merge's result is not looked at here, so the failure is observed through the error log;
        // the claim below reports it by its return value.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "hero merge"));
    }
    {
        FailOneWrite failing(prefs.Store());
        EXPECT_EQ(ClaimActions::ExpertBonus(*profile), ActionResult::NotStored);
    }
    EXPECT_EQ(action_kill::Differences(action_kill::Take(prefs.Store()), before), "0 keys ()");
    // Memory has moved on although the store has not: the failed commit does not roll back the
    // live profile.
    EXPECT_EQ(profile->Other->Merge10Count, merges + 1);
    EXPECT_EQ(profile->Production->NoviceProductedForExpert, 15);

    ASSERT_TRUE(profile->SaveAll(true));
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.Other->Merge10Count, merges + 1);
    EXPECT_EQ(next.GetResouces(RESOURCE::NOVICE_PIECE), pieces + 2);
    EXPECT_GT(next.Heroes->Heroes.size(), heroes);
    EXPECT_EQ(next.Production->NoviceProductedForExpert, 15);
}

}  // namespace
