#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "QuestFixture.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/ResourceData.h"
#include "game/ui/Localization.h"
#include "game/ui/Shortcut.h"
#include "support/LogCapture.h"
#include "support/MainThreadAllocations.h"

using engine::TimeSpan;
using A = QUEST_ACTION;

namespace {

class QuestDataTest : public QuestTest {
  protected:
    void Advance(int days) { app.clock().Advance(TimeSpan::FromDays(days)); }
    std::string Text(const char* key) { return Localization::Get(std::string_view(key)); }
};

}  // namespace

TEST_F(QuestDataTest, RelativeActionsAddAbsoluteOnesReplaceAndBothAreSaved) {
    Launch();
    Held(QUEST::Daily3).CurrentValue = 8;
    Q().DoQuestAction(A::COMBINE_NOVICE, 3, true);
    EXPECT_EQ(Held(QUEST::Daily3).CurrentValue, 11);
    EXPECT_TRUE(Held(QUEST::Daily3).Claimable());
    // A claimable quest is not counted further until it is claimed.
    Q().DoQuestAction(A::COMBINE_NOVICE, 3, true);
    EXPECT_EQ(Held(QUEST::Daily3).CurrentValue, 11);

    // A stage-reached action sets the value, downward too.
    Held(QUEST::Achievement3).CurrentValue = 80;
    Q().DoQuestAction(A::STAGE_COMPLETE, 57, false);
    EXPECT_EQ(Held(QUEST::Achievement3).CurrentValue, 57);

    // A finished quest is not counted.
    Held(QUEST::Daily1).CurrentStage = 3;
    Q().DoQuestAction(A::COMPLETE_DAILY_QUEST, 1, true);
    EXPECT_EQ(Held(QUEST::Daily1).CurrentValue, 0);

    Relaunch();
    EXPECT_EQ(Held(QUEST::Daily3).CurrentValue, 11);
    EXPECT_EQ(Held(QUEST::Achievement3).CurrentValue, 57);
}

TEST_F(QuestDataTest, AnActionNobodyCountsSavesNothingButStillAnnouncesTheUpdate) {
    Launch();
    int updates = 0;
    EventGlobalManager::Instance()->OnUpdateQuest.AddListener(this, 1, [&] { ++updates; });
    auto before = MainKeys();
    auto beforeCache = CacheKeys();
    Q().DoQuestAction(A::ELEMENT_BATTLE, 1, true);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(MainKeys(), before);
    EXPECT_EQ(CacheKeys(), beforeCache);
    EventGlobalManager::Instance()->OnUpdateQuest.RemoveListener(this, 1);
}

// Every drop and merge reports its actions: looking them up builds nothing.
TEST_F(QuestDataTest, ReportingActionsNobodyCountsAllocatesNothingOnceWarm) {
    if (!testing_support::MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    Launch();
    const std::pair<A, int> merge[] = {{A::ELEMENT_BATTLE, 1}, {A::COLLECT_FIRE, 1}};
    Q().DoQuestAction(A::ELEMENT_BATTLE, 1, true);  // warm
    testing_support::MainThreadAllocations::Arm();
    Q().DoQuestAction(A::ELEMENT_BATTLE, 1, true);
    Q().DoQuestAction(std::span<const std::pair<A, int>>(merge), true);
    EXPECT_EQ(testing_support::MainThreadAllocations::Disarm(), 0);
}

TEST_F(QuestDataTest, EachKindCountsOnlyWhileItsFeatureIsOpenAndNewbieQuestsAlways) {
    Unlock({{ShortcutType::DailyQuest, 2},
            {ShortcutType::WeeklyQuest, 3},
            {ShortcutType::ChainQuest, 4},
            {ShortcutType::Achievement, 5}});
    Launch();
    const std::vector<QUEST> watched = {QUEST::NewbieQuest1, QUEST::Daily3, QUEST::WeeklyMission57_1,
                                        QUEST::ChainQuest0_Stage0, QUEST::Achievement1};
    const std::vector<std::vector<int>> counted = {
        {1, 0, 0, 0, 0},  // level 1: only the newbie quest
        {1, 1, 0, 0, 0},  // level 2: dailies
        {1, 1, 1, 0, 0},  // level 3: weekly quests
        {1, 1, 1, 1, 0},  // level 4: the chain
        {1, 1, 1, 1, 1},  // level 5: achievements
    };
    for (int level = 1; level <= 5; ++level) {
        SetHighestStage(10 * (level - 1) + 1);
        for (QUEST q : watched) Held(q).CurrentValue = 0;
        Q().DoQuestAction({{A::SEND_DRONE, 1}, {A::COMBINE_NOVICE, 1}, {A::DISPATCH_NOVICE, 1}, {A::RUSH, 1}},
                          true);
        std::vector<int> got;
        for (QUEST q : watched) got.push_back(Held(q).CurrentValue);
        EXPECT_EQ(got, counted[level - 1]) << "player level " << level;
    }
}

TEST_F(QuestDataTest, OneNoticePerKindThatBecameClaimableInTheFixedOrder) {
    Launch();
    Held(QUEST::Daily2).CurrentValue = 9;
    Held(QUEST::Daily3).CurrentValue = 9;
    // Two dailies, two weekly-set quests (one newbie) and an achievement become claimable.
    Q().DoQuestAction({{A::COMBINE_NOVICE, 1}, {A::SEND_DRONE, 1}, {A::RUSH, 5}}, true);
    EXPECT_EQ(TopMessages(), (std::vector<std::string>{Text("Noti_DailyQuest"), Text("Noti_WeeklyQuest"),
                                                       Text("Noti_Achievement"), Text("Noti_Newbie")}));

    // A tap on the bar goes to the quest kind on display.
    std::vector<ShortcutType> went;
    auto connection = Shortcut::onGoTo().Connect([&](ShortcutType t) { went.push_back(t); });
    auto* bar = dynamic_cast<TopNotification*>(GUIManager::Peek()->GetPanel(UI_PANEL::TopNotification));
    ASSERT_NE(bar, nullptr);
    bar->OnInteract();
    app.Step();
    EXPECT_EQ(went, (std::vector<ShortcutType>{ShortcutType::DailyQuest}));
    Shortcut::onGoTo().Disconnect(connection);

    // Quests that were claimable already raise no second notice.
    Q().DoQuestAction({{A::COMBINE_NOVICE, 1}, {A::SEND_DRONE, 1}}, true);
    EXPECT_EQ(TopMessages().size(), 4u);
}

TEST_F(QuestDataTest, TargetsAndRewardsFollowTheirRules) {
    Launch();
    // Daily17 follows the highest stage: 75 % rounded down to tens, 40 below stage 40.
    for (auto [stage, target] :
         std::vector<std::pair<int, int>>{{10, 40}, {40, 30}, {53, 30}, {54, 40}, {100, 70}}) {
        SetHighestStage(stage);
        EXPECT_EQ(Held(QUEST::Daily17).CurrentRequire(), target) << "highest stage " << stage;
    }
    // A looping achievement needs one more multiple of its first target per stage and never ends.
    Quest& looping = Held(QUEST::Achievement1);
    looping.CurrentStage = 2;
    EXPECT_EQ(looping.CurrentRequire(), 15);
    looping.CurrentStage = 1000;
    EXPECT_FALSE(looping.Finished());
    // A staged quest takes its stage's target, the last one beyond, and ends past it.
    Quest& staged = Held(QUEST::Daily1);
    staged.CurrentStage = 1;
    EXPECT_EQ(staged.CurrentRequire(), 6);
    staged.CurrentStage = 3;
    EXPECT_EQ(staged.CurrentRequire(), 9);
    EXPECT_TRUE(staged.Finished());
    staged.CurrentValue = 99;
    EXPECT_FALSE(staged.Claimable());
    EXPECT_EQ(staged.SortPoint(), -10.0f);

    // A looping daily's reward grows every ten player levels; a plain one's does not.
    SetHighestStage(101);  // player level 11
    EXPECT_EQ(Held(QUEST::Daily2).GetReward(), Reward("GOLD", 200));
    EXPECT_EQ(Held(QUEST::Daily3).GetReward(), Reward("GOLD", 100));
}

TEST_F(QuestDataTest, TheFirstRunHoldsTheNewbieSetBesideTheSetOfWeekOne) {
    Launch();
    const engine::DateTime now = app.clock().Now();
    EXPECT_EQ(Q().WeeklyTemplateIndex, 1);
    // The week-0 sets of the first run end at once (day 0 is week 1), except the two-week newbie set.
    ASSERT_EQ(HeldTemplates(), (std::vector{QUEST_TEMPLATE::NewbieQuest, QUEST_TEMPLATE::WeeklyMission57}));
    EXPECT_EQ(Q().AllTemplates[0].EndTime, now.AddDays(7));
    EXPECT_EQ(Q().AllTemplates[1].EndTime, now.AddDays(7));
    EXPECT_FALSE(Holds(QUEST::WeeklyDrone1));
    for (QUEST q : {QUEST::NewbieQuest1, QUEST::WeeklyMission57_1, QUEST::WeeklyMission57_2, QUEST::Daily1,
                    QUEST::Daily17, QUEST::Achievement2, QUEST::ChainQuest0_Stage0})
        EXPECT_TRUE(Holds(q)) << EnumName(q);
    EXPECT_FALSE(Holds(QUEST::ChainQuest0_Stage1));

    // All of it was stored: the next launch reads the same lists.
    std::vector<QUEST> held;
    for (const Quest& q : Q().AllQuests) held.push_back(q.CodeName);
    Relaunch();
    std::vector<QUEST> reread;
    for (const Quest& q : Q().AllQuests) reread.push_back(q.CodeName);
    std::sort(held.begin(), held.end());
    EXPECT_EQ(reread, held);
    EXPECT_EQ(HeldTemplates(), (std::vector{QUEST_TEMPLATE::WeeklyMission57, QUEST_TEMPLATE::NewbieQuest}));
}

TEST_F(QuestDataTest, TheWeekOfTheCycleFollowsTheDaysSinceRegistration) {
    Launch();
    const engine::DateTime now = app.clock().Now();
    for (auto [day, week] : std::vector<std::pair<int, int>>{
             {0, 1}, {6, 1}, {7, 2}, {13, 2}, {14, 3}, {20, 3}, {21, 0}, {27, 0}, {28, 1}, {55, 0}}) {
        P().Other->RegisterTime = now.AddDays(-day);
        Q().RefreshWeeklyQuest();
        EXPECT_EQ(Q().WeeklyTemplateIndex, week) << "day " << day;
    }
}

TEST_F(QuestDataTest, TheRotationRetiresEachSetAfterItsWeeksAlsoAcrossTheWrap) {
    Launch();
    struct Week {
        int days;  // from the previous step
        std::vector<QUEST_TEMPLATE> held;
    };
    using T = QUEST_TEMPLATE;
    const std::vector<Week> cycle = {
        {7, {T::WeeklyDroneByLevel}},  // day 7: the newbie set's two weeks are over
        {7, {T::WeeklyReturn}},        // day 14
        {7, {T::WeeklyDrone}},         // day 21: week 0 again, without the newbie set; week 3's set is over
        {7, {T::WeeklyMission57}},     // day 28
        {7, {T::WeeklyDroneByLevel}},  // day 35
        {7, {T::WeeklyReturn}},        // day 42: week 3's set starts afresh
        {28, {T::WeeklyReturn}},       // day 70: week 3 again, but that set ended long ago: afresh
    };
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        Advance(cycle[i].days);
        Q().RefreshWeeklyQuest();
        EXPECT_EQ(HeldTemplates(), cycle[i].held) << "step " << i;
        if (cycle[i].held.front() == T::WeeklyReturn) {
            // Started this week: nothing counted yet, one week to go.
            EXPECT_EQ(Held(QUEST::WeeklyReturn1).CurrentValue, 0) << "step " << i;
            EXPECT_EQ(Q().AllTemplates.front().EndTime, app.clock().Now().AddDays(7)) << "step " << i;
            Q().DoQuestAction(A::SEND_DRONE, 1, true);
            EXPECT_EQ(Held(QUEST::WeeklyReturn1).CurrentValue, 1);
        }
    }
}

TEST_F(QuestDataTest, ADroppedWeeklySetDoesNotComeBackAfterARestart) {
    Launch();
    Q().DoQuestAction(A::SEND_DRONE, 1, true);  // WeeklyMission57_1 counted and stored
    ASSERT_EQ(ReadStored("QuestData_WeeklyMission57_1_CurrentValue"), StoredValue(1));

    Advance(7);
    Q().RefreshWeeklyQuest();  // week 2: the week-1 set is dropped
    for (const char* key :
         {"QuestData_WeeklyMission57_1_CurrentStage", "QuestData_WeeklyMission57_1_CurrentValue",
          "QuestData_WeeklyMission57_EndTime", "QuestData_NewbieQuest_EndTime"})
        EXPECT_EQ(ReadStored(key), StoredValue("<missing>")) << key;
    // The backend's copy loses the keys too.
    bool reported = false;
    for (const auto& [number, field] : Services().PrivateDataQueue().Snapshot())
        if (field.Key == "QuestData_WeeklyMission57_1_CurrentValue") reported = field.Val.is_null();
    EXPECT_TRUE(reported);

    Relaunch();
    EXPECT_EQ(HeldTemplates(), (std::vector{QUEST_TEMPLATE::WeeklyDroneByLevel}));
    EXPECT_FALSE(Holds(QUEST::WeeklyMission57_1));
    EXPECT_FALSE(Holds(QUEST::NewbieQuest1));

    // When the set comes round again in the same run it is stored in full.
    Advance(7);
    Q().RefreshWeeklyQuest();  // day 14
    Advance(14);
    Q().RefreshWeeklyQuest();  // day 28: week 1 again
    ASSERT_TRUE(Holds(QUEST::WeeklyMission57_1));
    Relaunch();
    EXPECT_TRUE(Holds(QUEST::WeeklyMission57_1));
    EXPECT_EQ(Held(QUEST::WeeklyMission57_1).CurrentValue, 0);
}

TEST_F(QuestDataTest, ADamagedEndTimeIsLoggedAndTheWeekSetStartsAgain) {
    Launch();
    Q().DoQuestAction(A::SEND_DRONE, 1, true);
    engine::Prefs::Protected().SetString("QuestData_WeeklyMission57_EndTime", "not a date");
    testing_support::LogCapture log;
    Relaunch();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "QuestData_WeeklyMission57_EndTime"));
    ASSERT_TRUE(Holds(QUEST::WeeklyMission57_1));
    EXPECT_EQ(Held(QUEST::WeeklyMission57_1).CurrentValue, 0);
    EXPECT_EQ(Q().GetQuestTemplate(QUEST_TEMPLATE::WeeklyMission57)->EndTime, app.clock().Now().AddDays(7));
}

TEST_F(QuestDataTest, AChainMovesStepByStepAndThenToTheNextChain) {
    Launch();
    const std::int64_t gems = P().GetResouces(RESOURCE::GEM);
    Quest* step = Q().GetCurrentChainQuest();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->CodeName, QUEST::ChainQuest0_Stage0);
    EXPECT_FALSE(Q().FinishChainQuestTemplate()) << "steps are left";

    Q().DoQuestAction(A::DISPATCH_NOVICE, 2, true);
    ASSERT_TRUE(Q().ClaimQuest(*Q().GetCurrentChainQuest()));
    EXPECT_EQ(Q().ChainQuestStage, 1);
    EXPECT_EQ(Q().GetCurrentChainQuest()->CodeName, QUEST::ChainQuest0_Stage1);
    EXPECT_EQ(Q().GetCurrentChainQuest()->CurrentValue, 0);

    // The recoded record leaves no trace of the step before: it cannot be claimed again.
    Relaunch();
    EXPECT_FALSE(Holds(QUEST::ChainQuest0_Stage0));
    EXPECT_EQ(Q().GetAllQuest(QUEST_TYPE::ChainQuest).size(), 1u);
    EXPECT_EQ(Q().GetCurrentChainQuest()->CodeName, QUEST::ChainQuest0_Stage1);

    // The last step claimed, the record waits for the chain's finish and is not counted.
    Q().DoQuestAction(A::DISPATCH_NOVICE, 2, true);
    ASSERT_TRUE(Q().ClaimQuest(*Q().GetCurrentChainQuest()));
    EXPECT_EQ(Q().ChainQuestStage, 2);
    Q().DoQuestAction(A::DISPATCH_NOVICE, 2, true);
    EXPECT_EQ(Q().GetCurrentChainQuest()->CurrentValue, 0);
    EXPECT_FALSE(Q().ClaimQuest(*Q().GetCurrentChainQuest()));

    std::optional<Reward> bonus = Q().FinishChainQuestTemplate();
    ASSERT_TRUE(bonus);
    EXPECT_EQ(*bonus, Reward("GEM", 50));
    EXPECT_EQ(Q().ChainQuestIndex, 1);
    EXPECT_EQ(Q().ChainQuestStage, 0);
    EXPECT_EQ(Q().GetCurrentChainQuest()->CodeName, QUEST::ChainQuest1_Stage0);

    // After the last chain nothing is held, also after a restart.
    Q().DoQuestAction(A::DISPATCH_NOVICE, 2, true);
    ASSERT_TRUE(Q().ClaimQuest(*Q().GetCurrentChainQuest()));
    ASSERT_TRUE(Q().FinishChainQuestTemplate());
    EXPECT_EQ(Q().GetCurrentChainQuest(), nullptr);
    Relaunch();
    EXPECT_EQ(Q().GetCurrentChainQuest(), nullptr);
    EXPECT_EQ(Q().ChainQuestIndex, 2);
    // The two chains' bonuses; the steps paid GOLD.
    EXPECT_EQ(P().GetResouces(RESOURCE::GEM), gems + 50 + 70);
}

TEST_F(QuestDataTest, AClaimGrantsMovesTheQuestOnAndCountsTheClaim) {
    Launch();
    const std::int64_t gold = P().GetResouces(RESOURCE::GOLD);
    EXPECT_FALSE(Q().ClaimQuest(Held(QUEST::Daily3))) << "not claimable yet";
    EXPECT_EQ(P().GetResouces(RESOURCE::GOLD), gold);

    Q().DoQuestAction({{A::COMBINE_NOVICE, 10}, {A::SEND_DRONE, 1}}, true);
    ASSERT_TRUE(Q().ClaimQuest(Held(QUEST::Daily3)));
    EXPECT_EQ(Held(QUEST::Daily3).CurrentStage, 1);
    EXPECT_TRUE(Held(QUEST::Daily3).Finished());
    EXPECT_EQ(Held(QUEST::Daily1).CurrentValue, 1) << "a daily claim counts COMPLETE_DAILY_QUEST";

    ASSERT_TRUE(Q().ClaimQuest(Held(QUEST::WeeklyMission57_1)));
    EXPECT_EQ(Held(QUEST::WeeklyMission57_2).CurrentValue, 1) << "a weekly claim counts its set's action";
    EXPECT_EQ(P().GetResouces(RESOURCE::GOLD), gold + 200);

    // A looping achievement's next target is one more multiple.
    Q().DoQuestAction(A::RUSH, 5, true);
    ASSERT_TRUE(Q().ClaimQuest(Held(QUEST::Achievement1)));
    EXPECT_EQ(Held(QUEST::Achievement1).CurrentRequire(), 10);
    EXPECT_FALSE(Held(QUEST::Achievement1).Claimable());
}

TEST_F(QuestDataTest, ListsLeaveOutQuestsOfLockedFeaturesAndResetTouchesOneType) {
    Unlock({{ShortcutType::Mission, 3}});
    Launch();
    auto codes = [&](QUEST_TYPE type, QUEST ignore) {
        std::vector<QUEST> out;
        for (Quest* q : Q().GetAllQuest(type, ignore)) out.push_back(q->CodeName);
        return out;
    };
    EXPECT_EQ(codes(QUEST_TYPE::Achievement, QUEST::NONE),
              (std::vector{QUEST::Achievement1, QUEST::Achievement3}));
    SetHighestStage(21);  // level 3 opens the mission board
    EXPECT_EQ(codes(QUEST_TYPE::Achievement, QUEST::Achievement1),
              (std::vector{QUEST::Achievement2, QUEST::Achievement3}));

    Held(QUEST::Daily2).CurrentValue = 5;
    Held(QUEST::Daily1).CurrentStage = 2;
    Held(QUEST::Achievement3).CurrentValue = 5;
    Q().ResetQuest(QUEST_TYPE::Daily);
    Relaunch();
    EXPECT_EQ(Held(QUEST::Daily2).CurrentValue, 0);
    EXPECT_EQ(Held(QUEST::Daily1).CurrentStage, 0);
    EXPECT_EQ(Held(QUEST::Achievement3).CurrentValue, 5);
}
