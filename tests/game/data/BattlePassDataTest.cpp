/*
 * Tests how battle pass experience turns into levels, what an action shows and saves, and how
 * seasons end and roll over. Each test runs on a fixture that supplies a fixed text table, counts
 * badge refreshes and battle pass events, and rewrites the season's needs and points in the shared
 * config. The tests then load a pass, set its fields, trigger an action or a save, and compare
 * memory, the bottom bar and the stored keys. The season tests also reopen the store or start the
 * profile again, so that their values must come back from storage.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/config/BattlePassConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/BattlePassData.h"
#include "game/ui/BottomNotification.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/Shortcut.h"
#include "game/ui/UILabel.h"

namespace {

class BattlePassDataTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        Localization::Reset();
        // Whatever is asked for, the table holds this single text, so the bar tests can expect the
        // exact words "Pass EXP".
        Localization::loadFunction = [](std::string_view) {
            return std::optional<std::string>("KEY,English\nBattlePassExp,Pass EXP\n");
        };
        UserDataLinks::RefreshBadge = [this](ShortcutType t) {
            if (t == ShortcutType::BattlePass) ++badgeRefreshes;
        };
        if (auto* hub = EventGlobalManager::Instance())
            hub->OnUpdateBattlePass.AddListener(this, &BattlePassDataTest::Updated);
    }
    void TearDown() override {
        // The listener is bound to this fixture object, which gtest destroys after each test, so
        // it has to be removed here.
        if (auto* hub = EventGlobalManager::Peek())
            hub->OnUpdateBattlePass.RemoveListener(this, &BattlePassDataTest::Updated);
        Localization::Reset();
        ProfileTest::TearDown();
    }
    void Updated() { ++updates; }

    // A season whose levels need `needs` and whose ELEMENT_BATTLE action is worth `worth`.
    BattlePassConfig& Season(std::vector<int> needs, int worth) {
        // A reference into the shared config, changed in place: a part created later in the test
        // sees these needs.
        BattlePassConfig& cfg = *config->BattlePassCfg;
        cfg.ExpPerLevel = std::move(needs);
        // Actions and Points are parallel lists, so the one action's worth sits at the same index.
        cfg.Actions = {QUEST_ACTION::ELEMENT_BATTLE};
        cfg.Points = {worth};
        return cfg;
    }
    // A missing panel, one of another type and one without its label all give "<no bar>", so
    // callers can compare text without a null check.
    std::string BarText() {
        auto* bar =
            dynamic_cast<BottomNotification*>(GUIManager::Instance()->GetPanel(UI_PANEL::BottomNotification));
        return bar && bar->contentLb ? bar->contentLb->text() : "<no bar>";
    }

    // Counts up over a whole test, so a test that loops over cases must zero it before each
    // action.
    int badgeRefreshes = 0;
    int updates = 0;
};

TEST_F(BattlePassDataTest, EachLevelGainedPaysItsOwnNeedAndTheClimbStopsAtTheLastLevel) {
    struct Case {
        std::string name;
        std::vector<int> needs;
        int level, exp, worth;
        int wantLevel, wantExp;
    };
    const std::vector<Case> cases = {
        // 30 + 250: level 0 pays 100, level 1 pays 150; 30 is short of level 2's 50.
        {"own needs", {100, 150, 50, 60, 70}, 0, 30, 250, 2, 30},
        {"exactly the need", {100, 150, 50, 60, 70}, 1, 100, 50, 2, 0},
        {"short of the need", {100, 150, 50, 60, 70}, 0, 0, 99, 0, 99},
        // Three levels (0 to 2): the climb ends at level 2 with what is left.
        {"last level", {10, 10, 10}, 0, 0, 100, 2, 80},
        // A level that needs nothing cannot be climbed past.
        {"zero need", {10, 0, 10, 10}, 0, 0, 100, 1, 90},
        {"negative need", {10, -5, 10, 10}, 0, 0, 100, 1, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Season(c.needs, c.worth);
        BattlePassData pass;
        pass.Load();
        // The store is shared by the cases, so Load brings in what the preceding case saved; level
        // and experience are therefore set after it.
        pass.CurrentLevel = c.level;
        pass.CurrentExp = c.exp;
        badgeRefreshes = 0;
        pass.DoAction(QUEST_ACTION::ELEMENT_BATTLE);
        EXPECT_EQ(pass.CurrentLevel, c.wantLevel);
        EXPECT_EQ(pass.CurrentExp, c.wantExp);
        EXPECT_EQ(badgeRefreshes, c.wantLevel - c.level) << "one badge refresh per level gained";
        // The test never calls Save: the stored level shows that DoAction did.
        EXPECT_EQ(ReadStored("BattlePassData_CurrentLevel"), StoredValue(c.wantLevel));
    }
}

TEST_F(BattlePassDataTest, AnActionShowsItsExperienceOnTheBottomBarEvenWhenWorthNothing) {
    Season({100, 100, 100}, 0);
    BattlePassData pass;
    pass.Load();
    pass.CurrentExp = 5;  // not saved yet
    pass.DoAction(QUEST_ACTION::ELEMENT_BATTLE);
    EXPECT_EQ(BarText(), "Pass EXP +0");
    EXPECT_EQ(updates, 1);
    // The action adds 0, so a stored 5 can only come from a save that happens even when nothing
    // was earned.
    EXPECT_EQ(ReadStored("BattlePassData_CurrentExp"), StoredValue(5)) << "saved";

    // A tap on the notice opens the battle pass.
    std::vector<ShortcutType> opened;
    engine::Connection id = Shortcut::onGoTo().Connect([&](ShortcutType t) { opened.push_back(t); });
    auto* bar =
        dynamic_cast<BottomNotification*>(GUIManager::Instance()->GetPanel(UI_PANEL::BottomNotification));
    ASSERT_NE(bar, nullptr);
    bar->OnInteract();
    app.StepFrames(3);
    Shortcut::onGoTo().Disconnect(id);
    EXPECT_EQ(opened, std::vector<ShortcutType>{ShortcutType::BattlePass});
}

TEST_F(BattlePassDataTest, AtTheLastLevelAnActionDoesNothing) {
    Season({100, 100, 100}, 40);
    BattlePassData pass;
    pass.Load();
    // Three needs make levels 0 to 2, so this is the last one.
    pass.CurrentLevel = 2;
    pass.CurrentExp = 7;
    EXPECT_TRUE(pass.IsMaxed());
    pass.DoAction(QUEST_ACTION::ELEMENT_BATTLE);
    EXPECT_EQ(pass.CurrentExp, 7);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(BarText(), "<no bar>");
    // The 7 was set in memory only, so the missing key shows that the action returned without
    // saving.
    EXPECT_EQ(ReadStored("BattlePassData_CurrentExp"), StoredValue("<missing>"));
}

TEST_F(BattlePassDataTest, AFreshStoreEndsTheFirstSeasonAfterItsDaysAndTheFirstSaveStoresIt) {
    const int days = config->BattlePassCfg->DayDurations;
    ASSERT_GT(days, 0);
    BattlePassData pass;
    pass.Load();
    EXPECT_EQ(pass.EndTime, app.clock().Now().AddDays(days));
    // An hour passes between load and save, so an end worked out again at save time would be
    // stored as 01:00:00.
    app.clock().Advance(3600.0);
    pass.Save(false);
    // Written out in full, this date depends on the fixture's start time and the configured days;
    // changing either means changing it too.
    EXPECT_EQ(ReadStored("BattlePassData_EndTime"), StoredValue("29/01/2024 00:00:00"));

    prefs.Reopen();
    BattlePassData next;
    next.Load();
    EXPECT_EQ(next.EndTime, pass.EndTime) << "the stored end is kept";
}

TEST_F(BattlePassDataTest, AnEndedSeasonStartsTheNextFromScratchAndStaysSoAfterARestart) {
    {
        BattlePassData pass;
        pass.CurrentSeasonIndex = 4;
        pass.CurrentLevel = 12;
        pass.CurrentExp = 90;
        pass.NormalRewardIndex = 0xFFF;
        pass.PremiumRewardIndex = 0xFF;
        pass.IsPremium = true;
        // One second past its end is enough for the season to count as over at the next launch.
        pass.EndTime = app.clock().Now().AddSeconds(-1);
        pass.Save(true);
    }
    prefs.Reopen();
    // The first round rolls season 4 over to 5; the second must find the new end still ahead, as
    // another rollover would give 6.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        UserProfile& p = launch == 0 ? NewProfile() : Relaunch();
        if (launch == 0) p.LoadData();
        const BattlePassData& pass = *p.BattlePass;
        EXPECT_EQ(pass.CurrentSeasonIndex, 5);
        EXPECT_EQ(pass.CurrentLevel, 0);
        EXPECT_EQ(pass.CurrentExp, 0);
        EXPECT_EQ(pass.NormalRewardIndex, 0);
        EXPECT_EQ(pass.PremiumRewardIndex, 0);
        EXPECT_FALSE(pass.IsPremium);
        // The new season is counted from the current time; adding the days to the old end would
        // fall one second short.
        EXPECT_EQ(pass.EndTime, app.clock().Now().AddDays(config->BattlePassCfg->DayDurations));
    }
}

}  // namespace
