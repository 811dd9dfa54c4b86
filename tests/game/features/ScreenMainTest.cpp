/*
 * Opens the main screen over a loaded profile and checks what its widgets show once data, time or
 * a global signal changes. A typical case writes profile fields, calls one of the screen's update
 * methods or raises an EventGlobalManager signal, and reads labels, colours and active flags.
 * Limits such as the rush cap, the cooldown and the slot counts reach the screen through
 * UserDataLinks and ProgressionLinks hooks, which SetUp fills before the screen is shown. Time
 * moves when a case advances the app clock, which makes exact boundaries testable, and Relaunch
 * shows whether a change was saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/BattlePassConfig.h"
#include "game/config/CampaignConfig.h"
#include "game/config/ProductConfig.h"
#include "game/config/QuestSystemConfig.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/BattlePassData.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/DataManager.h"
#include "game/data/FormationData.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/TutorialData.h"
#include "game/data/ZoneData.h"
#include "game/features/BattlePassStatusBar.h"
#include "game/features/DamageHeroItem.h"
#include "game/features/NoviceCountItem.h"
#include "game/features/ProgressionLinks.h"
#include "game/features/ScreenMain.h"
#include "game/features/StageInfo.h"
#include "game/features/StageInfoNode.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelInstance.h"
#include "game/ui/UIProgressBar.h"
#include "game/ui/UISprite.h"
#include "tests/game/features/FeatureFixture.h"

namespace {

constexpr int kCooldown = 600;  // seconds a rush charge takes

// The main screen opened over a loaded profile with every tutorial done:
// three rush charges at most, four hero slots, eight novice places.
class ScreenMainTest : public FeatureTest {
  protected:
    void SetUp() override {
        FeatureTest::SetUp();
        for (Tutorial t : EnumValuesBeforeTotal<Tutorial>()) profile->TutData->Data[t] = 1000;
        ProgressionLinks::Reset();
        UserDataLinks::MaxRushCount = [] { return 3; };
        UserDataLinks::RushCooldown = [] { return kCooldown; };
        // The hook reads the member at each call, so a test can change heroSlots and have the next
        // update see it. The novice and rating hooks below work on members in the same way.
        UserDataLinks::MaxHeroInBattle = [this] { return heroSlots; };
        ProgressionLinks::MaxNoviceInBattle = [] { return 8; };
        ProgressionLinks::NovicesOnField = [this] { return novices; };
        ProgressionLinks::ShowRating = [this] { ++ratings; };
        // The damage list is static and outlives the fixture; entries from an earlier test would
        // otherwise show up on this screen's board.
        Context::listDmgTeam.clear();
        // The manager has to know which class stands behind the panel id before Show asks for it.
        PanelInstance::Register<ScreenMain>(UI_PANEL::MainScreen);
        gui = GUIManager::Instance();
        screen = ScreenMain::Show();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        ProgressionLinks::Reset();
        Context::listDmgTeam.clear();
        FeatureTest::TearDown();
    }
    OtherData& Other() { return *profile->Other; }
    engine::DateTime Now() { return app.clock().Now(); }
    // A rush state, then one tick.
    void Rush(int remain, double secondsSinceLast) {
        Other().RushRemain = remain;
        // The stamp is moved into the past instead of the clock into the future, so one test can
        // set up several states without disturbing other timers.
        Other().LastRushTime = Now().AddSeconds(-secondsSinceLast);
        screen->UpdateRush();
    }

    GUIManager* gui = nullptr;
    ScreenMain* screen = nullptr;
    int heroSlots = 4;
    int novices = 0;
    int ratings = 0;
};

}  // namespace

// Charges regained are the elapsed time divided by the cooldown, rounded down and then capped at
// 3. After 2.5 cooldowns an empty rush has 2; one charge plus 5 cooldowns would make 6 and is cut
// to 3. The stamp moves to now only when something was regained. At 0.99 cooldowns 594 of 600
// seconds have passed, so 6 are left.
TEST_F(ScreenMainTest, RushChargesComeBackInWholeCooldownsUpToTheCap) {
    struct Case {
        int remain;
        double cooldownsAgo;
        int expected;
        bool restamped;  // LastRushTime became now
        const char* count;
        // Null means the update must not write the countdown at all.
        const char* countdown;
    };
    for (const Case& c : std::vector<Case>{
             {0, 2.5, 2, true, "2/3", "00:10:00"},        // the half cooldown is dropped
             {1, 5.0, 3, true, "3/3", "00:00:00"},        // capped: the countdown reads zero
             {3, 9.0, 3, false, "3/3", nullptr},          // at the cap only the count is written
             {0, 0.5, 0, false, "Recharge", "00:05:00"},  // nothing back yet
             {2, 0.99, 2, false, "2/3", "00:00:06"},
         }) {
        SCOPED_TRACE(c.cooldownsAgo);
        // A marker text tells a label that was left alone from one that was rewritten with the
        // same value.
        screen->RushCooldownLb->SetText("untouched");
        const engine::DateTime last = Now().AddSeconds(-c.cooldownsAgo * kCooldown);
        Other().RushRemain = c.remain;
        Other().LastRushTime = last;
        screen->UpdateRush();
        EXPECT_EQ(Other().RushRemain, c.expected);
        // Exact equality is possible because the app clock stands still between the update and
        // this check.
        EXPECT_EQ(Other().LastRushTime, c.restamped ? Now() : last);
        EXPECT_EQ(screen->RushCountLb->text(), c.count);
        EXPECT_EQ(screen->RushCooldownLb->text(), c.countdown ? c.countdown : "untouched");
    }
    // The refill is saved: the next launch has the charges.
    Rush(0, 2.0 * kCooldown);
    EXPECT_EQ(Relaunch().Other->RushRemain, 2);
}

TEST_F(ScreenMainTest, WithoutChargesTheRushShowsTheRechargeCountdownInTheExpiredColour) {
    Rush(0, 150);
    EXPECT_EQ(screen->RushCountLb->text(), "Recharge");
    EXPECT_EQ(screen->RushIcon->color(), screen->BuffExpiredColor);
    EXPECT_EQ(screen->RushCooldownLb->color(), screen->BuffExpiredColor);
    // 150 of 600 seconds have passed, so the ring is a quarter full: it grows with the time
    // waited.
    EXPECT_NEAR(screen->RushCooldownSpr->fillAmount(), 0.25f, 1e-4f);
    // The next full cooldown counts from the refill, not from the old stamp.
    Rush(0, 2.5 * kCooldown);
    app.clock().Advance(0.6 * kCooldown);
    screen->UpdateRush();
    // The refill granted 2 charges and restarted the cooldown. 360 seconds later 600 - 360 = 240
    // remain, hence "00:04:00". Had the dropped half cooldown been kept, 300 + 360 = 660 seconds
    // would already have brought a third charge.
    EXPECT_EQ(Other().RushRemain, 2);
    EXPECT_EQ(screen->RushCooldownLb->text(), "00:04:00");
    EXPECT_EQ(screen->RushIcon->color(), screen->BuffAvailableColor);
    // A table without a cooldown gives nothing back and divides by nothing.
    UserDataLinks::RushCooldown = [] { return 0; };
    // A million seconds would fill any real cooldown many times over; with a cooldown of 0 the
    // count must stay at 0.
    Rush(0, 1e6);
    EXPECT_EQ(Other().RushRemain, 0);
    EXPECT_EQ(screen->RushCountLb->text(), "Recharge");
}

// The button is hidden in a fresh profile. The first return signal sets a saved flag and shows the
// button at once, without a new Init.
TEST_F(ScreenMainTest, TheRushButtonUnlocksAtTheFirstReturnAndStaysUnlocked) {
    EXPECT_FALSE(screen->btnRush->gameObject()->activeSelf());
    EventGlobalManager* hub = EventGlobalManager::Instance();
    hub->OnStartReturn.Raise();
    EXPECT_TRUE(Other().isUnlockRush);
    EXPECT_TRUE(screen->btnRush->gameObject()->activeSelf());
    EXPECT_TRUE(Relaunch().Other->isUnlockRush);
    // Heard once: the handler took itself off.
    profile->Other->isUnlockRush = false;
    // The flag was cleared by hand as a probe: a handler that was still listening would set it
    // again on this second signal.
    hub->OnStartReturn.Raise();
    EXPECT_FALSE(profile->Other->isUnlockRush);
}

TEST_F(ScreenMainTest, TheExpertBonusPaysOneNoviceElevenAClaim) {
    // The requirement is overwritten so that the figures below don't depend on the shipped table.
    config->ProductCfg->ProductBonusRequire = 10;
    std::vector<HERO> spawned;
    UserDataLinks::SpawnOnField = [&](HERO code, engine::Vector3) {
        spawned.push_back(code);
        return true;
    };
    profile->Production->NoviceProductedForExpert = 9;
    screen->UpdateDispatchInfo();
    EXPECT_EQ(screen->CurrentExpertProgressLb->text(), "9");
    EXPECT_EQ(screen->ExpertProgressRequireLb->text(), "10");
    // At 9 of 10 the claim must have no effect: nothing is spawned and the counter is not touched.
    screen->ClaimExpert();
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(profile->Production->NoviceProductedForExpert, 9);

    // From the requirement on, the two labels change meaning: the first reads "Claim" and the
    // second counts the claims available, 25 / 10 = 2 rounded down. The bar stays full rather than
    // showing the remainder.
    profile->Production->NoviceProductedForExpert = 25;
    screen->UpdateDispatchInfo();
    EXPECT_EQ(screen->CurrentExpertProgressLb->text(), "Claim");
    EXPECT_EQ(screen->ExpertProgressRequireLb->text(), "2");
    EXPECT_FLOAT_EQ(screen->ExpertProgressBar->fillAmount(), 1.0f);
    screen->btnExpert->onClick.Invoke();
    EXPECT_EQ(spawned, std::vector<HERO>{HERO::NOVICE11});
    // One claim takes one requirement off the counter, 25 - 10 = 15, so the second claim stays
    // available and the surplus of 5 is kept.
    EXPECT_EQ(profile->Production->NoviceProductedForExpert, 15);
    EXPECT_EQ(Relaunch().Production->NoviceProductedForExpert, 15);
}

// The popup is tied to reaching the exact levels 50, 100 and 150. Neighbours such as 49 and 51
// stay quiet, and so does 200, although it is another multiple of 50.
TEST_F(ScreenMainTest, TheRatingPopupIsQueuedOnReachingLevelFiftyOneHundredOrOneHundredFifty) {
    struct Case {
        int level;
        // With -1 the popup may come; the row with 4 shows that a player who has a rating stored
        // is not asked at level 50.
        int rated;
        int popups;
    };
    for (const Case& c : std::vector<Case>{
             {49, -1, 0}, {50, -1, 1}, {51, -1, 0}, {100, -1, 1}, {150, -1, 1}, {200, -1, 0}, {50, 4, 0}}) {
        SCOPED_TRACE(c.level);
        ratings = 0;
        // The remembered level starts at -1 with every run: the first refresh counts as a rise.
        screen->lastPlayerLevel = -1;
        Other().RatedGame = c.rated;
        // The first stage of the wanted level, ten stages to a level: level 50 gives 49 * 10 + 1 =
        // 491.
        profile->Campaign->HighestStageAllZone = (c.level - 1) * 10 + 1;
        screen->UpdatePlayerInfo();
        EXPECT_EQ(ratings, c.popups);
        // The same level again queues nothing more.
        screen->UpdatePlayerInfo();
        EXPECT_EQ(ratings, c.popups);
    }
}

// A level spans ten stages, counted from stage 1. Stage 20 has 19 stages behind it, which is one
// full level and nine tenths: "Lv. 2" with the bar at 0.9. Stage 21 completes the second ten, so
// the level rises and the bar starts again at 0.
TEST_F(ScreenMainTest, PlayerLevelAndItsBarFollowTheHighestStage) {
    for (auto [stage, level, bar] : std::vector<std::tuple<int, const char*, float>>{
             {20, "Lv. 2", 0.9f}, {21, "Lv. 3", 0.0f}, {1, "Lv. 1", 0.0f}, {15, "Lv. 2", 0.4f}}) {
        // The rows also go downwards, from stage 21 to stage 1, so the label must follow the
        // stored stage and not just rise with it.
        profile->Campaign->HighestStageAllZone = stage;
        screen->UpdatePlayerInfo();
        EXPECT_EQ(screen->LevelLb->text(), level) << stage;
        EXPECT_FLOAT_EQ(screen->LevelProgressBar->value, bar) << stage;
    }
}

TEST_F(ScreenMainTest, TheLevelRewardHintShowsOncePerPlayer) {
    profile->Campaign->HighestStageAllZone = 31;  // level 4
    Other().LevelUpRewardIndex = 3;
    screen->UpdatePlayerInfo();
    EXPECT_TRUE(screen->levelUpRewardGrp->activeSelf());
    EXPECT_EQ(screen->levelRewardLb->text(), "Lv. 4");
    // The refresh that shows the hint also saves that it was shown. If the flag were written
    // later, quitting in between would bring the hint back.
    EXPECT_TRUE(Relaunch().Other->LevelUpRewardHintShowed);
    // The next refresh finds the flag and hides the group, so the hint lasts only until the player
    // info is updated again.
    screen->UpdatePlayerInfo();
    EXPECT_FALSE(screen->levelUpRewardGrp->activeSelf());
}

// The percentage is the current stage over the record, rounded: 5 of 10 is 50% and 2 of 3 is 67%.
// Reaching the record counts as a new one. On stage 1 with a record of at most 1 both texts are
// empty, and at stage 3 a record of 0 reads 0% instead of dividing by zero.
TEST_F(ScreenMainTest, StageRecordAndPercentOfTheCurrentZone) {
    ZoneData& zone = *profile->Campaign->GetCurrentZone();
    struct Case {
        int stage, record;
        const char *record_text, *percent;
    };
    for (const Case& c : std::vector<Case>{{5, 10, "Best 10", "50%"},
                                           {10, 10, "New record!", "100%"},
                                           {2, 3, "Best 3", "67%"},
                                           {1, 1, "", ""},  // a fresh zone: nothing passed yet
                                           {1, 0, "", ""},
                                           {3, 0, "New record!", "0%"}}) {
        zone.SetCurrentStage(c.stage);
        // Written after the stage, so the row's record stands whatever SetCurrentStage does to it.
        zone.MaxStage = c.record;
        screen->UpdateCampaignInfo();
        EXPECT_EQ(screen->CurrentStageLb->text(), "Stage " + std::to_string(c.stage));
        EXPECT_EQ(screen->StageRecordLb->text(), c.record_text);
        EXPECT_EQ(screen->StagePercentLb->text(), c.percent) << c.stage << "/" << c.record;
    }
}

TEST_F(ScreenMainTest, TheReturnButtonDimsForTwentyMinutesAfterAReturn) {
    // 19 minutes and 59 seconds ago leaves one second of the twenty minutes, which the label shows
    // as "00:01".
    Other().LastReturnTime = Now().AddSeconds(-(19 * 60 + 59));
    screen->UpdateTimeReturn();
    EXPECT_FLOAT_EQ(screen->returnButton->alpha(), 0.3f);
    EXPECT_TRUE(screen->txtReturnTime->gameObject()->activeSelf());
    EXPECT_EQ(screen->txtReturnTime->text(), "00:01");
    // Now exactly twenty minutes have passed. The limit itself already counts as ready: full
    // opacity and no countdown.
    app.clock().Advance(1.0);
    screen->UpdateTimeReturn();
    EXPECT_FLOAT_EQ(screen->returnButton->alpha(), 1.0f);
    EXPECT_FALSE(screen->txtReturnTime->gameObject()->activeSelf());
}

TEST_F(ScreenMainTest, TheNewbieEventButtonGoesExactlyItsWeeksAfterRegistration) {
    const int weeks = config->QuestSystemCfg->GetTemplate(QUEST_TEMPLATE::NewbieQuest)->Duration;
    // The shipped duration is given in weeks. With 0 the registration below would lie in the
    // future and the boundary would mean nothing.
    ASSERT_GT(weeks, 0);
    // Puts the end of the event one second ahead of now, so a single second of clock time crosses
    // the boundary.
    Other().RegisterTime = Now().AddDays(-weeks * 7.0).AddSeconds(1);
    screen->Init();
    EXPECT_TRUE(screen->btnNewbieEvent->activeSelf());
    app.clock().Advance(1.0);
    // The button is decided in Init, so Init has to run again before the passed time shows. At
    // exactly the full duration it is already hidden.
    screen->Init();
    EXPECT_FALSE(screen->btnNewbieEvent->activeSelf());
}

TEST_F(ScreenMainTest, TimersOfAutoPlayBoostAndPremium) {
    ProductData& product = *profile->Production;
    product.AutoPlayEndTime = Now().AddSeconds(90);
    // A boost that ended a second ago must read zero, not a negative time, and its type text must
    // be empty.
    product.ProductionBoostEndTime = Now().AddSeconds(-1);
    screen->UpdatePerSec();
    EXPECT_TRUE(screen->ButtonAutoplay->activeSelf());
    EXPECT_FALSE(screen->ButtonAutoplayDeactive->activeSelf());
    EXPECT_EQ(screen->AutoPlayDurationLb->text(), "00:01:30");
    EXPECT_FALSE(screen->ButtonBoost->activeSelf());
    EXPECT_EQ(screen->BoostDurationLb->text(), "00:00:00");
    EXPECT_EQ(screen->BoostTypeLb->text(), "");
    EXPECT_EQ(screen->PremiumIcon->color(), screen->PremiumExpiredColor);

    // A permanent auto-play buff overrides the timer's text; a premium buff colours its icon.
    profile->BuffData->AddBuff(BUFF::AUTO_PRODUCT, -1);
    // The premium label shows its remaining time in days here: a buff added with 2 reads "2d".
    profile->BuffData->AddBuff(BUFF::PREMIUM_DAILY_REWARD, 2);
    // The timer has now run out, so the button can only stay active because of the buff.
    product.AutoPlayEndTime = Now().AddSeconds(-1);
    screen->UpdatePerSec();
    EXPECT_TRUE(screen->ButtonAutoplay->activeSelf());
    EXPECT_EQ(screen->AutoPlayDurationLb->text(), "Permanent");
    EXPECT_EQ(screen->PremiumIcon->color(), screen->PremiumAvailableColor);
    EXPECT_EQ(screen->PremiumDurationLb->text(), "2d");
}

TEST_F(ScreenMainTest, NoviceSlotsFollowTheFieldAndItsCapacity) {
    novices = 3;
    screen->UpdateNoviceSlot();
    // At least one slot beyond the capacity of 8 is needed, or the loop would never check that
    // surplus slots are hidden.
    ASSERT_GE(screen->listNoviceSlot.size(), 9u);
    for (std::size_t i = 0; i < screen->listNoviceSlot.size(); ++i) {
        NoviceCountItem& slot = *screen->listNoviceSlot[i];
        // Capacity decides which slots are visible, the first 8, and the number on the field
        // decides which of those are marked as taken, the first 3.
        EXPECT_EQ(slot.gameObject()->activeSelf(), i < 8) << i;
        if (i < 8) {
            EXPECT_EQ(slot.objActive->activeSelf(), i < 3) << i;
        }
    }
}

TEST_F(ScreenMainTest, TheMenuOpensClosesAndReopensAsItWasLeft) {
    screen->MenuButton->onClick.Invoke();
    EXPECT_TRUE(screen->isShowingMenu);
    EXPECT_TRUE(screen->MenuGroup->activeSelf());
    EXPECT_FALSE(screen->MenuButton->gameObject()->activeSelf());
    // Opening the menu switches these objects off and closing it brings them back; the same list
    // is checked again after the close.
    for (auto& go : screen->MenuTurnOffObjects) EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(screen->btnFacebookLabel->activeSelf());  // no social account linked

    // Left open, the menu comes back with the screen.
    screen->Close();
    // Gives the closing time to finish before the screen is shown again.
    app.StepSeconds(1.0);
    ScreenMain::Show();
    EXPECT_TRUE(screen->MenuGroup->activeSelf());

    screen->CloseButton->onClick.Invoke();
    // The flag drops at the click, but the group stays active until its slide has run backwards.
    // Code that needs to know whether the menu is open can't go by the group alone.
    EXPECT_FALSE(screen->isShowingMenu);
    app.StepSeconds(1.0);  // the reverse slide, then the menu is put away
    EXPECT_FALSE(screen->MenuGroup->activeSelf());
    EXPECT_TRUE(screen->MenuButton->gameObject()->activeSelf());
    for (auto& go : screen->MenuTurnOffObjects) EXPECT_TRUE(go->activeSelf());

    // A linked player is not asked to link.
    DataManager::FacebookID = "linked";
    screen->ShowMenu();
    EXPECT_FALSE(screen->btnFacebookLabel->activeSelf());
    // ShowMenu hides just the label, while Init hides the whole button for a linked player, so
    // both paths are checked.
    screen->Init();
    EXPECT_FALSE(screen->btnFacebook->activeSelf());
    // The id is static and would make the player of a later test look linked.
    DataManager::FacebookID.clear();
}

// After a level is passed, the board ranks the formation by damage and shows each hero's share.
// Only formation heroes count: JEEN's 300 and MIDORI's 100 make a total of 400, so 75.0% and
// 25.0%. NOVICE3's 50 is left out; included, it would bring JEEN down to 66.7%. LISA dealt nothing
// and comes last, although she is first in the formation.
TEST_F(ScreenMainTest, TheDamageBoardSharesOrderAndSlots) {
    profile->Formation->CampaignFormation = {FormationUnit(HERO::LISA), FormationUnit(HERO::JEEN),
                                             FormationUnit(HERO::MIDORI)};
    Context::listDmgTeam = {{HERO::JEEN, 300.0}, {HERO::MIDORI, 100.0}, {HERO::NOVICE3, 50.0}};
    EventGlobalManager::Instance()->PassLevel.Raise();
    // The board takes the figures over and empties the shared list, so the next level starts
    // counting from nothing.
    EXPECT_TRUE(Context::listDmgTeam.empty());
    auto text = [&](int i) {
        return screen->listDamageHero[static_cast<std::size_t>(i)]->txtPercent->text();
    };
    auto shown = [&](int i) {
        return screen->listDamageHero[static_cast<std::size_t>(i)]->gameObject()->activeSelf();
    };
    EXPECT_EQ(text(0), "75.0%");
    EXPECT_EQ(text(1), "25.0%");
    EXPECT_EQ(text(2), "0.0%");
    EXPECT_EQ(screen->listDamageHero[0]->ItemIcon->image->sprite(), "JEEN");
    EXPECT_EQ(text(3), "");  // the open slot
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(shown(i)) << i;
    // Three heroes in four slots leave one open slot, shown without a text; entries beyond the
    // slot count are hidden.
    for (int i = 4; i < 6; ++i) EXPECT_FALSE(shown(i)) << i;
    for (int i = 0; i < 6; ++i) {
        engine::ui::Image& mark = *screen->listDamageHeroSmall[static_cast<std::size_t>(i)];
        EXPECT_EQ(mark.gameObject()->activeSelf(), i < 4) << i;
        if (i < 4) {
            // The small board uses the first sprite for a hero and the second for the open slot.
            EXPECT_EQ(mark.sprite(), screen->sprDamageHeroSmall[i < 3 ? 0 : 1]) << i;
        }
    }
    // Ties keep the formation order; no damage at all reads 0 for everyone.
    auto tie = ScreenMain::DamageShares({HERO::LISA, HERO::JEEN, HERO::MIDORI},
                                        {{HERO::MIDORI, 5.0}, {HERO::LISA, 5.0}});
    // The damage list names MIDORI first, yet with 5 each LISA leads because she comes earlier in
    // the formation.
    EXPECT_EQ(tie[0].codeName, HERO::LISA);
    EXPECT_EQ(tie[1].codeName, HERO::MIDORI);
    EXPECT_EQ(tie[2].perCent, "0.0");
    // PassLevel emptied the damage list, so this refresh has no total to divide by. The board then
    // shows a plain "0%", unlike the "0.0%" of a hero without damage in a level where others dealt
    // some.
    EventGlobalManager::Instance()->OnUpdateSlotDamageHero.Raise();
    EXPECT_EQ(text(0), "0%");
    EXPECT_EQ(text(2), "0%");
}

TEST_F(ScreenMainTest, TheDamageBoardToggleIsStoredOnTheDevice) {
    // Opening the screen applies the default, the object at index 1, without storing it. The key
    // appears with the first tap.
    EXPECT_FALSE(engine::Prefs::Plain().HasKey(ScreenMain::kDamageBigKey));
    EXPECT_TRUE(screen->objDamageHero[1]->activeSelf());
    EXPECT_FALSE(screen->objDamageHero[0]->activeSelf());
    screen->btnDamageHero->onClick.Invoke();
    // The fallback of -1 tells a missing key from a stored 0. The stored number is also the index
    // of the object that is shown.
    EXPECT_EQ(engine::Prefs::Plain().GetInt(ScreenMain::kDamageBigKey, -1), 0);
    EXPECT_TRUE(screen->objDamageHero[0]->activeSelf());
    EXPECT_FALSE(screen->objDamageHero[1]->activeSelf());
    screen->btnDamageHero->onClick.Invoke();
    EXPECT_EQ(engine::Prefs::Plain().GetInt(ScreenMain::kDamageBigKey, -1), 1);
    EXPECT_TRUE(screen->objDamageHero[1]->activeSelf());
}

TEST_F(ScreenMainTest, TheStageTimerRingFollowsTheSecondsPlayed) {
    config->CampaignCfg->StageTime = 60;
    profile->Campaign->GetCurrentZone()->SetCurrentStage(12);
    // Brings the nodes in line with stage 12 before the signal arrives, so that the ring checked
    // below belongs to the stage being played.
    screen->UpdateStageInfo();
    EventGlobalManager::Instance()->TimeRemainLevel.Raise(45);
    StageInfoNode& node = *screen->StageInfoController->Nodes[1];
    EXPECT_TRUE(node.imgTimeRed->enabled());
    // The signal carries the seconds left, while the ring shows the seconds used: 60 - 45 = 15,
    // and 15 / 60 = 0.25.
    EXPECT_FLOAT_EQ(node.imgTimeRed->fillAmount(), 0.25f);
}

TEST_F(ScreenMainTest, ThePassButtonShowsTheLevelAndExperienceAndFollowsEveryGain) {
    BattlePassData& pass = *profile->BattlePass;
    pass.CurrentLevel = 3;
    pass.CurrentExp = 40;
    const int need = config->BattlePassCfg->GetExpNeed(3);
    // Leaves more than 20 points above the 40 already held, room for the gain below to stay within
    // this level.
    ASSERT_GT(need, 60);
    // Fields written directly send no signal, so the bar is refreshed by hand. The stored level
    // counts from 0: 3 is shown as 4, while GetExpNeed takes the stored value.
    screen->passStatusBar->Init();
    EXPECT_EQ(screen->passStatusBar->levelLabel->text(), "4") << "the plain level number";
    EXPECT_EQ(screen->passStatusBar->expLabel->text(), "40/" + std::to_string(need));
    // A gain elsewhere (an alphabet exchange) reaches the main screen on the pass's signal.
    pass.DoAction(QUEST_ACTION::COLLECT_ALPHABET);
    EXPECT_EQ(screen->passStatusBar->expLabel->text(),
              std::to_string(40 + config->BattlePassCfg->GetExpByAction(QUEST_ACTION::COLLECT_ALPHABET)) +
                  "/" + std::to_string(need));
    // A level bought up to the last (announced on the quest signal): "MAX" and a full bar.
    pass.CurrentLevel = config->BattlePassCfg->GetMaxLevel() - 1;
    // The level was set directly, so the signal is raised here in place of a purchase. Because
    // levels count from 0, GetMaxLevel() - 1 is the last one, and there is no next requirement to
    // show.
    EventGlobalManager::Instance()->OnUpdateQuest.Raise();
    EXPECT_EQ(screen->passStatusBar->expLabel->text(), Localization::Get(KEY_LOCALIZATION::MAX));
    EXPECT_FLOAT_EQ(screen->passStatusBar->expbar->value, 1.0f);
}
