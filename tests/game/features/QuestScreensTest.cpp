/*
 * Checks the daily, weekly and chain quest popups by setting quest progress directly in the
 * profile, opening or refreshing the popup, and tapping its rows. A popup draws from the held
 * quests, so progress changed while it is open needs a Refresh or Init before the rows can be
 * trusted to match. Claims are then followed through to the master quest, the battle pass, the
 * resources and the quest data. A claim opens a reward popup on top, which has to be closed before
 * the list beneath can be tapped again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/config/QuestSystemConfig.h"
#include "game/data/BattlePassData.h"
#include "game/data/CampaignData.h"
#include "game/data/QuestData.h"
#include "game/features/ChainQuestGroup.h"
#include "game/features/ChainQuestItem.h"
#include "game/features/DailyQuestGroup.h"
#include "game/features/PopupAchievement.h"
#include "game/features/PopupChainQuest.h"
#include "game/features/PopupDailyQuest.h"
#include "game/features/PopupWeeklyQuest.h"
#include "game/features/QuestItem.h"
#include "game/features/ScreenMission.h"
#include "game/features/WeeklyQuestGroup.h"
#include "game/features/WeeklyQuestTab.h"
#include "game/ui/PanelInstance.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIScrollview.h"
#include "game/ui/UIShortcutButton.h"
#include "tests/game/features/TimedFeatureFixture.h"

namespace {

class QuestScreensTest : public TimedFeatureTest {
  protected:
    // The base goes first because it sets up the profile that is changed here.
    void SetUp() override {
        TimedFeatureTest::SetUp();
        profile->Campaign->HighestStageAllZone = 500;  // every quest feature open
    }
    QuestData& Q() { return *profile->QuestData; }
    // Returns the profile's own record and not a copy, so writing to the result changes the quest
    // that the popups draw.
    Quest& Held(QUEST code) {
        Quest* q = Q().GetQuest(code);
        EXPECT_NE(q, nullptr) << EnumName(code);
        return *q;
    }
    // The codes of the shown rows, top to bottom.
    static std::vector<QUEST> Rows(UIScrollview& view) {
        std::vector<QUEST> out;
        for (auto& row : view.ListObjects)
            if (auto* item = dynamic_cast<QuestItem*>(row.get()); item && item->gameObject()->activeSelf())
                out.push_back(item->data.CodeName);
        return out;
    }
    // Hidden rows and rows without a quest stay in ListObjects and may carry an old code, so both
    // are skipped. Returns null when the quest has no visible row.
    static QuestItem* RowOf(UIScrollview& view, QUEST code) {
        for (auto& row : view.ListObjects)
            if (auto* item = dynamic_cast<QuestItem*>(row.get());
                item && item->gameObject()->activeSelf() && item->hasQuest && item->data.CodeName == code)
                return item;
        return nullptr;
    }
    // Takes the popup's static Show function and steps past the opening animation, so that the
    // popup can be tapped straight away.
    template <typename T>
    T* OpenPopup(T* (*show)()) {
        T* p = show();
        app.StepSeconds(0.6);
        return p;
    }
};

TEST_F(QuestScreensTest, RowsShowClaimableThenHalfDoneThenFinishedAndTiesKeepTheHeldOrder) {
    // Daily2 and Daily3 half done at the same ratio, Daily4 claimable, Daily5 finished.
    Held(QUEST::Daily2).CurrentValue = Held(QUEST::Daily2).CurrentRequire() / 2;
    Held(QUEST::Daily3).CurrentValue = Held(QUEST::Daily3).CurrentRequire() / 2;
    Held(QUEST::Daily4).CurrentValue = Held(QUEST::Daily4).CurrentRequire();
    // Far beyond the last stage, which makes the quest count as finished whatever its number of
    // stages.
    Held(QUEST::Daily5).CurrentStage = 99;
    auto* popup = OpenPopup(&PopupDailyQuest::Show);
    ASSERT_NE(popup, nullptr);
    const std::vector<QUEST> rows = Rows(*popup->dailyQuestGroup->questView);
    ASSERT_GE(rows.size(), 4u);
    // Only the first three rows and the last are fixed. The untouched quests lie between them, and
    // their number depends on the config.
    EXPECT_EQ(rows[0], QUEST::Daily4);
    EXPECT_EQ(rows[1], QUEST::Daily2);
    EXPECT_EQ(rows[2], QUEST::Daily3);
    EXPECT_EQ(rows.back(), QUEST::Daily5);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), QUEST::Daily1), 0) << "the master quest is drawn apart";
    EXPECT_EQ(popup->dailyQuestGroup->masterItem->data.CodeName, QUEST::Daily1);
    QuestItem* claimable = RowOf(*popup->dailyQuestGroup->questView, QUEST::Daily4);
    EXPECT_TRUE(claimable->Interaction->gameObject()->activeSelf());
    EXPECT_TRUE(claimable->highlight->gameObject()->activeSelf());
}

TEST_F(QuestScreensTest, ADailyClaimCountsTheMasterQuestAndThePassOnceAndClaimAllCountsNeither) {
    auto* popup = OpenPopup(&PopupDailyQuest::Show);
    Held(QUEST::Daily4).CurrentValue = Held(QUEST::Daily4).CurrentRequire();
    popup->dailyQuestGroup->Refresh();
    // Experience and balance are read before the tap, so the checks measure only what this claim
    // adds.
    const int exp = profile->BattlePass->CurrentExp;
    const Reward reward = Held(QUEST::Daily4).GetReward();
    const RESOURCE paid = EnumParse(reward.CodeName(), RESOURCE::NONE);
    const std::int64_t held = profile->GetResouces(paid);
    QuestItem* row = RowOf(*popup->dailyQuestGroup->questView, QUEST::Daily4);
    ASSERT_NE(row, nullptr);
    engine::ui::Button* claim = row->Interaction.get();
    ASSERT_TRUE(Tap(claim));
    // The second tap of a double tap finds the quest claimed.
    row->Claim();
    EXPECT_EQ(Held(QUEST::Daily1).CurrentValue, 1);
    EXPECT_EQ(profile->BattlePass->CurrentExp, exp + 20);
    EXPECT_EQ(profile->GetResouces(paid), held + reward.Quantity);
    // The current value stands between colour tags, so ">1<" matches exactly 1 and would not match
    // 10 or 21.
    EXPECT_EQ(popup->dailyQuestGroup->masterItem->QuantityLb->text().find(">1<") != std::string::npos, true)
        << popup->dailyQuestGroup->masterItem->QuantityLb->text();

    // Three at once: rewards merged, nothing counted.
    for (QUEST q : {QUEST::Daily5, QUEST::Daily7, QUEST::Daily8})
        Held(q).CurrentValue = Held(q).CurrentRequire();
    popup->dailyQuestGroup->Refresh();
    // While it is open it lies over the list and would take the tap meant for the claim-all
    // button.
    gui->GetTopPopup()->Close();  // the reward popup of the claim
    app.StepSeconds(1.0);
    ASSERT_TRUE(popup->dailyQuestGroup->claimAllBtn->gameObject()->activeSelf());
    ASSERT_TRUE(Tap(popup->dailyQuestGroup->claimAllBtn.get()));
    // Stage 1 shows that each quest was claimed. The master quest stays at 1, where three single
    // claims would have brought it to 4, and the pass gains nothing beyond the first 20.
    for (QUEST q : {QUEST::Daily5, QUEST::Daily7, QUEST::Daily8}) EXPECT_EQ(Held(q).CurrentStage, 1);
    EXPECT_EQ(Held(QUEST::Daily1).CurrentValue, 1);
    EXPECT_EQ(profile->BattlePass->CurrentExp, exp + 20);
    EXPECT_FALSE(popup->dailyQuestGroup->claimAllBtn->gameObject()->activeSelf());
}

TEST_F(QuestScreensTest, AWeeklyClaimCountsItsSetsActionAndAnEndedTabRotatesTheSets) {
    // Gives the profile its weekly sets before the popup builds one tab for each.
    Q().RefreshWeeklyQuest();
    auto* popup = OpenPopup(&PopupWeeklyQuest::Show);
    ASSERT_NE(popup, nullptr);
    std::vector<WeeklyQuestTab*> tabs;
    for (auto& row : popup->tabGroup->ListObjects)
        if (auto* tab = dynamic_cast<WeeklyQuestTab*>(row.get()); tab && tab->gameObject()->activeSelf())
            tabs.push_back(tab);
    ASSERT_FALSE(tabs.empty());
    // The newbie set is not offered among the weekly tabs.
    for (WeeklyQuestTab* tab : tabs) EXPECT_NE(tab->data.CodeName, QUEST_TEMPLATE::NewbieQuest);
    const WeeklyQuestTemplate* set = tabs[0]->data.GetConfig();
    ASSERT_NE(set, nullptr);
    // The set's first quest done: its claim counts the set's special action on the quests that count it.
    Quest& first = Held(set->ListQuest.front());
    first.CurrentValue = first.CurrentRequire();
    popup->group->Refresh();
    std::vector<int> before;
    // Kept in the order of the set's list, so that index i below compares a quest with its own
    // earlier value.
    for (QUEST q : set->ListQuest) before.push_back(Held(q).CurrentValue);
    QuestItem* row = RowOf(*popup->group->questView, first.CodeName);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->Interaction.get()));
    int counted = 0;
    for (std::size_t i = 0; i < set->ListQuest.size(); ++i) {
        const Quest& q = Held(set->ListQuest[i]);
        // Only quests that count the set's special action are added up. How many there are depends
        // on the config, so the check asks for at least one.
        if (q.GetConfig()->Action == set->SpecialAction) counted += q.CurrentValue - before[i];
    }
    EXPECT_GE(counted, 1) << "the special action is counted";

    // The first set's end passes while the popup is open: its tab hides and the tabs are made again.
    const QUEST_TEMPLATE ended = tabs[0]->data.CodeName;
    app.clock().SetLocal(Q().GetQuestTemplate(ended)->EndTime.AddSeconds(1));
    Tick();
    // The same set may return with a new end time, so a tab with this code is wrong only if its
    // end has already passed.
    bool stillShown = false;
    for (auto& r : popup->tabGroup->ListObjects)
        if (auto* tab = dynamic_cast<WeeklyQuestTab*>(r.get()); tab && tab->gameObject()->activeSelf() &&
                                                                tab->data.CodeName == ended &&
                                                                tab->data.EndTime <= app.clock().Now())
            stillShown = true;
    EXPECT_FALSE(stillShown);
    for (const QuestTemplate& t : Q().AllTemplates) EXPECT_GT(t.EndTime, app.clock().Now());
}

TEST_F(QuestScreensTest, TheChainsLastStepOpensTheMasterRowWhichMovesToTheNextChainAndPastTheLastAllIsDone) {
    const ChainQuestTemplate* chain = config->QuestSystemCfg->GetChainQuestTemplate(0);
    ASSERT_NE(chain, nullptr);
    const int steps = static_cast<int>(chain->ListQuest.size());
    // The stage is the zero-based index of the current step: in a chain of 5, stage 4 is the last
    // step.
    Q().ChainQuestStage = steps - 1;
    Quest* record = Q().GetCurrentChainQuest();
    ASSERT_NE(record, nullptr);
    // Code, value and stage must agree, so the current record is turned into the last step before
    // its value is filled up to the requirement.
    record->CodeName = chain->ListQuest.back();
    record->CurrentValue = record->CurrentRequire();
    auto* popup = OpenPopup(&PopupChainQuest::Show);
    ChainQuestGroup& group = *popup->questGroup;
    ASSERT_FALSE(group.masterItem->Interaction->gameObject()->activeSelf());

    auto* last = dynamic_cast<ChainQuestItem*>(group.questView->ListObjects.at(steps - 1).get());
    ASSERT_NE(last, nullptr);
    // The last step may lie outside the visible part of the list, so it is scrolled into view and
    // laid out before the tap.
    group.questView->SetIndexView(steps - 1);
    app.Step();
    ASSERT_TRUE(Tap(last->Interaction.get()));
    // A stage equal to the number of steps means that all are claimed and the master reward is
    // open. The record keeps the last step's code, with its value back at 0.
    EXPECT_EQ(Q().ChainQuestStage, steps);
    EXPECT_EQ(Q().GetCurrentChainQuest()->CodeName, chain->ListQuest.back());
    EXPECT_EQ(Q().GetCurrentChainQuest()->CurrentValue, 0);
    // For a chain of 5 the text holds "5</color>/5", the current value coloured and the total
    // plain.
    EXPECT_EQ(group.masterItem->QuantityLb->text().find(std::to_string(steps) + "</color>/" +
                                                        std::to_string(steps)) != std::string::npos,
              true);
    ASSERT_TRUE(group.masterItem->Interaction->gameObject()->activeSelf());
    gui->GetTopPopup()->Close();  // the step's reward popup
    app.StepSeconds(1.0);

    ASSERT_TRUE(Tap(group.masterItem->Interaction.get()));
    EXPECT_EQ(Q().ChainQuestIndex, 1);
    EXPECT_EQ(Q().ChainQuestStage, 0);
    // Compares pointers: the group must refer to the next chain's own entry in the config.
    EXPECT_EQ(group.currentTemplate, config->QuestSystemCfg->GetChainQuestTemplate(1));
    auto* step1 = dynamic_cast<ChainQuestItem*>(group.questView->ListObjects.at(0).get());
    EXPECT_TRUE(step1->hasQuest);
    EXPECT_EQ(step1->data.CodeName, config->QuestSystemCfg->GetChainQuestTemplate(1)->ListQuest.front());

    // Past the last chain: shown as finished, nothing to claim.
    Q().ChainQuestIndex = static_cast<int>(config->QuestSystemCfg->ChainQuestTemplates.size());
    Q().ChainQuestStage = 0;
    Q().RemoveQuest({Q().GetCurrentChainQuest()->CodeName}, true);
    group.Init();
    EXPECT_TRUE(group.AllFinished());
    EXPECT_FALSE(group.masterItem->Interaction->gameObject()->activeSelf());
    EXPECT_TRUE(group.masterItem->claimedObj->activeSelf());
    EXPECT_EQ(group.masterItem->descLb->text(), Localization::Get(KEY_LOCALIZATION::ChainQuestAllDone));
    // With no chain left the call refuses and reports false.
    EXPECT_FALSE(Q().FinishChainQuestTemplate());
}

TEST_F(QuestScreensTest, ARowsShortcutShowsItsFeaturesLockAndOnlyAnOpenFeatureNavigates) {
    profile->Campaign->HighestStageAllZone =
        211;  // player level 22: missions (20) open, drone search (25) not
    PanelInstance::Register<ScreenMission>(UI_PANEL::MissionScreen);
    // The profile may not hold these quests yet, so the ones that are lacking are added before the
    // popup looks them up.
    for (QUEST q : {QUEST::WeeklyMission57_1, QUEST::WeeklyDrone1})
        if (!Q().GetQuest(q)) Q().AllQuests.emplace_back(q);
    auto* popup = OpenPopup(&PopupWeeklyQuest::Show);
    ASSERT_NE(popup, nullptr);
    struct Case {
        QUEST_TEMPLATE set;
        QUEST quest;
        bool locked;
        UI_PANEL opens;
    };
    for (Case c :
         {Case{QUEST_TEMPLATE::WeeklyMission57, QUEST::WeeklyMission57_1, false, UI_PANEL::MissionScreen},
          Case{QUEST_TEMPLATE::WeeklyDrone, QUEST::WeeklyDrone1, true, UI_PANEL::DroneSearchScreen}}) {
        SCOPED_TRACE(EnumName(c.quest));
        // Points the group at the set under test with an end three days ahead, whichever tabs the
        // popup offers.
        popup->group->Init(QuestTemplate(c.set, app.clock().Now().AddDays(3)));
        QuestItem* row = RowOf(*popup->group->questView, c.quest);
        ASSERT_NE(row, nullptr);
        UIShortcutButton& go = *row->shortcutBtn;
        ASSERT_TRUE(go.gameObject()->activeInHierarchy()) << "half done: the row offers its feature";
        EXPECT_EQ(go.lockObj->activeSelf(), c.locked);
        // An open feature's button reads as the "GoTo" text; a locked one shows some other text.
        EXPECT_EQ(go.QuantityLb->text() == Localization::Get(std::string_view("GoTo")), !c.locked)
            << go.QuantityLb->text();
        ASSERT_TRUE(Tap(&go));
        app.StepSeconds(0.6);
        EXPECT_EQ(WarningShows(), c.locked);
        EXPECT_EQ(Open<UIPanel>(c.opens) != nullptr, !c.locked);
        EXPECT_EQ(popup->IsOpen(), c.locked) << "navigating closes the quest list";
        if (!c.locked) {
            // Navigating has closed the quest popup, so the next case needs the screen gone and a
            // new popup. The locked case comes last and leaves its popup open, which the check
            // after the loop relies on.
            Open<UIPanel>(c.opens)->Close();
            popup = OpenPopup(&PopupWeeklyQuest::Show);
        }
    }
    // The feature opens: the same row, drawn again, drops its lock.
    profile->Campaign->HighestStageAllZone = 300;
    popup->group->Refresh();
    QuestItem* drone = RowOf(*popup->group->questView, QUEST::WeeklyDrone1);
    ASSERT_NE(drone, nullptr);
    EXPECT_FALSE(drone->shortcutBtn->lockObj->activeSelf());
}

}  // namespace
