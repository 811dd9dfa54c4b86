/*
 * Runs one table of claims through the same check. Each row's arrange function prepares the
 * profile, opens the screen it needs and hands back the button's handler as a plain callable. The
 * loop saves that state, lets KillAtEveryCommit exercise the handler, then calls it twice for real
 * and compares snapshots of the stored preferences taken before, between and after. Balances are
 * compared as well where the row names a resource.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "game/config/BattlePassConfig.h"
#include "game/config/QuestSystemConfig.h"
#include "game/data/AlphabetActions.h"
#include "game/data/BattlePassData.h"
#include "game/data/CampaignData.h"
#include "game/data/OtherData.h"
#include "game/data/QuestData.h"
#include "game/features/BattlePassItem.h"
#include "game/features/ChainQuestGroup.h"
#include "game/features/CheckInItem.h"
#include "game/features/CheckInMenu.h"
#include "game/features/CheckInPanel.h"
#include "game/features/DailyQuestGroup.h"
#include "game/features/NewbieEventCheckInItem.h"
#include "game/features/PopupAlphabet.h"
#include "game/features/PopupChainQuest.h"
#include "game/features/PopupCheckIn.h"
#include "game/features/PopupCheckInExtended.h"
#include "game/features/PopupDailyQuest.h"
#include "game/features/QuestItem.h"
#include "game/features/ScreenBattlePass.h"
#include "game/ui/UIScrollview.h"
#include "tests/game/data/ActionKill.h"
#include "tests/game/features/TimedFeatureFixture.h"

namespace {

using C = CLAIM_STATE;

// Every claim button of the quest, pass, check-in and alphabet screens: a
// double tap pays once, and a kill at any commit leaves the claim whole or
// not at all, so a restart never pays it twice.
class ClaimOnceTest : public TimedFeatureTest {
  protected:
    // Pins the local time, so that claims which depend on the day start from the same moment in
    // every run.
    void SetUp() override {
        TimedFeatureTest::SetUp();
        profile->Campaign->HighestStageAllZone = 500;
        app.clock().SetLocal(engine::DateTime(2024, 1, 7, 10, 0, 0));
    }
    // Arranging is deferred to a function because it opens popups and changes the profile, which
    // must happen when the row's turn comes and not while the table is built.
    struct Case {
        const char* name;
        // Makes the claim possible and returns the handler of its button.
        std::function<std::function<void()>()> arrange;
        // The balance to watch. NONE turns the balance checks off and leaves the row to the
        // comparison of stored keys.
        RESOURCE paidIn;
    };
    // Fills the progress up to exactly the current requirement, which makes the quest claimable
    // without playing it. The reference points into the profile, so the change is live.
    Quest& Ready(QUEST code) {
        Quest& q = *profile->QuestData->GetQuest(code);
        q.CurrentValue = q.CurrentRequire();
        return q;
    }
    std::function<void()> DailyClaim() {
        Ready(QUEST::Daily4);
        auto* popup = PopupDailyQuest::Show();
        app.StepSeconds(0.6);
        // Rows are found by their quest code, not by position. The handler keeps a pointer to the
        // row, so the popup has to stay open until the taps are done.
        for (auto& row : popup->dailyQuestGroup->questView->ListObjects)
            if (auto* item = dynamic_cast<QuestItem*>(row.get());
                item && item->data.CodeName == QUEST::Daily4)
                return [item] { item->Claim(); };
        ADD_FAILURE() << "no Daily4 row";
        // A handler that does nothing lets the loop go on; the row has already failed.
        return [] {};
    }
    // Two finished quests give one tap several rewards to pay, and these still have to go into a
    // single commit.
    std::function<void()> ClaimAll() {
        Ready(QUEST::Daily5);
        Ready(QUEST::Daily7);
        auto* popup = PopupDailyQuest::Show();
        app.StepSeconds(0.6);
        popup->dailyQuestGroup->Refresh();
        DailyQuestGroup* group = popup->dailyQuestGroup.get();
        return [group] { group->ClaimAll(); };
    }
    std::function<void()> ChainFinish() {
        const ChainQuestTemplate* chain = config->QuestSystemCfg->GetChainQuestTemplate(0);
        // The result is dropped; the call comes before the stage is written so that the current
        // chain is looked up first.
        profile->QuestData->GetCurrentChainQuest();
        // Equal to the number of quests, so one past the last index: every quest of the chain
        // counts as passed.
        profile->QuestData->ChainQuestStage = static_cast<int>(chain->ListQuest.size());
        auto* popup = PopupChainQuest::Show();
        app.StepSeconds(0.6);
        ChainQuestGroup* group = popup->questGroup.get();
        return [group] { group->FinishChainQuestTemplate(); };
    }
    // Level 3 with premium covers the cells used here, 0 and 1, on both reward tracks.
    BattlePassItem* PassCell(int level) {
        profile->BattlePass->CurrentLevel = 3;
        profile->BattlePass->IsPremium = true;
        ScreenBattlePass* s = ScreenBattlePass::Show();
        app.StepSeconds(0.6);
        // The list recycles its rows, so the cell has to be scrolled into view before RowFor can
        // be relied on to have a row for it.
        s->itemScrollView->JumpTo(level);
        return s->itemScrollView->RowFor(level)->GetComponent<BattlePassItem>();
    }
    std::function<void()> BuyLevel() {
        Hold(RESOURCE::GEM, 150);
        ScreenBattlePass* s = ScreenBattlePass::Show();
        app.StepSeconds(0.6);
        return [s] { s->ConfirmPurchaseLevel(); };
    }
    // Opens the check-in popup with one chosen day ready and returns that day's item, from the
    // plain popup or from the tabbed one depending on the player's state.
    CheckInItem* CheckInDay(bool newbie, int day) {
        auto& other = *profile->Other;
        other.NewbieRewardStates.assign(other.NewbieRewardStates.size(),
                                        newbie ? C::UNCLAIMABLE : C::CLAIMED);
        other.ReturnedRewardStates.assign(other.ReturnedRewardStates.size(), C::CLAIMED);
        other.LastTimeLogoff = app.clock().Now();
        // The neighbouring day is opened too, so after the first tap there is still something
        // claimable that a second tap could pay by mistake. The day after the chosen one must
        // therefore exist.
        if (newbie) other.NewbieRewardStates[day] = other.NewbieRewardStates[day + 1] = C::CLAIMABLE;
        other.DailyRewardIndex = day;
        other.DailyRewardLeft = 1;
        UIPanel* shown = PopupCheckIn::Show();
        app.StepSeconds(0.6);
        CheckInPanel* panel = nullptr;
        if (auto* plain = dynamic_cast<PopupCheckIn*>(shown)) panel = plain->checkInPanel.get();
        if (auto* tabbed = dynamic_cast<PopupCheckInExtended*>(shown)) {
            // With the returned series fully claimed, the new-user menu is the last one. It is
            // shown first so that its panel is the active one.
            tabbed->activeMenus.back()->Show();
            panel = tabbed->activeMenus.back()->Panel.get();
        }
        return panel ? panel->Items.at(day).get() : nullptr;
    }
    // Registered two days ago, days 0 to 2 are open and day 1 is taken. The item stands on its own
    // game object, with no popup around it.
    std::function<void()> NewbieEventDay() {
        profile->Other->RegisterTime = app.clock().Now().AddDays(-2);
        NewbieEventCheckInItem* item =
            engine::GameObject::Create("Day")->AddComponent<NewbieEventCheckInItem>();
        item->ItemIndex = 1;
        return [item] { item->OnClaim(); };
    }
    // With all seven letters the exchange is tapped. Otherwise two are missing and the gems cover
    // one, so after the first purchase a letter is still missing but the purse is empty.
    std::function<void()> Alphabet(bool full) {
        profile->Campaign->AlphabetCharacterIndexes = {true, true, true, true, true, full, full};
        Hold(RESOURCE::GEM, 60);  // one letter's worth
        PopupAlphabet* popup = PopupAlphabet::Show();
        app.StepSeconds(0.6);
        if (full) return [popup] { popup->OnClickCollect(); };
        return [popup] { popup->OnBuy(); };
    }
};

TEST_F(ClaimOnceTest, EveryClaimPaysOnceForADoubleTapAndIsWholeOrNoneAfterAKill) {
    // Building the table already runs Ready for Daily4, as the reward's code name is needed for
    // the watched resource; DailyClaim sets it again later.
    const std::vector<Case> cases = {
        {"daily quest", [this] { return DailyClaim(); },
         EnumParse(Ready(QUEST::Daily4).GetReward().CodeName(), RESOURCE::NONE)},
        {"claim all", [this] { return ClaimAll(); }, RESOURCE::GOLD},
        {"chain finish", [this] { return ChainFinish(); }, RESOURCE::NONE},
        {"battle pass free",
         [this] {
             BattlePassItem* cell = PassCell(1);
             return std::function<void()>([cell] { cell->ClaimFreeReward(); });
         },
         EnumParse(config->BattlePassCfg->FreeReward[1], RESOURCE::NONE)},
        {"battle pass premium",
         [this] {
             BattlePassItem* cell = PassCell(0);
             return std::function<void()>([cell] { cell->ClaimPremiumReward(); });
         },
         EnumParse(config->BattlePassCfg->PremiumReward[0], RESOURCE::NONE)},
        {"battle pass level", [this] { return BuyLevel(); }, RESOURCE::GEM},
        {"daily check-in",
         [this] {
             CheckInItem* day = CheckInDay(false, 1);
             return std::function<void()>([day] { day->ClaimReward(); });
         },
         RESOURCE::GEM},
        {"new-user check-in, the later of two open days",
         [this] {
             CheckInItem* day = CheckInDay(true, 1);
             return std::function<void()>([day] { day->ClaimReward(); });
         },
         RESOURCE::AUTO_PLAY_TICKET},
        {"newbie event day", [this] { return NewbieEventDay(); }, RESOURCE::NEWBIE_COIN},
        {"alphabet exchange", [this] { return Alphabet(true); }, RESOURCE::GEM},
        {"alphabet letter", [this] { return Alphabet(false); }, RESOURCE::GEM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::function<void()> tap = c.arrange();
        // The store must hold the arranged state before the kills, otherwise the arranging itself
        // would show up as part of the claim.
        ASSERT_TRUE(profile->SaveAll(true));
        const action_kill::Result r = action_kill::KillAtEveryCommit(prefs, tap);
        EXPECT_EQ(r.failures, std::vector<std::string>{});
        // A claim split over two commits could be cut in the middle, with the reward stored and
        // the claimed mark not, or the reverse.
        EXPECT_EQ(r.commits, 1) << "one claim, one commit";

        // Taken after the kill run, so it is the baseline for the two real taps and the claim has
        // to be still open here.
        const action_kill::Snapshot before = action_kill::Take(prefs.Store());
        const std::int64_t held = c.paidIn == RESOURCE::NONE ? 0 : profile->GetResouces(c.paidIn);
        tap();
        const action_kill::Snapshot once = action_kill::Take(prefs.Store());
        const std::int64_t afterOne = c.paidIn == RESOURCE::NONE ? 0 : profile->GetResouces(c.paidIn);
        tap();
        EXPECT_NE(action_kill::Differences(once, before), "0 keys ()") << "the first tap claims";
        EXPECT_EQ(action_kill::Differences(action_kill::Take(prefs.Store()), once), "0 keys ()")
            << "the second tap stores nothing";
        if (c.paidIn != RESOURCE::NONE) {
            // Tests for a change and not for a gain, because buying a level or a letter lowers the
            // balance.
            EXPECT_NE(afterOne, held);
            EXPECT_EQ(profile->GetResouces(c.paidIn), afterOne);
        }
        // Some rows open no popup of their own, so there may be nothing to close before the next
        // row.
        if (UIPanel* top = gui->GetTopPopup()) top->Close();
        app.StepSeconds(1.0);
    }
}

}  // namespace
