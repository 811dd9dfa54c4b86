/*
 * Checks that levels stepped while the level-up button is held stay provisional until the hold
 * ends. Press starts the hold, StepSeconds runs the frames that add levels, and tab->ShownLevel()
 * runs ahead of the hero's record and the purse. A release, a gold shortage, the level cap or an
 * application pause ends the hold and commits level and gold together; a kill before that commits
 * neither.
 */
#include <gtest/gtest.h>

#include "engine/time/Application.h"
#include "engine/ui/Button.h"
#include "game/config/HeroLevelUpConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/data/HeroCosts.h"
#include "game/heroes/HeroDetailTab.h"
#include "game/heroes/HoldButton.h"
#include "game/heroes/ScreenHeroDetail.h"
#include "game/ui/PopupWarning.h"
#include "support/LogCapture.h"
#include "tests/game/heroes/HeroScreenFixture.h"

namespace {

// The detail screen of an owned rare hero, held through its level-up button.
class LevelUpHoldTest : public HeroScreenTest {
  protected:
    // Hero, gold and mojo are in place before the screen opens, and the button is looked up only
    // after it has had time to open.
    void SetUp() override {
        HeroScreenTest::SetUp();
        Own(HERO::LISA, 4, {1}, 10);  // cap 60 at star 4
        Set(RESOURCE::GOLD, 100'000'000);
        Set(RESOURCE::MOJO, 1'000);
        screen = ScreenHeroDetail::Show(*profile->Heroes->GetHero(HERO::LISA), {});
        ASSERT_NE(screen, nullptr);
        app.StepSeconds(0.5);
        tab = screen->levelUpTab.get();
        ASSERT_NE(tab, nullptr);
        button = tab->levelUpButton.get();
        ASSERT_TRUE(button && button->gameObject()->activeInHierarchy());
        rare = config->HeroSystemCfg->GetLevelUpConfigByRarity(RARITY::RARE);
    }
    int Level() const { return profile->Heroes->GetHero(HERO::LISA)->Level; }
    int Warnings() const {
        UIPanel* warning = gui->GetPanel(UI_PANEL::PopupWarning);
        return warning && warning->IsOpen() ? 1 : 0;
    }
    // The hold: press, then `seconds` of frames, then release.
    void Hold(double seconds) {
        Press(*button);
        app.StepSeconds(seconds);
        Release(*button);
    }

    ScreenHeroDetail* screen = nullptr;
    HeroDetailTab* tab = nullptr;
    engine::ui::Button* button = nullptr;
    const HeroLevelUpConfig* rare = nullptr;
};

TEST_F(LevelUpHoldTest, AShortPressBuysNothing) {
    // A quarter second ends before the first step, while the half second used below takes at least
    // two.
    Hold(0.25);
    EXPECT_EQ(Level(), 10);
    EXPECT_EQ(Held(RESOURCE::GOLD), 100'000'000);
    EXPECT_FALSE(HeroLinks::Holding());
}

TEST_F(LevelUpHoldTest, TheStepsOfAHoldArePaidOnceOnRelease) {
    // Counts the queued writes to one key. The setup may have queued some already, so counts from
    // before and after the hold are compared.
    auto queued = [this](const std::string& key) {
        int n = 0;
        for (const auto& [number, k] : MainKeys()) n += k == key;
        return n;
    };
    const int levelSaves = queued("HeroesData_LISA_Level");
    const int goldSaves = queued("ResourceData_GOLD_Quantity_lowBits");
    Press(*button);
    app.StepSeconds(0.5);
    // Stepping, the record and the purse are as they were; the tab shows the steps.
    EXPECT_TRUE(HeroLinks::Holding());
    const int shown = tab->ShownLevel();
    // Above 11 means at least two steps, so the single write checked below covers several levels.
    EXPECT_GT(shown, 11);
    EXPECT_EQ(Level(), 10);
    EXPECT_EQ(Held(RESOURCE::GOLD), 100'000'000);
    Release(*button);
    EXPECT_FALSE(HeroLinks::Holding());
    EXPECT_EQ(Level(), shown);
    EXPECT_EQ(Held(RESOURCE::GOLD), 100'000'000 - HeroCosts::LevelUp(*rare, 10, shown - 10).gold);
    EXPECT_EQ(queued("HeroesData_LISA_Level") - levelSaves, 1);
    EXPECT_EQ(queued("ResourceData_GOLD_Quantity_lowBits") - goldSaves, 1);
    // A fresh launch reads the level back, so it reached the store and not just memory.
    EXPECT_EQ(Relaunch().Heroes->GetHero(HERO::LISA)->Level, shown);
}

TEST_F(LevelUpHoldTest, GoldForThreeLevelsStepsThreeAndWarnsOnce) {
    // The one extra gold cannot buy a fourth level: three are paid and 1 is left.
    const std::int64_t three = HeroCosts::LevelUp(*rare, 10, 3).gold;
    Set(RESOURCE::GOLD, three + 1);
    Press(*button);
    app.StepSeconds(0.6);
    // The shortage ended the hold and committed the three levels.
    EXPECT_FALSE(tab->isHoldingLvlUpButton);
    EXPECT_EQ(Level(), 13);
    EXPECT_EQ(Held(RESOURCE::GOLD), 1);
    EXPECT_EQ(Warnings(), 1);
    Release(*button);
    EXPECT_EQ(Level(), 13);
}

TEST_F(LevelUpHoldTest, TheCapEndsAHoldAndTheLateReleaseDoesNothing) {
    // Written straight to the record, so the tab needs the Refresh. From 57, three steps reach the
    // cap of 60.
    profile->Heroes->GetHero(HERO::LISA)->Level = 57;
    tab->Refresh();
    Press(*button);
    EXPECT_TRUE(tab->isHoldingLvlUpButton);
    app.StepSeconds(0.8);
    EXPECT_FALSE(HeroLinks::Holding());
    EXPECT_EQ(Level(), 60);
    // The purse as the cap left it; the release below must not charge a second time.
    const std::int64_t gold = Held(RESOURCE::GOLD);
    EXPECT_EQ(gold, 100'000'000 - HeroCosts::LevelUp(*rare, 57, 3).gold);
    EXPECT_EQ(Held(RESOURCE::MOJO), 1'000 - HeroCosts::LevelUp(*rare, 57, 3).mojo);
    Release(*button);
    EXPECT_EQ(Level(), 60);
    EXPECT_EQ(Held(RESOURCE::GOLD), gold);
    EXPECT_FALSE(button->gameObject()->activeSelf());  // at the cap the button gives way
}

TEST_F(LevelUpHoldTest, TheScreenStaysOpenDuringAHoldAndAPauseCommitsIt) {
    Press(*button);
    app.StepSeconds(0.5);
    // A close asked for during the hold is ignored; the same call works once the pause has ended
    // the hold.
    screen->Close();
    app.Step();
    EXPECT_TRUE(screen->IsOpen());
    // Read before the pause, which must commit this level with no release sent.
    const int shown = tab->ShownLevel();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_FALSE(HeroLinks::Holding());
    EXPECT_EQ(Level(), shown);
    screen->Close();
    app.StepSeconds(1.0);
    EXPECT_FALSE(screen->IsOpen());
}

TEST_F(LevelUpHoldTest, AKillMidHoldAfterAnotherSaveKeepsGoldAndLevelAgreeing) {
    Press(*button);
    app.StepSeconds(0.5);
    ASSERT_GT(tab->ShownLevel(), 10);
    // A merge grants a hero and saves the collection and the purse meanwhile.
    profile->Heroes->AddHero(HERO::GON, 1, 4);
    // The held steps are in neither the purse nor the record, so the store gets 100,000,000 + 5
    // gold with level 10.
    profile->Resources->UpdateResource(RESOURCE::GOLD, 5, false);
    profile->Resources->Save(true);
    // Killed here: the next launch reads the store.
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.Heroes->GetHero(HERO::LISA)->Level, 10);
    EXPECT_EQ(next.GetResouces(RESOURCE::GOLD), 100'000'005);
    EXPECT_NE(next.Heroes->GetHero(HERO::GON), nullptr);
}

}  // namespace
