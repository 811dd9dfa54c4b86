/*
 * Builds a user profile over a small hand-made quest table and gives tests short ways to drive and
 * read it. SetUp puts the table and an all-open feature list into the shared config; a test may
 * then lock features with Unlock, and Launch creates and loads the profile. The accessors below go
 * through that profile, so they need Launch first. They hand out live quest state, so a test can
 * also write through them to prepare a case.
 */
#pragma once

#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/config/QuestSystemConfig.h"
#include "game/config/SubsystemConfig.h"
#include "game/data/CampaignData.h"
#include "game/data/OtherData.h"
#include "game/data/QuestData.h"
#include "game/ui/GUIManager.h"
#include "game/ui/TopNotification.h"
#include "game/ui/UILabel.h"

// A profile over a small quest table of our own, so each rule shows on a
// few rows:
//   daily     Daily1 COMPLETE_DAILY_QUEST [3,6,9]; Daily2 COMBINE_NOVICE [10] looping;
//             Daily3 COMBINE_NOVICE [10]; Daily17 STAGE_COMPLETE [40]
//   achieve.  Achievement1 RUSH [5] looping; Achievement2 RETURN [10], listed only with Mission open;
//             Achievement3 STAGE_COMPLETE [100]
//   chains    0: ChainQuest0_Stage0, _Stage1 (DISPATCH_NOVICE [2]); 1: ChainQuest1_Stage0
//   weekly    week 0 WeeklyDrone (WeeklyDrone1), NewbieQuest (NewbieQuest1, 2 weeks);
//             week 1 WeeklyMission57 (WeeklyMission57_1, _2 counting its special action);
//             week 2 WeeklyDroneByLevel (WeeklyDroneByLevel1); week 3 WeeklyReturn (WeeklyReturn1)
//   every weekly quest counts SEND_DRONE [1] unless stated.
class QuestTest : public ProfileTest {
  protected:
    // The base set-up has to run first: the lines after it write into config, and Unlock reads the
    // SubsystemCfg that is already there.
    void SetUp() override {
        ProfileTest::SetUp();
        config->QuestSystemCfg = MakeTable();
        Unlock({});  // every feature open unless a test locks it
    }

    // require holds one target per stage, so {3, 6, 9} makes a quest that is finished at stage 3.
    // With loop set, the single target is multiplied instead: {5} asks for 15 at stage 2. The
    // reward is 100 GOLD unless the caller overwrites it afterwards.
    static QuestConfig Row(QUEST code, QUEST_TYPE type, std::vector<int> require, QUEST_ACTION action,
                           bool loop = false, ShortcutType shortcut = ShortcutType::NONE) {
        QuestConfig q;
        q.CodeName = code;
        q.Type = type;
        q.Require = std::move(require);
        q.Action = action;
        q.Loop = loop;
        q.Shortcut = shortcut;
        q.RewardCodeName = {"GOLD"};
        q.RewardQuantity = {100};
        return q;
    }
    // index is the week of the four-week cycle (0 to 3) in which the set starts, and duration is
    // its length in weeks. special is the action that claiming a quest of this set counts.
    static WeeklyQuestTemplate Week(QUEST_TEMPLATE code, int index, int duration, std::vector<QUEST> quests,
                                    QUEST_ACTION special = QUEST_ACTION::NONE) {
        WeeklyQuestTemplate t;
        t.CodeName = code;
        t.WeeklyIndex = index;
        t.Duration = duration;
        t.ListQuest = std::move(quests);
        t.SpecialAction = special;
        return t;
    }

    // Called from SetUp, so each test has a table of its own and may change it without touching
    // another test.
    static std::shared_ptr<QuestSystemConfig> MakeTable() {
        using T = QUEST_TYPE;
        using A = QUEST_ACTION;
        auto table = std::make_shared<QuestSystemConfig>();
        table->AllQuests = {
            Row(QUEST::Daily1, T::Daily, {3, 6, 9}, A::COMPLETE_DAILY_QUEST),
            Row(QUEST::Daily2, T::Daily, {10}, A::COMBINE_NOVICE, true),
            Row(QUEST::Daily3, T::Daily, {10}, A::COMBINE_NOVICE),
            Row(QUEST::Daily17, T::Daily, {40}, A::STAGE_COMPLETE),
            Row(QUEST::Achievement1, T::Achievement, {5}, A::RUSH, true),
            Row(QUEST::Achievement2, T::Achievement, {10}, A::RETURN, false, ShortcutType::Mission),
            Row(QUEST::Achievement3, T::Achievement, {100}, A::STAGE_COMPLETE),
            Row(QUEST::ChainQuest0_Stage0, T::ChainQuest, {2}, A::DISPATCH_NOVICE),
            Row(QUEST::ChainQuest0_Stage1, T::ChainQuest, {2}, A::DISPATCH_NOVICE),
            Row(QUEST::ChainQuest1_Stage0, T::ChainQuest, {2}, A::DISPATCH_NOVICE),
            Row(QUEST::WeeklyDrone1, T::Weekly, {1}, A::SEND_DRONE),
            Row(QUEST::NewbieQuest1, T::Weekly, {1}, A::SEND_DRONE),
            Row(QUEST::WeeklyMission57_1, T::Weekly, {1}, A::SEND_DRONE),
            Row(QUEST::WeeklyMission57_2, T::Weekly, {1}, A::WEEKLY_MISSION_57),
            Row(QUEST::WeeklyDroneByLevel1, T::Weekly, {1}, A::SEND_DRONE),
            Row(QUEST::WeeklyReturn1, T::Weekly, {1}, A::SEND_DRONE),
        };
        // Picked by position: row 0 is Daily1. A row inserted ahead of it would receive the GEM
        // reward instead.
        table->AllQuests[0].RewardCodeName = {"GEM"};
        table->AllQuests[0].RewardQuantity = {30};
        // Row order shows in results: after a relaunch the tests expect WeeklyMission57 ahead of
        // NewbieQuest, as here, although NewbieQuest starts in the earlier week.
        table->WeeklyTemplates = {
            Week(QUEST_TEMPLATE::WeeklyDrone, 0, 1, {QUEST::WeeklyDrone1}),
            Week(QUEST_TEMPLATE::WeeklyMission57, 1, 1, {QUEST::WeeklyMission57_1, QUEST::WeeklyMission57_2},
                 QUEST_ACTION::WEEKLY_MISSION_57),
            Week(QUEST_TEMPLATE::WeeklyDroneByLevel, 2, 1, {QUEST::WeeklyDroneByLevel1}),
            Week(QUEST_TEMPLATE::WeeklyReturn, 3, 1, {QUEST::WeeklyReturn1}),
            Week(QUEST_TEMPLATE::NewbieQuest, 0, 2, {QUEST::NewbieQuest1}),
        };
        ChainQuestTemplate c0;
        c0.Index = 0;
        c0.ListQuest = {QUEST::ChainQuest0_Stage0, QUEST::ChainQuest0_Stage1};
        c0.FinishRewardName = "GEM";
        c0.FinishRewardQuantity = 50;
        // Copied from c0 to keep GEM as the finish reward; index, quests and quantity are then
        // replaced.
        ChainQuestTemplate c1 = c0;
        c1.Index = 1;
        c1.ListQuest = {QUEST::ChainQuest1_Stage0};
        c1.FinishRewardQuantity = 70;
        table->ChainQuestTemplates = {c0, c1};
        return table;
    }

    // Features open from a player level (stage 10 x (level - 1) + 1); the
    // first row's level is the lowest group, so its feature is always open.
    void Unlock(std::vector<std::pair<ShortcutType, int>> levels) {
        // Replaces the whole feature list, so a second call drops the rows of the first. The two
        // rush values are carried over because the new object would otherwise hold its defaults.
        auto subsystem = std::make_shared<SubsystemConfig>();
        subsystem->BaseRushCount = config->SubsystemCfg->BaseRushCount;
        subsystem->RushCooldown = config->SubsystemCfg->RushCooldown;
        // MainMenu takes the always-open first place, so a feature the test lists at level 2
        // really is locked at level 1.
        subsystem->ListUnlockFeature.push_back({ShortcutType::MainMenu, 1, Tutorial::NONE, Tutorial::NONE});
        for (auto [feature, level] : levels)
            subsystem->ListUnlockFeature.push_back({feature, level, Tutorial::NONE, Tutorial::NONE});
        config->SubsystemCfg = subsystem;
    }
    // Sets the player level too: stage 21 is level 3, since 10 x (3 - 1) + 1 = 21.
    void SetHighestStage(int stage) { P().Campaign->HighestStageAllZone = stage; }

    UserProfile& Launch() {
        NewProfile().LoadData();
        return *profile;
    }
    UserProfile& P() { return *profile; }
    QuestData& Q() { return *profile->QuestData; }
    // Throws with the quest's name when it is not held, so the test fails readably instead of
    // dereferencing null. Use Holds where absence is a valid outcome.
    Quest& Held(QUEST code) {
        Quest* q = Q().GetQuest(code);
        if (!q) throw std::runtime_error("quest not held: " + std::string(EnumName(code)));
        return *q;
    }
    // Keeps the order of AllTemplates, which the tests compare as well.
    std::vector<QUEST_TEMPLATE> HeldTemplates() {
        std::vector<QUEST_TEMPLATE> out;
        for (const QuestTemplate& t : Q().AllTemplates) out.push_back(t.CodeName);
        return out;
    }
    bool Holds(QUEST code) { return Q().GetQuest(code) != nullptr; }

    // The messages the top bar was given since it opened, in arrival order.
    std::vector<std::string> TopMessages() {
        GUIManager* gui = GUIManager::Peek();
        auto* bar = gui ? dynamic_cast<TopNotification*>(gui->GetPanel(UI_PANEL::TopNotification)) : nullptr;
        if (!bar) return {};
        // The message on display comes from the label, ahead of those still waiting on the stack.
        std::vector<std::string> out{bar->contentLb->text()};
        std::vector<std::string> pending;
        // A std::stack can only be read by popping, so this works on a copy and leaves the bar's
        // own stack as it was. Popping gives the newest first, hence the reversed insert: with A
        // on display and B, C pushed, pending is C, B and the result A, B, C.
        for (std::stack<NotifiData> s = bar->stackData; !s.empty(); s.pop())
            pending.push_back(s.top().content);
        out.insert(out.end(), pending.rbegin(), pending.rend());
        return out;
    }
};
