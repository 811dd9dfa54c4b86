/*
 * Checks the rush, which skips stages for a charge and pays gold, and the return, which restarts
 * in a chosen zone for rewards. The first tests call the calculations directly with small
 * hand-made numbers. RushReturnTest then plays both through their popups and follows the same
 * order: profile changes and payment come at once, while the animation and the end event come
 * seconds later. RushReturnKillTest kills a forked copy of the process during or after the payment
 * and reads the store again, to show that a rush or return is saved as one whole.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/CampaignConfig.h"
#include "game/config/ReturnRewardData.h"
#include "game/core/Context.h"
#include "game/data/CampaignData.h"
#include "game/data/OtherData.h"
#include "game/data/ResourceData.h"
#include "game/data/ReturnAction.h"
#include "game/data/RushAction.h"
#include "game/launch/GamePanels.h"
#include "game/modes/return/PopupConfirmSelectMap.h"
#include "game/modes/return/PopupReturn.h"
#include "game/modes/return/PopupSelectMap.h"
#include "game/modes/rush/PopupRush.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "tests/game/modes/FieldFixture.h"

namespace {

// The best stage caps the skip. From 95 with best 100 there is room for 5 of the 10 + 5 stages, so
// the bonus drops to 0 and the base to 5. From 90 with best 103 there is room for 13, so the base
// stays 10 and the bonus becomes 3.
TEST(RushSkipRules, CutsTheBonusFirstThenTheBaseAndPaysForWhatWasSkipped) {
    struct Case {
        int current, max, base, bonus;
        int stage, paidBase, paidBonus, gold;
    } cases[] = {
        {95, 100, 10, 5, 100, 5, 0, 1083},   // past the best stage: the bonus goes, then half the base
        {1, 1000, 10, 0, 11, 10, 0, 2076},   // 2070 + 2 x floor(60 / 20)
        {90, 103, 10, 5, 103, 10, 3, 2815},  // only part of the bonus fits
        {40, 1000, 10, 4, 54, 10, 4, 2962},  // all of it fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        const RushSkip skip = RushAction::Calculate(c.current, c.max, c.base, c.bonus);
        EXPECT_EQ(skip.start, c.current);
        EXPECT_EQ(skip.stage, c.stage);
        EXPECT_EQ(skip.base, c.paidBase);
        EXPECT_EQ(skip.bonus, c.paidBonus);
        EXPECT_EQ(skip.gold, c.gold);
        // The popup has its own entry point for the gold; it must agree with the amount the action
        // pays.
        EXPECT_EQ(PopupRush::GetGold(c.current, c.stage, c.paidBase + c.paidBonus), c.gold);
    }
}

TEST(ReturnRules, MilestonesProgressAndStartStage) {
    // A base of 0 and one milestone: from 100 on, each full 50 adds 1000. So 149 has no full step,
    // 150 has one and 200 has two.
    ReturnRewardCoefficient coefficient{0, {{100, 50, 1000}}};
    EXPECT_EQ(coefficient.Calculate(149), 0);
    EXPECT_EQ(coefficient.Calculate(150), 1000);
    EXPECT_EQ(coefficient.Calculate(200), 2000);
    EXPECT_EQ(coefficient.Calculate(60), 0);  // below the milestone adds nothing

    // A progress equal to a threshold has not passed it here, while the
    // main screen's percentage counts it as reached.
    CampaignConfig campaign;
    campaign.ReturnProgress = {10, 50, 90};
    campaign.RewardPercent = {20, 60, 100};
    // No threshold is passed at 5, yet the index stays at 0 and can be used on the percent lists.
    EXPECT_EQ(PopupReturn::ProgressIndex(campaign.ReturnProgress, 5), 0);
    // 50 passes only the 10, so the index is 0; 50.5 passes the second threshold too and gives 1.
    EXPECT_EQ(PopupReturn::ProgressIndex(campaign.ReturnProgress, 50), 0);
    EXPECT_EQ(PopupReturn::ProgressIndex(campaign.ReturnProgress, 50.5f), 1);
    EXPECT_EQ(PopupReturn::ProgressIndex(campaign.ReturnProgress, 100), 2);
    EXPECT_EQ(campaign.GetReturnPercent(50), 60);

    // Start stage 1 plus 10 % of the best stage 1000 is 101. At 150 % the sum would be 1501, so
    // the result is held at the best stage.
    EXPECT_EQ(PopupConfirmSelectMap::StageAfterReturn(1000, 1, 10), 101);
    EXPECT_EQ(PopupConfirmSelectMap::StageAfterReturn(1000, 1, 150), 1000);
    EXPECT_EQ(PopupSelectMap::PlayerLevel(49), 5);
}

// The main field with the panels registered, the texts loaded and a
// campaign standing at stage `start` of a zone whose best is `best`.
class RushReturnTest : public FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        Localization::Reset();
        Localization::LoadResource();
        GamePanels::Register();
        gui = GUIManager::Instance();
        // The panel manager's notices took the warning link: record warnings again.
        UserDataLinks::ShowWarning = [this](const std::string& key, float) { warnings.push_back(key); };
        // Fixed rush numbers, so one charge skips exactly 10 stages unless the best stage is
        // nearer.
        buffs->MaxRushCount = 3;
        buffs->LevelPerRush = 10;
        buffs->AdditionalLevelPerRush = 0;
        hub->OnEndRush.AddListener(this, 1, [this] { ++endRush; });
        hub->OnEndReturn.AddListener(this, 2, [this] { ++endReturn; });
        hub->ClearAndSpawnNewLevel.AddListener(this, 3, [this] { ++rebuilds; });
    }
    // The listeners capture this fixture, so they are taken off the hub, by the same owner and key
    // they were added with, before the base tears the scene down.
    void TearDown() override {
        hub->OnEndRush.RemoveListener(this, 1);
        hub->OnEndReturn.RemoveListener(this, 2);
        hub->ClearAndSpawnNewLevel.RemoveListener(this, 3);
        Localization::Reset();
        FieldTest::TearDown();
    }
    // Looked up on each call, because a return can change the current zone.
    ZoneData& Zone() { return *profile->Campaign->GetCurrentZone(); }
    // Puts the current zone at a stage with the given charges and saves both parts. The saving
    // matters to the kill tests: when nothing of the action is stored, the restart must read back
    // exactly these values.
    void StandAt(int start, int best, int charges) {
        Zone().MaxStage = best;
        Zone().SetCurrentStage(start);
        Zone().SetCurrentMaxStage(start);
        profile->Campaign->Save(false);
        profile->Other->RushRemain = charges;
        profile->Other->Save(false);
    }
    std::int64_t Gold() { return profile->GetResouces(RESOURCE::GOLD); }
    // Null until the popup has first been shown, which the rush test uses to see that it comes
    // late.
    PopupRush* Rush() { return static_cast<PopupRush*>(gui->GetPanel(UI_PANEL::PopupRush)); }

    GUIManager* gui = nullptr;
    int endRush = 0, endReturn = 0, rebuilds = 0;
};

// The rewards are gold, then the chosen zone's element, then the other three elements. Index 1
// selects 200 % and 50 %: 1000 gold becomes 2000, the main 400 becomes 200 and the side 100
// becomes 50.
TEST_F(RushReturnTest, ReturnRewardsComeFiveInOrderAndAFifthFromTheTwentyFirstReturn) {
    CampaignConfig campaign;
    campaign.ReturnProgress = {0, 50};
    campaign.GoldPercent = {100, 200};
    campaign.ElementPoint = {10, 50};
    ReturnRewardData data;
    data.GoldRewardCoefficient = {1000, {}};
    data.MainElementRewardCoefficient = {400, {}};
    data.SubElementRewardCoefficient = {100, {}};
    ZoneData zone(ZONE::FIRE);
    zone.MaxStage = 100;
    zone.SetCurrentMaxStage(60);  // 60 % progress: index 1
    const auto full = PopupReturn::ReturnReward(zone, ZONE::FIRE, 19, 0.0f, campaign, data);
    EXPECT_EQ(full.count, 1);
    const std::vector<std::pair<std::string, std::int64_t>> expected = {
        {"GOLD", 2000}, {"FIRE_POINT", 200}, {"THUNDER_POINT", 50}, {"WOOD_POINT", 50}, {"WATER_POINT", 50}};
    ASSERT_EQ(full.list.Count(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(full.list.AllRewards()[i].CodeName(), expected[i].first);
        EXPECT_EQ(full.list.AllRewards()[i].Quantity, expected[i].second);
    }
    // 20 returns already made, so this is the twenty-first. The 10 is added to both percentages,
    // 200 to 210 and 50 to 60, before the fifth is taken.
    const auto fifth = PopupReturn::ReturnReward(zone, ZONE::FIRE, 20, 10.0f, campaign, data);
    EXPECT_EQ(fifth.list.AllRewards()[0].Quantity, 420);  // 0.2 x (210 % of 1000)
    EXPECT_EQ(fifth.list.AllRewards()[1].Quantity, 48);   // 0.2 x (60 % of 400)
}

TEST_F(RushReturnTest, ARushPaysWhenItsChargeIsSpentAndEachContinueAddsASkip) {
    StandAt(40, 200, 3);
    Place(HERO::NOVICE1, {-6, 0, 0});
    const std::int64_t gold = Gold();
    // Despite its name, this call carries out the rush: it spends the charge, moves the stage and
    // pays the gold.
    ASSERT_TRUE(profile->CheckRushCondition());
    // Spent, advanced and paid at once, and stored so.
    EXPECT_EQ(profile->Other->RushRemain, 2);
    EXPECT_EQ(Zone().CurrentStage(), 50);
    EXPECT_EQ(Gold(), gold + RushAction::GetGold(40, 50, 10));
    EXPECT_TRUE(field->IsRush);
    EXPECT_FALSE(Context::isInStage);
    EXPECT_EQ(Rush(), nullptr);  // the popup comes a second later
    app.StepSeconds(1.05);
    PopupRush* popup = Rush();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->rushStage, 10);
    EXPECT_EQ(popup->goldAdd, RushAction::GetGold(40, 50, 10));

    // Two more presses during the hold: two more skips, the totals add up.
    app.StepSeconds(1.0);
    popup->RushBtn->Press();
    app.StepSeconds(1.0);
    popup->RushBtn->Press();
    EXPECT_EQ(profile->Other->RushRemain, 0);
    // Three charges of 10 stages each: 40 + 30 = 70.
    EXPECT_EQ(Zone().CurrentStage(), 70);
    EXPECT_EQ(popup->rushStage, 30);
    // Summed skip by skip, because the gold depends on the stage each skip starts from.
    EXPECT_EQ(popup->goldAdd, RushAction::GetGold(40, 50, 10) + RushAction::GetGold(50, 60, 10) +
                                  RushAction::GetGold(60, 70, 10));
    // The rush ends 3 s of hold plus 2 s of whitening after the last press.
    app.StepSeconds(4.9);
    EXPECT_EQ(endRush, 0);
    app.StepSeconds(0.2);
    EXPECT_EQ(endRush, 1);
    EXPECT_FALSE(field->IsRush);
    // The level is rebuilt once for the whole rush, not once for each of the three skips.
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(popup->goldAdd, 0);

    UserProfile& next = Relaunch();
    EXPECT_EQ(next.Other->RushRemain, 0);
    EXPECT_EQ(next.Campaign->GetCurrentZone()->CurrentStage(), 70);
    // The highest stage of the current run moves with the skipped stages and is stored with them.
    EXPECT_EQ(next.Campaign->GetCurrentZone()->CurrentMaxStage(), 70);
}

TEST_F(RushReturnTest, AtTheBestStageARushSpendsNothing) {
    // The zone already stands at its best stage, so there is no room to skip and the charge must
    // be kept.
    StandAt(120, 120, 2);
    EXPECT_FALSE(profile->CheckRushCondition());
    EXPECT_EQ(profile->Other->RushRemain, 2);
    EXPECT_EQ(warnings, std::vector<std::string>{"RushHighestStage"});
    EXPECT_FALSE(field->IsRush);
}

TEST_F(RushReturnTest, AReturnStaggersTheUnitsAndEndsEightSecondsLater) {
    // The gap between units shrinks for a large team: 40 units at 0.075 s take 3 s in all, while
    // 10 units at 0.1 s take 1 s.
    EXPECT_FLOAT_EQ(PlayerInGameManager::ReturnStagger(40), 0.075f);
    EXPECT_FLOAT_EQ(PlayerInGameManager::ReturnStagger(10), 0.1f);
    StandAt(300, 400, 0);
    Place(HERO::NOVICE1, {-6, 1, 0});
    Place(HERO::NOVICE2, {-6, -1, 0});
    buffs->StartingStageAfterReturn = 1;
    buffs->StartingPercentAfterReturn = 10;
    // Showing this popup also fills the static reward list that the confirmation pays out, so it
    // has to come before the confirm popup.
    ASSERT_NE(PopupReturn::Show(), nullptr);
    // A copy, because the confirmation empties the static list and the amounts are compared
    // afterwards.
    const RewardList rewards = PopupReturn::listRewardReturn;
    ASSERT_EQ(rewards.Count(), 5u);
    // Also a copy, so raising its best stage does not touch the profile; the profile's own zone
    // gets the same value further down, before the press.
    ZoneData fire = *profile->Campaign->GetZoneByCodeName(ZONE::FIRE);
    fire.MaxStage = 1000;
    PopupConfirmSelectMap* confirm = PopupConfirmSelectMap::Show(fire);
    ASSERT_NE(confirm, nullptr);
    // Start stage 1 plus 10 % of 1000.
    EXPECT_EQ(confirm->stageReturn, 101);
    profile->Campaign->GetZoneByCodeName(ZONE::FIRE)->MaxStage = 1000;
    const std::int64_t gold = Gold();
    // Zone, stage, day count and gold change within this press; only the end of the return waits
    // for the animation.
    confirm->btnConfirm->Press();
    EXPECT_TRUE(field->isReturn);
    EXPECT_EQ(profile->Campaign->CurrentZone, ZONE::FIRE);
    EXPECT_EQ(profile->Campaign->GetCurrentZone()->CurrentStage(), 101);
    EXPECT_EQ(profile->Other->countReturnInDay, 1);
    EXPECT_EQ(Gold(), gold + rewards.AllRewards()[0].Quantity);
    EXPECT_TRUE(PopupReturn::listRewardReturn.AllRewards().empty());
    // 7.9 s and then 8.1 s after the press, on either side of the eight seconds.
    app.StepSeconds(7.9);
    EXPECT_EQ(endReturn, 0);
    app.StepSeconds(0.2);
    EXPECT_EQ(endReturn, 1);
    EXPECT_FALSE(field->isReturn);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(RushReturnTest, ZoneUnlockRewardsArePaidOncePerZone) {
    const CampaignConfig& campaign = *config->CampaignCfg;
    ASSERT_GE(campaign.ZoneRequirePlayerLevel.size(), 4u);
    // Level enough for every zone: the three later zones pay, the first never.
    profile->Campaign->HighestStageAllZone = campaign.ZoneRequirePlayerLevel.back() * 10;
    RewardList due;
    for (int i = 1; i < 4; ++i)
        if (auto list = campaign.GetReward(static_cast<ZONE>(i + 1)))
            for (const ConfigReward& r : *list) due.Add(Reward(r));
    const int level = PopupSelectMap::PlayerLevel(profile->Campaign->HighestStageAllZone);
    const RewardList first = ReturnAction::ClaimZoneUnlocks(*profile, level, campaign);
    EXPECT_EQ(first.Count(), due.Count());
    EXPECT_EQ(profile->Campaign->CountClaimRewardZone, 3);
    // The claimed count is already 3, so the same level finds nothing left to pay.
    EXPECT_EQ(ReturnAction::ClaimZoneUnlocks(*profile, level, campaign).Count(), 0u);
    EXPECT_EQ(Relaunch().Campaign->CountClaimRewardZone, 3);
}

// A rush or a return killed at a moment of its way: after a restart the
// store holds all of it or none of it.
class RushReturnKillTest : public RushReturnTest {
  protected:
    // WhilePaying dies on the first resource update, before the commit; AfterCommit dies once the
    // result should be in the store.
    enum class At { WhilePaying, AfterCommit };
    // Runs the action in a forked child that is killed on the way. The child works on its own copy
    // of memory, so the parent's profile stays as it was and only the store can carry the result
    // over. SIGKILL cannot be caught, so no destructor or exit handler gets to finish a half-done
    // save.
    void DieDuring(At at, const std::function<void()>& action) {
        pid_t pid = fork();
        if (pid == 0) {
            if (at == At::WhilePaying) hub->OnUpdateResource.AddListener(this, 9, [] { raise(SIGKILL); });
            // A rush announces itself after its commit; the kill comes there, or once the action returned.
            hub->OnStartRush.AddListener(this, 9, [] { raise(SIGKILL); });
            action();
            // Reached by a return, which raises no rush event, and it keeps the child from running
            // on into the rest of the test.
            raise(SIGKILL);
        }
        int status = 0;
        // Waits for the child to be gone before the caller reads the store.
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
};

TEST_F(RushReturnKillTest, ARushIsStoredWholeOrNotAtAll) {
    for (At at : {At::WhilePaying, At::AfterCommit}) {
        // Sets the stage and the charges anew for each round, so the second does not build on the
        // first.
        StandAt(40, 200, 2);
        const std::int64_t gold = Gold();
        DieDuring(at, [this] { profile->CheckRushCondition(); });
        UserProfile& next = Relaunch();
        // One flag decides the charge, the stage and the gold together, so a mix of old and new
        // values fails.
        const bool all = at == At::AfterCommit;
        EXPECT_EQ(next.Other->RushRemain, all ? 1 : 2);
        EXPECT_EQ(next.Campaign->GetCurrentZone()->CurrentStage(), all ? 50 : 40);
        EXPECT_EQ(next.GetResouces(RESOURCE::GOLD), all ? gold + RushAction::GetGold(40, 50, 10) : gold);
    }
}

TEST_F(RushReturnKillTest, AReturnIsStoredWholeOrNotAtAll) {
    // The order matters: the first round must store nothing, so the second still starts from
    // THUNDER. The other way round, the zone would already be WOOD when the unchanged case is
    // checked.
    for (At at : {At::WhilePaying, At::AfterCommit}) {
        StandAt(300, 400, 0);
        const int returns = profile->Other->countReturnInDay;
        RewardList rewards;
        rewards.Add("GOLD", 500);
        rewards.Add("FIRE_POINT", 40);
        const std::int64_t gold = Gold();
        DieDuring(at, [&] { ReturnAction::Confirm(*profile, ZONE::WOOD, 31, rewards); });
        UserProfile& next = Relaunch();
        const bool all = at == At::AfterCommit;
        EXPECT_EQ(next.Other->countReturnInDay, all ? returns + 1 : returns);
        EXPECT_EQ(next.Campaign->CurrentZone, all ? ZONE::WOOD : ZONE::THUNDER);
        EXPECT_EQ(next.GetResouces(RESOURCE::GOLD), all ? gold + 500 : gold);
    }
}

}  // namespace
