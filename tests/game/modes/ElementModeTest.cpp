/*
 * Plays the element mode through its real screen: zones and stages are chosen by taps, fights run
 * frame by frame, and the results are read from widgets, popups and the profile.
 * Context::stateElement carries a fight from CHOOSE_STAGE through BEGIN_BATTLE (the slide-in) and
 * START_BATTLE to END_BATTLE, and closing the result popup returns to the stage view. Tests
 * prepare teams, boss stats and unlocks before the step that reads them, often with extreme stats
 * so that one chosen cause ends the fight. The last two tests check the damage shares and clock
 * texts without a scene.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "ElementFixture.h"
#include "game/battle/EnemyParameter.h"
#include "game/battle/HeroBaseStat.h"
#include "game/battle/PlayerParameter.h"
#include "game/bullets/pipeline/SalvixTimer.h"
#include "game/data/ElementActions.h"
#include "game/modes/element/ElementItemSelectZone.h"
#include "game/modes/element/PopupElementLose.h"
#include "game/modes/element/PopupElementWin.h"
#include "game/modes/training/TrainingHeroItemDamage.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILabel.h"
#include "support/MainThreadAllocations.h"

namespace {

// A null object counts as hidden, so a check that something is shown also proves that it exists.
bool Shown(const engine::GameObject* go) {
    return go && go->activeSelf();
}
// The same test for a widget, answered by the object it sits on.
bool Shown(const engine::Component* c) {
    return c && c->gameObject()->activeSelf();
}

TEST_F(ElementTest, FridayOpensThunderAndFireAndAClosedZoneOnlyWarns) {
    // StageUnlock counts beaten stages while the label names the next one to fight, so 4 reads as
    // "Stage 5" and WOOD's untouched 0 as "Stage 1".
    team->StageUnlock[ZONE::FIRE] = 4;
    OpenScene();
    EXPECT_EQ(Context::modePlay, MODE_PLAY::ELEMENT_MODE);
    EXPECT_EQ(screen->lsZoneUnlock, (std::vector<ZONE>{ZONE::THUNDER, ZONE::FIRE}));
    for (ZONE z : ElementTeamData::Zones()) {
        SCOPED_TRACE(EnumName(z));
        const bool open = z == ZONE::THUNDER || z == ZONE::FIRE;
        ElementItemSelectZone* item = screen->listBtnSelectZone[z].get();
        EXPECT_EQ(Shown(item->objClose.get()), !open);
        EXPECT_EQ(Shown(item->objActive.get()), open);
        EXPECT_FLOAT_EQ(item->colorTxtBestStage.a, open ? 1.0f : 0.3f);
    }
    EXPECT_EQ(screen->listBtnSelectZone[ZONE::FIRE]->txtBestStage->text(), "Stage 5");
    EXPECT_EQ(screen->listBtnSelectZone[ZONE::WOOD]->txtBestStage->text(), "Stage 1");
    TapZone(ZONE::WOOD);
    EXPECT_NE(Top<PopupWarning>(UI_PANEL::PopupWarning), nullptr);
    EXPECT_TRUE(Shown(screen->UISelectZone.get()));
    EXPECT_FALSE(Shown(screen->UISelectStage.get()));
    TapZone(ZONE::FIRE);
    // The fixture starts with THUNDER selected, so FIRE here can come only from the tap.
    EXPECT_EQ(Context::selectedElementZone, ZONE::FIRE);
    EXPECT_TRUE(Shown(screen->UISelectStage.get()));
    EXPECT_EQ(screen->zoneTitle->text(), Localization::Get(std::string_view("Help_DailyBoss_FIRE")));
}

TEST_F(ElementTest, RowsShowBeatenCurrentAndLockedStagesByTheZonesUnlock) {
    struct Case {
        int unlock;
        int row;
        bool complete, challenge, lock;
    };
    // The unlock count splits the rows: indexes below it are beaten and can be swept or fought
    // again, the index equal to it is the current stage, and higher ones are locked. With an
    // unlock of 3, rows 0 to 2 are beaten, row 3 is open and row 4 is locked.
    const Case cases[] = {
        {0, 0, false, true, false}, {0, 1, false, false, true}, {0, 5, false, false, true},
        {3, 0, true, true, false},  {3, 2, true, true, false},  {3, 3, false, true, false},
        {3, 4, false, false, true},
    };
    OpenScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unlock " << c.unlock << ", row " << c.row);
        team->StageUnlock[ZONE::FIRE] = c.unlock;
        // The doubling flag is set for index 2 alone, so the mark has to follow the row's own
        // entry.
        team->X2Reward[ZONE::FIRE][static_cast<std::size_t>(c.row)] = c.row == 2;
        if (!Shown(screen->UISelectStage.get())) TapZone(ZONE::FIRE);
        // The unlock and the flag were written straight into the data, so the rows are rebuilt
        // before they are read.
        screen->ReloadStages();
        ElementItemSelectStage* row = Row(c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Shown(row->btnComplete.get()), c.complete);
        EXPECT_EQ(Shown(row->btnChallenge.get()), c.challenge);
        EXPECT_EQ(Shown(row->objLock.get()), c.lock);
        EXPECT_EQ(Shown(row->objDouble.get()), c.row == 2);
        EXPECT_EQ(row->txtStage->text(), "Stage " + std::to_string(c.row + 1));
        if (c.lock) {
            // The label's number is the row's own index: index 4 is "Stage 5", and the stage
            // before it is number 4.
            EXPECT_EQ(row->txtStageLock->text(), "Beat stage " + std::to_string(c.row) + " first");
        }
        // The base quantities: doubling shows as the marks.
        EXPECT_EQ(row->rewardGold->Data.Quantity, Stages().GetStage(c.row)->RewardGold);
        EXPECT_EQ(row->rewardElement->Data.CodeName(), "FIRE_POINT");
    }
}

TEST_F(ElementTest, TheListRestsOnTheCurrentRowAndOnTheLastWithEveryStageBeaten) {
    const int rows = static_cast<int>(Stages().listData.size());
    OpenScene();
    for (int unlock : {0, 12, rows}) {
        SCOPED_TRACE(unlock);
        team->StageUnlock[ZONE::FIRE] = unlock;
        if (!Shown(screen->UISelectStage.get())) TapZone(ZONE::FIRE);
        screen->ReloadStages();
        app.Step();
        // With every stage beaten the unlock equals the row count, one past the last index, so the
        // target is held at the last row.
        const int want = std::min(unlock, rows - 1);
        // The target only has to lie within the visible range; it need not be the top row.
        EXPECT_LE(screen->lsStageScroller->firstIndex(), want);
        EXPECT_GE(screen->lsStageScroller->lastIndex(), want);
        EXPECT_NE(screen->lsStageScroller->RowFor(want), nullptr);
    }
}

TEST_F(ElementTest, TheTriesShowTheirCountdownAndTheReminderCountsTheMissingHours) {
    team->countFight = 0;
    // Tries come back one an hour: 150 minutes give two and leave 30 minutes towards the third,
    // hence "2/3" and a countdown of half an hour.
    team->timeLastFight = kFriday.AddMinutes(-150);
    OpenScene();
    TapZone(ZONE::FIRE);
    EXPECT_EQ(team->countFight, 2);
    EXPECT_EQ(screen->txtTriesCount->text(), "2/3");
    EXPECT_EQ(screen->txtTriesTime->text(), "(00:30:00)");
    // The clock moves without a frame being stepped, so the per-second event is raised by hand to
    // refresh the label: 30:00 less 61 seconds is 28:59.
    app.clock().Advance(61.0);
    hub->UpdateTimePerSecond.Raise();
    EXPECT_EQ(screen->txtTriesTime->text(), "(00:28:59)");
    EXPECT_TRUE(screen->btnBuyTries->interactable());
    // Bought back to full: no countdown, the reminder cancelled.
    Own({});
    // Gems to pay for the missing try; the purchase then lifts the count from 2 to 3.
    profile->Resources->UpdateResource(RESOURCE::GEM, 1000, false);
    screen->OnBuyTries();
    EXPECT_EQ(team->countFight, 3);
    EXPECT_EQ(screen->txtTriesCount->text(), "3/3");
    EXPECT_EQ(screen->txtTriesTime->text(), "");
    EXPECT_FALSE(screen->isTimeDown);
    EXPECT_FALSE(screen->btnBuyTries->interactable());
    EXPECT_EQ(reminder, -1);
    // A sweep from full: the stamp is now, the reminder an hour ahead.
    team->StageUnlock[ZONE::FIRE] = 1;
    screen->OnClickCompleteNow(0);
    EXPECT_EQ(team->countFight, 2);
    // One try is missing, and one hour is 3600 seconds.
    EXPECT_EQ(reminder, 3600);
    EXPECT_NE(Top<UIPanel>(UI_PANEL::PopupShowReward), nullptr);
}

// Adds owned heroes to the element setup, so that the teams saved by the fight tests have heroes
// to field.
class ElementFightTest : public ElementTest {
  protected:
    void SetUp() override {
        ElementTest::SetUp();
        Own({HERO::LISA, HERO::AKASHA, HERO::DOOMFIST, HERO::IRIS});
    }
    // The running fight's boss.
    AbsEnemyController* TheBoss() const { return spawner->Boss(); }
};

TEST_F(ElementFightTest, AStrongTeamBeatsTheFireBossAndTheWinIsPaidAndOpensTheNextStage) {
    Team(ZONE::FIRE, {HERO::LISA, HERO::AKASHA, HERO::DOOMFIST});
    // A weak attack and modest health let this team win well before the clock runs out.
    Boss(0, 10.0f, 20000.0f);
    team->X2Reward[ZONE::FIRE][0] = true;
    OpenScene();
    // Balances are taken before the fight, so the later checks measure the payout alone.
    const std::int64_t gold = profile->GetResouces(RESOURCE::GOLD);
    const std::int64_t points = profile->GetResouces(RESOURCE::FIRE_POINT);
    Challenge(ZONE::FIRE, 0);
    EXPECT_EQ(team->countFight, 2);
    ASSERT_EQ(Player()->lsPlayer.size(), 3u);
    // The heroes start 6 to the left of their places and slide in.
    EXPECT_NEAR(Player()->lsPlayer[0]->transform()->position().x, Place(0).x - 6.0f, 1e-4);
    ASSERT_NE(TheBoss(), nullptr);
    EXPECT_EQ(TheBoss()->enemyParameter->Element(), ELEMENT::FIRE);  // the zone's, not the campaign's
    EXPECT_EQ(screen->txtTime->text(), "00:30.00");
    // RunWhile also returns when its time limit passes, so the state is asserted afterwards
    // instead of being taken for granted.
    RunWhile(STATE_ELEMENT::BEGIN_BATTLE);
    ASSERT_EQ(Context::stateElement, STATE_ELEMENT::START_BATTLE);
    EXPECT_NEAR(Player()->lsPlayer[0]->transform()->position().x, Place(0).x, 1e-3);
    // The 40-second limit lies beyond the 30-second fight clock, so a fight still running after it
    // has missed its own end.
    RunWhile(STATE_ELEMENT::START_BATTLE, 40.0);
    ASSERT_EQ(Context::stateElement, STATE_ELEMENT::END_BATTLE);
    // Paid (doubled) and opened at the win, before the popup closes.
    EXPECT_EQ(team->StageUnlock[ZONE::FIRE], 1);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + 2 * Stages().GetStage(0)->RewardGold);
    EXPECT_EQ(profile->GetResouces(RESOURCE::FIRE_POINT), points + 2 * Stages().GetStage(0)->RewardElement);
    auto* win = Top<PopupElementWin>(UI_PANEL::PopupElementWin);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Top<PopupElementLose>(UI_PANEL::PopupElementLose), nullptr);
    EXPECT_EQ(Player()->lsPlayer.size(), 3u);  // the heroes stay after a win
    // One row per hero; the shares over 1 + the total, highest first.
    double total = 0.0;
    for (const auto& [hero, d] : Context::listDmgElementPlayer) total += d;
    // Beating the boss takes at least its 20000 health in damage; the 1 allows for rounding in the
    // sum.
    EXPECT_GE(total, 20000.0 - 1.0);
    EXPECT_EQ(win->txtTotalDamage->text(), Utils::ToFormatString(total));
    int shown = 0;
    // Each visible row adds 1 and each hidden one 0.
    for (const auto& row : win->listHeroDamage) shown += Shown(row.get());
    EXPECT_EQ(shown, 3);
    // Killed now, the payout is already stored.
    UserProfile& again = Relaunch();
    EXPECT_EQ(again.ElementMode->StageUnlock[ZONE::FIRE], 1);
    EXPECT_EQ(again.ElementMode->countFight, 2);
    // The fixture's pointer follows the relaunched profile for whatever runs after the test body.
    profile = &again;
}

TEST_F(ElementFightTest, ClosingTheWinShowsTheRewardAndTheStageViewAgain) {
    Team(ZONE::FIRE, {HERO::LISA, HERO::AKASHA, HERO::DOOMFIST});
    Boss(0, 10.0f, 20000.0f);
    team->StageUnlock[ZONE::FIRE] = 1;  // stage 1 already beaten: a re-win opens nothing
    OpenScene();
    const std::int64_t gold = profile->GetResouces(RESOURCE::GOLD);
    Challenge(ZONE::FIRE, 0);
    RunWhile(STATE_ELEMENT::BEGIN_BATTLE);
    RunWhile(STATE_ELEMENT::START_BATTLE, 40.0);
    auto* win = Top<PopupElementWin>(UI_PANEL::PopupElementWin);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(team->StageUnlock[ZONE::FIRE], 1);
    // The doubling flag is unset here, so the base gold is paid once even on a repeat win.
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + Stages().GetStage(0)->RewardGold);
    // The reward popup waits until the win popup is closed, although the gold is already in the
    // profile.
    EXPECT_EQ(Top<UIPanel>(UI_PANEL::PopupShowReward), nullptr);
    Tap(win->btnClose.get());
    EXPECT_EQ(Context::stateElement, STATE_ELEMENT::CHOOSE_STAGE);
    EXPECT_NE(Top<UIPanel>(UI_PANEL::PopupShowReward), nullptr);
    EXPECT_TRUE(Shown(screen->UISelectStage.get()));
    EXPECT_FALSE(Shown(screen->UIHealth.get()));
    // Paid once: closing paid nothing more.
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + Stages().GetStage(0)->RewardGold);
}

TEST_F(ElementFightTest, TheClockLosesTheFightThirtyGameSecondsAfterTheStart) {
    Team(ZONE::FIRE, {HERO::LISA});
    // Huge health and defence keep the boss alive and an attack of 1 spares the hero, which leaves
    // the clock as the one way to end the fight.
    Boss(0, 1.0f, 1.0e12f, 1.0e9f);
    OpenScene();
    Challenge(ZONE::FIRE, 0);
    RunWhile(STATE_ELEMENT::BEGIN_BATTLE);
    ASSERT_EQ(Context::stateElement, STATE_ELEMENT::START_BATTLE);
    const double took = RunWhile(STATE_ELEMENT::START_BATTLE, 40.0);
    // The measurement begins at START_BATTLE, so the slide-in does not use up fight time.
    EXPECT_NEAR(took, 30.0, 0.1);
    EXPECT_EQ(screen->txtTime->text(), "00:00.00");
    EXPECT_NE(Top<PopupElementLose>(UI_PANEL::PopupElementLose), nullptr);
    EXPECT_TRUE(Player()->lsPlayer.empty());  // a loss clears the field
    EXPECT_EQ(TheBoss(), nullptr);
    // Bullets go with the heroes and the boss, so none is left flying over the stage view.
    EXPECT_EQ(SalvixBulletManager::Instance()->Count(), 0u);
    EXPECT_EQ(team->StageUnlock[ZONE::FIRE], 0);
    // The lose popup closes itself ten seconds on.
    app.StepSeconds(10.5);
    EXPECT_EQ(Top<PopupElementLose>(UI_PANEL::PopupElementLose), nullptr);
    EXPECT_TRUE(Shown(screen->UISelectStage.get()));
}

TEST_F(ElementFightTest, QuittingPausesTheFightAndConfirmedLosesIt) {
    Team(ZONE::FIRE, {HERO::LISA});
    Boss(0, 1.0f, 1.0e12f, 1.0e9f);
    OpenScene();
    Challenge(ZONE::FIRE, 0);
    RunWhile(STATE_ELEMENT::BEGIN_BATTLE);
    // Five seconds of fighting leave about 25 on the clock, which the elapsed time in the lose
    // popup is checked against below.
    app.StepSeconds(5.0);
    Tap(screen->btnBackBattle.get());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    auto* confirm = Top<PopupConfirm>(UI_PANEL::PopupConfirm);
    ASSERT_NE(confirm, nullptr);
    // Read after the pause began; the three seconds stepped next must leave it unchanged because
    // the time scale is 0.
    const float left = screen->time;
    app.StepSeconds(3.0);
    EXPECT_FLOAT_EQ(screen->time, left);  // paused while asked
    Tap(confirm->btnOK.get());
    // Confirming has to restore the time scale, or the game would stay frozen behind the lose
    // popup.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Context::stateElement, STATE_ELEMENT::END_BATTLE);
    auto* lose = Top<PopupElementLose>(UI_PANEL::PopupElementLose);
    ASSERT_NE(lose, nullptr);
    EXPECT_NEAR(30.0f - left, 5.0f, 0.1f);
    // The popup shows the time fought, not the time left: with 25 seconds remaining it reads about
    // five.
    EXPECT_EQ(lose->txtTotalTime->text(), ScreenElement::ClockText(30.0f - left));
    EXPECT_EQ(team->countFight, 2);  // the try stays spent
}

TEST_F(ElementFightTest, TheLastHeroDyingLosesOnceAndTheBossDyingLaterRaisesNothing) {
    Team(ZONE::FIRE, {HERO::LISA});
    // The attack kills the hero while the boss cannot be brought down, so the loss comes from the
    // empty team.
    Boss(0, 1.0e9f, 1.0e12f, 1.0e9f);
    OpenScene();
    int ends = 0;
    hub->OnElementEndBattle.AddListener(this, 77, [&](bool) { ++ends; });
    Challenge(ZONE::FIRE, 0);
    RunWhile(STATE_ELEMENT::BEGIN_BATTLE);
    RunWhile(STATE_ELEMENT::START_BATTLE, 40.0);
    EXPECT_EQ(ends, 1);
    // A remaining time strictly between 0 and 30 shows that the clock did not end this fight.
    EXPECT_LT(screen->time, 30.0f);
    EXPECT_GT(screen->time, 0.0f);
    EXPECT_NE(Top<PopupElementLose>(UI_PANEL::PopupElementLose), nullptr);
    // A late end (the boss's death) changes nothing.
    hub->OnElementEndBattle.Raise(true);
    EXPECT_EQ(Top<PopupElementWin>(UI_PANEL::PopupElementWin), nullptr);
    EXPECT_EQ(team->StageUnlock[ZONE::FIRE], 0);
    // The listener holds a reference to the local counter, so it is removed before that counter
    // goes out of scope.
    hub->OnElementEndBattle.RemoveListener(this, 77);
}

TEST_F(ElementFightTest, ShownAndFoughtCombatPointsAgree) {
    Team(ZONE::FIRE, {HERO::LISA, HERO::AKASHA, HERO::IRIS});
    OpenScene();
    TapZone(ZONE::FIRE);
    // Read before the challenge, while the stage view still shows the saved team.
    const std::string shown = screen->formationGroup->cPText->text();
    Tap(Row(0)->btnChallenge.get());
    double fought = 0.0;
    for (AbsPlayerController* u : Player()->lsPlayer) fought += u->playerParameter->statAll->GetCombatPoint();
    // Guards against two zero totals agreeing.
    EXPECT_GT(fought, 0.0);
    // The label holds rounded text, so both are compared in formatted form; the next check
    // compares the raw numbers with a tolerance of one millionth of the total.
    EXPECT_EQ(Utils::ToFormatString(fought), shown);
    EXPECT_NEAR(fought, team->GetTotalCP(ZONE::FIRE), 1e-6 * fought);
}

TEST_F(ElementFightTest, ADraggedHeroStopsAtTheBandAndKeepsItsPlace) {
    Team(ZONE::FIRE, {HERO::LISA, HERO::AKASHA});
    Boss(0, 1.0f, 1.0e12f, 1.0e9f);
    OpenScene();
    Challenge(ZONE::FIRE, 0);
    AbsPlayerController* lisa = Player()->lsPlayer[0];
    // Before the boss is home a press selects nothing.
    Player()->MouseDown(lisa->transform()->position());
    app.Step();
    EXPECT_EQ(Player()->cacheSelectHero, nullptr);
    RunWhile(STATE_ELEMENT::BEGIN_BATTLE);
    struct Case {
        engine::Vector3 to, want;
    };
    // The first two targets lie outside the band and show its corners, x from -5 to 2 and y from
    // -2 to 2. The third lies inside and is kept as it is; being last, it also sets the position
    // read back after the relaunch.
    for (Case c :
         {Case{{9, 9, 0}, {2, 2, 0}}, Case{{-9, -9, 0}, {-5, -2, 0}}, Case{{-3, 1, 0}, {-3, 1, 0}}}) {
        // Read anew on each pass, because the previous drag moved the hero and the press must land
        // on it.
        const engine::Vector3 at = lisa->transform()->position();
        Player()->MouseDown(at);
        ASSERT_EQ(Player()->cacheSelectHero, lisa);
        Player()->MouseMove(c.to);
        Player()->MouseUp();
        EXPECT_NEAR(lisa->transform()->position().x, c.want.x, 1e-4);
        EXPECT_NEAR(lisa->transform()->position().y, c.want.y, 1e-4);
        // The drag writes the saved formation as well as the hero on the field.
        EXPECT_NEAR(team->ElementFormation[ZONE::FIRE][0].Position.x, c.want.x, 1e-4);
    }
    EXPECT_NEAR(Relaunch().ElementMode->ElementFormation[ZONE::FIRE][0].Position.y, 1.0f, 1e-4);
}

TEST_F(ElementFightTest, AChallengeWithoutTriesOrTeamSpendsNothing) {
    OpenScene();
    // The fixture saves no team for this zone, so the challenge is refused before a try is spent.
    TapZone(ZONE::THUNDER);  // no THUNDER team
    Tap(Row(0)->btnChallenge.get());
    EXPECT_EQ(Context::stateElement, STATE_ELEMENT::CHOOSE_STAGE);
    EXPECT_EQ(team->countFight, 3);
    EXPECT_NE(Top<PopupWarning>(UI_PANEL::PopupWarning), nullptr);
    // The stage view's editor works on the zone's own saved list.
    screen->OnClickBackSelectStage();
    TapZone(ZONE::FIRE);
    // The editor holds the address of the zone's own list, not a copy, so adding a hero changes
    // the saved team directly and leaves THUNDER's alone.
    ASSERT_EQ(screen->formationGroup->Data, &team->ElementFormation[ZONE::FIRE]);
    ASSERT_TRUE(screen->formationGroup->AddHeroToFormation(HERO::LISA));
    EXPECT_TRUE(team->ElementFormation[ZONE::THUNDER].empty());
    // Now there is a team but no try, so the refusal has the other cause.
    team->countFight = 0;
    Tap(Row(0)->btnChallenge.get());
    EXPECT_EQ(Context::stateElement, STATE_ELEMENT::CHOOSE_STAGE);
    EXPECT_EQ(Relaunch().ElementMode->ElementFormation[ZONE::FIRE].size(), 1u);
}

// The fight's bullet step (movement, bounds, the boss's bullets against
// the team, the team's against the boss) allocates nothing once warm.
TEST_F(ElementFightTest, AWarmFightStepAllocatesNothing) {
    using testing_support::MainThreadAllocations;
    if (!MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    Team(ZONE::FIRE, {HERO::LISA, HERO::AKASHA, HERO::DOOMFIST});
    Boss(0, 1.0f, 1.0e12f, 1.0e9f);
    OpenScene();
    Challenge(ZONE::FIRE, 0);
    RunWhile(STATE_ELEMENT::BEGIN_BATTLE);
    app.StepSeconds(8.0);  // warm: every shot has fired
    ASSERT_EQ(Context::stateElement, STATE_ELEMENT::START_BATTLE);
    // Without bullets in flight the passes would have nothing to do, and a count of zero would
    // prove little.
    ASSERT_GT(SalvixBulletManager::Instance()->Count(), 0u);
    SalvixTimer* timer = SalvixTimer::Instance();
    const long made = MainThreadAllocations::During([&] {
        // Fifty ticks of 0.02 make one second of bullet work; the timer is driven directly, so
        // frame and UI work stay out of the count.
        for (int k = 0; k < 50; ++k) timer->Tick(0.02f);
    });
    EXPECT_EQ(made, 0);
}

TEST_F(ElementTest, AResultListsEveryHeroOfTheTeamBeyondSixAndHidesTheRest) {
    OpenScene();
    const HERO seven[] = {HERO::LISA, HERO::GON,  HERO::AKASHA,  HERO::JOY,
                          HERO::MAKI, HERO::IRIS, HERO::DOOMFIST};
    // Seven goes first to go beyond six rows; two follows, so rows left over from the larger
    // result would be noticed.
    for (std::size_t n : {std::size_t{7}, std::size_t{2}}) {
        SCOPED_TRACE(n);
        Context::listDmgElementPlayer.clear();
        // The first hero gets 0 damage and must still have a row.
        for (std::size_t i = 0; i < n; ++i)
            Context::listDmgElementPlayer[seven[i]] = 100.0 * static_cast<double>(i);
        PopupElementLose* lose = PopupElementLose::Show(12.5f);
        ASSERT_NE(lose, nullptr);
        std::size_t shown = 0;
        for (const auto& row : lose->listHeroDamage) shown += Shown(row.get());
        EXPECT_EQ(shown, n);
        EXPECT_EQ(lose->txtTotalTime->text(), "00:12.50");
        Tap(lose->btnClose.get());
        EXPECT_EQ(Top<PopupElementLose>(UI_PANEL::PopupElementLose), nullptr);
    }
}

TEST_F(ElementTest, LeavingTheSceneBringsBackThePassesTheTimeScaleAndTheMode) {
    // Taken before the scene replaces the passes, as the list that leaving must put back.
    const BulletUpdateList before = SalvixBulletManager::Instance()->bulletUpdates();
    OpenScene();
    EXPECT_NE(SalvixBulletManager::Instance()->bulletUpdates(), before);
    EXPECT_EQ(SalvixBulletManager::Instance()->bulletUpdates().size(), 4u);
    engine::Time::SetTimeScale(0.0f);  // left with the quit question open
    // One frame runs after the destroy call before the restored state is read.
    engine::Object::Destroy(spawner->gameObject());
    app.Step();
    EXPECT_EQ(SalvixBulletManager::Instance()->bulletUpdates(), before);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Context::modePlay, MODE_PLAY::NORMAL_MODE);
}

TEST(ElementResultShares, AreOverOneMoreThanTheTotalHighestFirst) {
    double total = 0.0;
    // The divisor is 1 + 400 = 401, so 300 gives 74.8 and 100 gives 24.9. It is also what comes
    // back in total, which is why 1 is subtracted below.
    auto shares = PopupElementResult::Shares({{HERO::LISA, 100.0}, {HERO::AKASHA, 300.0}}, total);
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].hero, HERO::AKASHA);
    EXPECT_EQ(fmt::format("{:.1f}", shares[0].percent), "74.8");
    EXPECT_EQ(fmt::format("{:.1f}", shares[1].percent), "24.9");
    EXPECT_DOUBLE_EQ(total - 1.0, 400.0);
    // With no damage at all the divisor is still 1, so the shares are 0 rather than a division by
    // zero.
    shares = PopupElementResult::Shares({{HERO::LISA, 0.0}, {HERO::AKASHA, 0.0}}, total);
    EXPECT_EQ(shares[0].percent, 0.0f);
    EXPECT_EQ(shares[0].hero, HERO::LISA);  // equal damages keep their order
}

TEST(ElementClock, ShowsMinutesSecondsAndHundredths) {
    EXPECT_EQ(ScreenElement::ClockText(30.0f), "00:30.00");
    // Hundredths are rounded, not cut off: 4.256 becomes 04.26.
    EXPECT_EQ(ScreenElement::ClockText(4.256f), "00:04.26");
    EXPECT_EQ(ScreenElement::ClockText(0.0f), "00:00.00");
    // The countdown uses hours, minutes and seconds in brackets, unlike the fight clock with its
    // hundredths.
    EXPECT_EQ(ScreenElement::CountdownText(engine::TimeSpan::FromMinutes(30)), "(00:30:00)");
}

}  // namespace
