/*
 * Drives the commander, academy, recruitment, hire and inventory screens through their buttons.
 * Tests hold references into the live profile: they set fields there, press, and read back both
 * the data and what is shown. Data written behind an open screen needs a redraw call or an
 * EventGlobalManager event before the widgets follow. StepSeconds lets panels open, ads finish and
 * timers run; two presses with no step between them stand for a fast double tap, which must pay or
 * grant once. SetUp seeds the random numbers and resets the ads, so runs repeat.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/platform/Ads.h"
#include "engine/platform/Random.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/config/AcademyConfig.h"
#include "game/config/AcademyResearchConfig.h"
#include "game/config/CommanderSystem.h"
#include "game/config/HireConfig.h"
#include "game/config/ItemSystemConfig.h"
#include "game/config/RecruitmentSystem.h"
#include "game/core/Context.h"
#include "game/core/StringExtensions.h"
#include "game/data/AcademyData.h"
#include "game/data/CommanderData.h"
#include "game/data/HireHeroData.h"
#include "game/data/RecruitmentActions.h"
#include "game/data/RecruitmentData.h"
#include "game/features/SelectRewardItem.h"
#include "game/heroes/AcademyResearchItem.h"
#include "game/heroes/CommanderChanceItem.h"
#include "game/heroes/HireItem.h"
#include "game/heroes/InventoryItem.h"
#include "game/heroes/PopupCommanderChance.h"
#include "game/heroes/PopupItemDetail.h"
#include "game/heroes/PopupOpenBoxEffect.h"
#include "game/heroes/PopupSelectReward.h"
#include "game/heroes/PopupTooltip.h"
#include "game/heroes/RecruitmentHeroItem.h"
#include "game/heroes/ScreenAcademy.h"
#include "game/heroes/ScreenCommander.h"
#include "game/heroes/ScreenHire.h"
#include "game/heroes/ScreenInventory.h"
#include "game/heroes/ScreenRecruitment.h"
#include "game/launch/GamePanels.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/Shortcut.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UIScrollview.h"
#include "game/ui/UIShortcutButton.h"
#include "tests/game/heroes/HeroScreenFixture.h"

namespace {

class MetaScreensTest : public HeroScreenTest {
  protected:
    void SetUp() override {
        HeroScreenTest::SetUp();
        GamePanels::Register();
        engine::Random::Seed(11);
        engine::Ads::Reset();
        // An ad lasts one second here, so the 1.2 second waits below see it end.
        engine::Ads::SetShowSeconds(1.0);
    }
    void TearDown() override {
        engine::Ads::Reset();
        // The callback is static and may refer to a screen of this test, so it is cleared before
        // the base tears down.
        Context::callbackVideoFinished = nullptr;
        HeroScreenTest::TearDown();
    }
    // Null for a missing panel and for a closed one alike, so a non-null result also proves the
    // panel is open.
    template <typename T>
    T* Open(UI_PANEL id) {
        UIPanel* p = gui->GetPanel(id);
        return p && p->IsOpen() ? p->GetComponent<T>() : nullptr;
    }
    // The warning's text, or "" when none shows.
    std::string Warning() {
        auto* w = Open<PopupWarning>(UI_PANEL::PopupWarning);
        return w && w->MessageText ? w->MessageText->text() : "";
    }
    // A missing label reads as empty, so finding text that is not "" also proves the label exists.
    static std::string Text(const engine::Ref<engine::ui::Text>& t) { return t ? t->text() : ""; }
    // Looks at the whole parent chain: a widget under a switched-off group counts as hidden, as
    // does null.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const engine::GameObject* g) { return g && g->activeInHierarchy(); }
};

// ---- commander -------------------------------------------------------------------

TEST_F(MetaScreensTest, TheCommanderScreenLevelsUpBreaksAndGuardsItsExtraView) {
    Set(RESOURCE::STAR_POINT, 1000);
    Set(RESOURCE::SUPER_STAR_POINT, 0);
    ScreenCommander* screen = ScreenCommander::Show();
    ASSERT_NE(screen, nullptr);
    app.StepSeconds(0.6);
    // A reference to the live record, so the level written to it below is the one the screen and
    // its buttons use.
    Commander& boss = *profile->Commander->GetCurrentCommander();
    EXPECT_EQ(screen->minLevelUnlockExtra, 9);  // the first gated level is 10
    EXPECT_TRUE(Shown(screen->btnLevelUp.get()));
    EXPECT_FALSE(Shown(screen->btnBreak.get()));

    // Below the gate the extra view stays shut, with its warning.
    screen->btnExtra->Press();
    app.Step();
    EXPECT_EQ(Warning(), Localization::Get("ExtraStatLocked"));
    EXPECT_TRUE(Shown(screen->btnLevelUp.get()));
    EXPECT_FALSE(Shown(screen->btnRedistribute.get()));

    screen->btnLevelUp->Press();
    EXPECT_EQ(Held(RESOURCE::STAR_POINT), 1000 - config->CommanderSystemCfg->LevelUpCost);
    EXPECT_NE(Text(screen->factorLb), "");
    app.StepSeconds(0.6);
    EXPECT_EQ(Text(screen->factorLb), "");  // the factor text goes after half a second

    // At a gated level the break shows with its price; level-up does nothing there.
    boss.Level = 10;
    boss.CurrentExp = 0;
    // The record was changed behind the screen; ShowBasic makes it choose between the two buttons
    // again.
    screen->ShowBasic();
    EXPECT_TRUE(Shown(screen->btnBreak.get()));
    EXPECT_FALSE(Shown(screen->btnLevelUp.get()));
    EXPECT_EQ(screen->costItem->Data,
              Reward("SUPER_STAR_POINT", config->CommanderSystemCfg->GetBreakCostByLevel(10)));
    screen->btnBreak->Press();
    app.Step();
    EXPECT_EQ(Warning(), Localization::Get(KEY_LOCALIZATION::INSUFFICIENT_RESOURCES_WARNING));
    EXPECT_EQ(boss.Level, 10);
    Set(RESOURCE::SUPER_STAR_POINT, 100);
    Set(RESOURCE::GEM, 1000);
    screen->btnBreak->Press();
    EXPECT_EQ(boss.Level, 11);
    // After one break the bonuses sum to 10. The sum is checked because the test does not fix how
    // they are spread over the entries.
    EXPECT_EQ(std::accumulate(boss.BonusPercents.begin(), boss.BonusPercents.end(), 0), 10);
    // Level 11 is past minLevelUnlockExtra, 9, so the press that was refused at first now opens
    // the view.
    screen->btnExtra->Press();
    EXPECT_TRUE(Shown(screen->btnRedistribute.get()));

    // Confirming with no commander picked only returns to the stats.
    screen->btnCommanders->Press();
    EXPECT_TRUE(Shown(screen->commandersGroup.get()));
    screen->btnChange->Press();
    EXPECT_TRUE(Shown(screen->statGroup.get()));
    EXPECT_EQ(profile->Commander->CurrentCommander, COMMANDER::Zero);

    screen->btnChance->Press();
    app.StepSeconds(0.6);
    auto* chance = Open<PopupCommanderChance>(UI_PANEL::PopupCommanderChance);
    ASSERT_NE(chance, nullptr);
    int rows = 0;
    for (auto& row : chance->rows) rows += Shown(row.get());
    EXPECT_EQ(rows, static_cast<int>(config->CommanderSystemCfg->ExpFactor.size()));
    EXPECT_EQ(Text(chance->rows[0]->factorLb), "x1");
}

// ---- academy ---------------------------------------------------------------------

TEST_F(MetaScreensTest, AcademyCellsShowCostRequirementOrMaxAndRedrawAfterAnUpgrade) {
    AcademyData& academy = *profile->Academy;
    // Levels are set before the screen opens, so its first draw shows them; ADD_MAX_BALL starts at
    // 0 to leave an upgrade to buy.
    academy.GetResearch(ACADEMY_RESEARCH::ADD_MAX_BALL)->Level = 0;
    AcademyResearch& maxed = *academy.GetResearch(ACADEMY_RESEARCH::ADD_MAX_RUSH_TIME);
    maxed.Level = maxed.GetConfig()->GetMaxLevel();
    ScreenAcademy* screen = ScreenAcademy::Show();
    ASSERT_NE(screen, nullptr);
    app.StepSeconds(0.6);
    // Finds the visible cell drawn for a research, or null. Hidden cells are passed over, since
    // they may still carry old data.
    auto cellOf = [&](ACADEMY_RESEARCH code) -> AcademyResearchItem* {
        for (auto& c : screen->cells)
            if (c && Shown(c.get()) && c->Data && c->Data->CodeName == code) return c.get();
        return nullptr;
    };
    int shown = 0;
    for (auto& c : screen->cells) shown += Shown(c.get());
    EXPECT_EQ(shown, 12);
    AcademyResearchItem* max = cellOf(ACADEMY_RESEARCH::ADD_MAX_RUSH_TIME);
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(Text(max->LevelLb), Localization::Get(std::string_view("MAX")));
    EXPECT_FALSE(Shown(max->UpgradeButton.get()));

    // A research whose next level needs academy level 2 waits for it; an
    // upgrade elsewhere that reaches it unlocks the button at once.
    AcademyResearch& waiting = *academy.GetResearch(ACADEMY_RESEARCH::ADD_MAX_NOVICE_IN_BATTLE);
    waiting.Level = 1;
    AcademyResearchItem* wait = cellOf(waiting.CodeName);
    // The level changed after the cell was drawn, so it is redrawn by hand here. After the upgrade
    // below the test calls no Refresh, so the screen has to do it.
    wait->Refresh();
    EXPECT_FALSE(Shown(wait->UpgradeButton.get()));
    EXPECT_TRUE(Shown(wait->RequireLb.get()));
    AcademyResearchItem* ball = cellOf(ACADEMY_RESEARCH::ADD_MAX_BALL);
    Set(RESOURCE::ACADEMY_COIN, 100000);
    academy.Exp = config->AcademyCfg->GetExpNeed(1) - 1;  // one coin short of level 2
    ball->UpgradeButton->Press();
    EXPECT_EQ(academy.Level, 2);
    EXPECT_TRUE(Shown(wait->UpgradeButton.get()));
    EXPECT_FALSE(Shown(wait->RequireLb.get()));
    EXPECT_EQ(Text(ball->LevelLb),
              std::to_string(academy.GetResearch(ACADEMY_RESEARCH::ADD_MAX_BALL)->Level));

    // The button is unlocked by now, so what stops this press is the empty purse and not the
    // academy level.
    Set(RESOURCE::ACADEMY_COIN, 0);
    const int level = waiting.Level;
    wait->UpgradeButton->Press();
    app.Step();
    EXPECT_EQ(waiting.Level, level);
    EXPECT_EQ(Warning(), Localization::Get(KEY_LOCALIZATION::INSUFFICIENT_RESOURCES_WARNING));
}

// ---- recruitment -----------------------------------------------------------------

TEST_F(MetaScreensTest, AdRefreshesCountOnlyFinishedAdsUpToTheDailyCap) {
    RecruitmentData& data = *profile->RecruitmentData;
    data.CurrentRefreshCount = 0;
    data.NextRefresh = app.clock().Now().AddMinutes(30);  // none regenerates meanwhile
    ScreenRecruitment* screen = ScreenRecruitment::Show();
    ASSERT_NE(screen, nullptr);
    app.StepSeconds(0.6);
    EXPECT_FALSE(Shown(screen->freeRefreshObj.get()));
    EXPECT_TRUE(Shown(screen->adsRefreshObj.get()));
    // `rewarded` and `interstitial` say which ad kinds have fill; `watched` is how much AdsWatched
    // should rise, 1 or 0.
    struct Case {
        engine::AdOutcome outcome;
        bool rewarded, interstitial;
        int watched;
    };
    int watched = 0;
    // A failed and a skipped ad count nothing; a finished one counts, also when only an
    // interstitial is available. The running total goes 0, 0, 1, 2.
    for (const Case& c :
         {Case{engine::AdOutcome::Failed, true, true, 0}, Case{engine::AdOutcome::Skipped, true, true, 0},
          Case{engine::AdOutcome::Finished, true, true, 1},
          Case{engine::AdOutcome::Finished, false, true, 1}}) {
        engine::Ads::SetOutcome(c.outcome);
        engine::Ads::SetFill(c.rewarded, c.interstitial);
        const auto offer = data.CurrentHeroes;
        // Seeds by the count so far: 100 for the first three cases and 101 for the last, so the
        // two refreshes that count draw from different seeds.
        engine::Random::Seed(100 + watched);
        screen->btnAdsRefresh->Press();
        app.StepSeconds(1.2);
        watched += c.watched;
        EXPECT_EQ(data.AdsWatched, watched);
        if (c.watched == 0) {
            EXPECT_EQ(data.CurrentHeroes, offer);
        }
    }
    // At the cap: the warning, and no ad.
    data.AdsWatched = config->RecruitmentSystem->MaxAdsPerDay;
    // The number of ads shown so far; it must not grow, which proves the cap is checked before an
    // ad starts.
    const std::size_t shownAds = engine::Ads::Shown().size();
    screen->btnAdsRefresh->Press();
    app.StepSeconds(1.2);
    EXPECT_EQ(engine::Ads::Shown().size(), shownAds);
    EXPECT_EQ(Warning(), Localization::Get("RecruitmentMaxAds"));

    // A new day while the screen is open restores the refreshes and redraws.
    data.ResetNewDay();
    // The data is reset first: the event makes the open screen redraw from it, and the other order
    // would show the old count.
    EventGlobalManager::Instance()->OnResetNewDay.Raise();
    EXPECT_EQ(Text(screen->recruitRemainLb), "3/3");
    EXPECT_TRUE(Shown(screen->freeRefreshObj.get()));
}

TEST_F(MetaScreensTest, RecruitAndBuyNeverGrantTwiceOnFastTaps) {
    // A rate of 100 makes the recruit certain whatever the roll, so the test is about the taps
    // alone.
    for (RecruitmentConfig& row : config->RecruitmentSystem->ListConfigs) row.RecruitRate = 100;
    RecruitmentData& data = *profile->RecruitmentData;
    ScreenRecruitment* screen = ScreenRecruitment::Show();
    app.StepSeconds(0.6);
    RecruitmentHeroItem& first = *screen->listItem[0];
    first.buttonRecruit->Press();
    EXPECT_TRUE(data.RecruitSuccess[0]);
    EXPECT_TRUE(Shown(first.recruitSuccessObj.get()));
    // A clone, because GetHero gives the live record and comparing that with itself would prove
    // nothing.
    const Hero got = profile->Heroes->GetHero(data.CurrentHeroes[0])->Clone();
    first.Recruit();  // a tap on the recruited slot grants nothing more
    EXPECT_EQ(profile->Heroes->GetHero(data.CurrentHeroes[0])->Materials, got.Materials);

    RecruitmentHeroItem& second = *screen->listItem[1];
    const Reward price = RecruitmentActions::Price(*profile, 1);
    const RESOURCE paidIn = StringExtensions::ToEnum<RESOURCE>(price.CodeName());
    // A price has a negative quantity. For -200 this puts 600 in the purse; one purchase leaves
    // 400 and a double charge would leave 200.
    Set(paidIn, -price.Quantity * 3);
    second.buttonBuy->Press();
    app.StepSeconds(0.6);
    auto* confirm = Open<PopupBuyConfirm>(UI_PANEL::PopupBuyConfirm);
    ASSERT_NE(confirm, nullptr);
    confirm->btnOK->Press();
    // The second press comes before any frame, so waiting for the popup to close cannot be what
    // stops it.
    confirm->btnOK->Press();
    app.StepSeconds(0.6);
    EXPECT_EQ(Held(paidIn), -price.Quantity * 2);
    EXPECT_TRUE(data.RecruitSuccess[1]);
}

// ---- hire board ------------------------------------------------------------------

TEST_F(MetaScreensTest, TheHireBoardNegotiatesOnceAPressAndClosesAtThePeriodsEnd) {
    Set(RESOURCE::HIRE_TICKET, 10);
    // One multiplier, 1, with all the chance, so a paid press adds a known 10 points.
    config->HireCfg->MultiValue = {1};
    config->HireCfg->MultiChance = {100};
    config->HireCfg->MultiChanceCalculate = {100};
    ScreenHire* screen = ScreenHire::Show();
    ASSERT_NE(screen, nullptr);
    app.StepSeconds(0.6);
    HireHeroData& data = *profile->HireData;
    ASSERT_EQ(data.listHireInfo.size(), 8u);
    EXPECT_TRUE(Shown(screen->txtSelectedHero.get()));
    screen->listItem[7]->btnClick->Press();  // the novice: the lowest threshold
    EXPECT_TRUE(Shown(screen->selectedGroup.get()));
    screen->btnNegotiate->Press();  // marks it, free
    EXPECT_EQ(Held(RESOURCE::HIRE_TICKET), 10);
    EXPECT_EQ(data.selectedHero, 7);
    // The hero is marked now, so this press is the first to cost a ticket; the one right after it
    // has no effect. That leaves 9 tickets and 10 points.
    screen->btnNegotiate->Press();
    screen->btnNegotiate->Press();  // a fast second tap
    EXPECT_EQ(Held(RESOURCE::HIRE_TICKET), 9);
    EXPECT_EQ(data.scoreHire, 10);
    app.StepSeconds(0.6);
    const int need = data.GetHire(7)->expMax;
    // The wait between presses lets the next one count. The tickets must last to the threshold, as
    // a refused press would leave the score as it is and the loop running.
    while (data.scoreHire < need) {
        screen->btnNegotiate->Press();
        app.StepSeconds(0.6);
    }
    EXPECT_TRUE(Shown(screen->btnHire.get()));
    EXPECT_FALSE(Shown(screen->btnNegotiate.get()));
    const int left = data.GetHire(7)->countLeft;
    screen->btnHire->Press();
    // By now the first press has reset selectedHero to -1, so the second has no hero to take.
    screen->btnHire->Press();
    EXPECT_EQ(data.GetHire(7)->countLeft, left - 1);
    EXPECT_EQ(data.selectedHero, -1);

    // The week ends while the screen is open: it closes; the next opening
    // rebuilds (a new board: `data` is the old one's).
    const engine::DateTime nextWeek = data.timeStart.AddDays(7);
    app.clock().Set(nextWeek);
    // The screen notices the new week through the per-second event, raised by hand here instead of
    // waiting for a frame.
    EventGlobalManager::Instance()->UpdateTimePerSecond.Raise();
    EXPECT_FALSE(screen->IsOpen());
    ScreenHire::Show();
    app.StepSeconds(0.6);
    EXPECT_EQ(profile->HireData->timeStart, nextWeek);
}

// ---- inventory -------------------------------------------------------------------

TEST_F(MetaScreensTest, TheGridShowsEveryHeldItemAndAtLeast35Slots) {
    // Empties the purse before the screen opens, so exactly the two resources set next fill cells.
    for (auto& [code, held] : profile->Resources->Data) held.Quantity = 0;
    Set(RESOURCE::GOLD, 5);
    Set(RESOURCE::GEM_BOX, 2);
    ScreenInventory* screen = ScreenInventory::Show();
    app.StepSeconds(0.6);
    EXPECT_EQ(screen->FilledCells(), 2);
    int slots = 0;
    for (auto& c : screen->cells) slots += Shown(c.get());
    EXPECT_EQ(slots, 35);
    // A new box shows its marker until its detail is opened once.
    InventoryItem* box = nullptr;
    for (auto& c : screen->cells)
        if (c->data.CodeName == RESOURCE::GEM_BOX) box = c.get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Shown(box->IsNew.get()));
    box->Root->Interaction->Press();
    EXPECT_FALSE(profile->Resources->Data[RESOURCE::GEM_BOX].IsNew);
    app.StepSeconds(0.6);
    ASSERT_NE(Open<PopupItemDetail>(UI_PANEL::PopupItemDetail), nullptr);
    gui->GetTopPopup()->Close();
    app.StepSeconds(0.6);

    // Gives one unit each to the first 40 resources after skipping NONE; 40 is past 35, so the
    // grid has to grow.
    int n = 0;
    for (RESOURCE r : EnumValuesBeforeTotal<RESOURCE>())
        if (r != RESOURCE::NONE && n < 40) {
            Set(r, 1);
            ++n;
        }
    // The open screen redraws its cells on this event.
    EventGlobalManager::Instance()->OnUpdateResource.Raise();
    EXPECT_EQ(screen->FilledCells(), 40);
    slots = 0;
    for (auto& c : screen->cells) slots += Shown(c.get());
    EXPECT_EQ(slots, 40);
}

TEST_F(MetaScreensTest, RandomBoxesPayOnceAndShowOneRewardPopupByTapOrTimer) {
    Set(RESOURCE::GEM_BOX, 3);
    PopupItemDetail* detail = PopupItemDetail::Show(profile->Resources->Data[RESOURCE::GEM_BOX]);
    app.StepSeconds(0.6);
    EXPECT_EQ(detail->SelectingCount(), 3);  // the held 3, below 10 a use
    detail->Increase();
    // Already at the held 3, so Increase stops there.
    EXPECT_EQ(detail->SelectingCount(), 3);
    // Five steps down from 3 stop at 1: a use of zero boxes cannot be chosen.
    for (int i = 0; i < 5; ++i) detail->Decrease();
    EXPECT_EQ(detail->SelectingCount(), 1);
    // Up to 2, so a single payment leaves 3 - 2 = 1 box.
    detail->Increase();
    const std::int64_t gems = Held(RESOURCE::GEM);
    detail->confirmButton->Press();
    detail->confirmButton->Press();
    EXPECT_EQ(Held(RESOURCE::GEM_BOX), 1);
    EXPECT_GT(Held(RESOURCE::GEM), gems);
    auto* effect = Open<PopupOpenBoxEffect>(UI_PANEL::PopupOpenBoxEffect);
    ASSERT_NE(effect, nullptr);
    // A current entry on track 0 means the view is playing an animation.
    EXPECT_EQ(effect->view->state().GetCurrent(0) != nullptr, true);

    // Closed by a tap: one reward popup.
    effect->btnClose->Press();
    // Long enough for the tap's close and for the timer, which the next part shows to end within 3
    // seconds.
    app.StepSeconds(3.0);
    EXPECT_TRUE(gui->GetPanel(UI_PANEL::PopupShowRewardFull) &&
                gui->GetPanel(UI_PANEL::PopupShowRewardFull)->IsOpen());
    gui->GetPanel(UI_PANEL::PopupShowRewardFull)->Close();
    app.StepSeconds(0.6);

    // Closed by its timer: one reward popup again.
    PopupOpenBoxEffect::Show(*config->ItemSystemCfg->GetItem(RESOURCE::LEGEND_HERO_BOX), RewardList());
    app.StepSeconds(3.0);
    EXPECT_FALSE(gui->GetPanel(UI_PANEL::PopupShowRewardFull)->IsOpen());  // nothing to show for no rewards
    RewardList some;
    some.Add("GEM", 5);
    effect = PopupOpenBoxEffect::Show(*config->ItemSystemCfg->GetItem(RESOURCE::LEGEND_HERO_BOX), some);
    // The same panel was shown before; its animation must start again.
    EXPECT_EQ(effect->view->state().GetCurrent(0) != nullptr, true);
    app.StepSeconds(3.0);
    EXPECT_FALSE(effect->IsOpen());
    EXPECT_TRUE(gui->GetPanel(UI_PANEL::PopupShowRewardFull)->IsOpen());
}

TEST_F(MetaScreensTest, AChooseOneBoxUsedFourTimesPaysTwentyAndClosingSpendsNothing) {
    Set(RESOURCE::ELEMENT_POINT_SELECT_100K, 4);
    Set(RESOURCE::FIRE_POINT, 0);
    const ItemConfig& cfg = *config->ItemSystemCfg->GetItem(RESOURCE::ELEMENT_POINT_SELECT_100K);
    // Closing the choice spends nothing.
    PopupSelectReward* popup =
        PopupSelectReward::Show(Reward("ELEMENT_POINT_SELECT_100K", -4), RewardList(cfg.GetRewards()));
    app.StepSeconds(0.6);
    // The -4 passed in is the cost of the choice, and it is not taken until a claim.
    popup->btnClose->Press();
    app.StepSeconds(0.6);
    EXPECT_EQ(Held(RESOURCE::ELEMENT_POINT_SELECT_100K), 4);

    PopupItemDetail* detail =
        PopupItemDetail::Show(profile->Resources->Data[RESOURCE::ELEMENT_POINT_SELECT_100K]);
    app.StepSeconds(0.6);
    // The detail starts with all 4 boxes selected, so one confirm opens a choice for four.
    detail->confirmButton->Press();
    app.StepSeconds(0.6);
    popup = Open<PopupSelectReward>(UI_PANEL::PopupSelectReward);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup->btnClaimEnable.get()));
    popup->btnClaimEnable->Press();  // nothing without a choice
    EXPECT_EQ(Held(RESOURCE::ELEMENT_POINT_SELECT_100K), 4);
    // The FIRE_POINT cell, switched on, picks its row through the link.
    SelectRewardItem* fire = nullptr;
    for (auto& row : popup->ListItem->ScrollView->ListObjects)
        if (row && row->gameObject()->activeSelf() && row->CodeName == "FIRE_POINT")
            fire = dynamic_cast<SelectRewardItem*>(row.get());
    ASSERT_NE(fire, nullptr);
    fire->Toggle->SetIsOn(true);
    EXPECT_TRUE(Shown(popup->btnClaimEnable.get()));
    // The first press takes all 4 boxes and pays 4 x 100,000 = 400,000 points; the second must add
    // nothing.
    popup->btnClaimEnable->Press();
    popup->btnClaimEnable->Press();
    EXPECT_EQ(Held(RESOURCE::ELEMENT_POINT_SELECT_100K), 0);
    EXPECT_EQ(Held(RESOURCE::FIRE_POINT), 4 * 100000);
}

TEST_F(MetaScreensTest, ATooltipShortcutOpensTheInventory) {
    PopupTooltip* tip = PopupTooltip::Show("GEM_BOX", engine::Vector3(), {ShortcutType::Inventory});
    ASSERT_NE(tip, nullptr);
    app.StepSeconds(0.6);
    ASSERT_FALSE(tip->shortcuts.empty());
    // GoShortcut is called on the shortcut itself, so the test covers where it leads and not the
    // press.
    tip->shortcuts[0]->GoShortcut();
    app.StepSeconds(0.6);
    EXPECT_NE(Open<ScreenInventory>(UI_PANEL::InventoryScreen), nullptr);
}

}  // namespace
