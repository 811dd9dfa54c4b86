/*
 * Drives a merge's visible results on a simulated field: the result popup, its effects and
 * sharing, the tutorials and sale that follow it, and the pooled markers and info panel on units.
 * A case either calls PopupMergeHero::Show with a delay of its own or goes through merge->Merge or
 * SpawnMergeHeroFx, which choose the delay and effect. The popup then passes through three states,
 * intro, closable and closed, moved on by taps, by Close calls or by time. Time is advanced with
 * app.Step and StepSeconds, so the checks depend on how many seconds a case has stepped so far.
 * Config, profile and field are shared through the fixture, and cases change them before the call
 * that reads them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FieldFixture.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/HeroBaseStat.h"
#include "game/battle/PlayerParameter.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/SubsystemConfig.h"
#include "game/core/SimplePool.h"
#include "game/core/Utils.h"
#include "game/data/HeroesData.h"
#include "game/data/IAPData.h"
#include "game/data/OtherData.h"
#include "game/data/Reward.h"
#include "game/data/TutorialData.h"
#include "game/data/UserDataLinks.h"
#include "game/features/PopupShowReward.h"
#include "game/heroes/StarBar.h"
#include "game/modes/field/InfoHero.h"
#include "game/modes/field/MergeFxManager.h"
#include "game/modes/field/PopupMergeHero.h"
#include "game/shop/PopupSaleHero.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {

// The field with the panel manager and the shipped texts; every tutorial
// done unless a case opens one.
class MergePresentationTest : public FieldTest {
  protected:
    // The base SetUp comes first because profile, used a few lines down, belongs to it.
    // Localization is static state, so it is reset before loading in case an earlier test left
    // texts behind. The value 1000 marks a tutorial as done; a case that needs one sets its entry
    // back to 0.
    void SetUp() override {
        FieldTest::SetUp();
        Localization::Reset();
        Localization::LoadResource();
        for (Tutorial t : EnumValuesBeforeTotal<Tutorial>()) profile->TutData->Data[t] = 1000;
        gui = GUIManager::Instance();
    }
    void TearDown() override {
        Localization::Reset();
        FieldTest::TearDown();
    }

    // Takes the first configured hero of the rarity, so cases need not name one. The function
    // returns a value, which rules out ASSERT here; an empty list is reported by EXPECT and yields
    // NONE instead of calling front() on nothing.
    HERO HeroOf(RARITY rarity) {
        auto heroes = config->HeroSystemCfg->GetListHeroByRarity(rarity);
        EXPECT_FALSE(heroes.empty()) << EnumName(rarity);
        return heroes.empty() ? HERO::NONE : heroes.front()->CodeName;
    }
    // The index follows the rarity: the cases below find the epic effect at 1 and the legendary
    // one at 2. An index outside listEffect throws through at().
    bool Playing(PopupMergeHero* p, int index) { return p->listEffect.at(index)->isPlaying(); }
    // Both the panel's own flag and its object must agree for true. A false result therefore means
    // that at least one of them is off, not necessarily both.
    bool Open(PopupMergeHero* p) { return p->IsOpen() && p->gameObject()->activeSelf(); }
    // The pooled copies of the template that are out (active).
    static std::vector<engine::GameObject*> CopiesOut(const engine::GameObject* prefab) {
        // Searches the scene instead of the pool, so it also catches a copy that nobody holds a
        // pointer to any more. Comparing the whole returned vector with a one-element list proves
        // both which copy is out and that there is no second one.
        std::vector<engine::GameObject*> out;
        for (PoolMember* m : engine::Object::FindObjectsOfType<PoolMember>()) {
            // myPool is a weak reference, so it has to be locked before use; a member whose pool
            // is gone is skipped.
            auto from = m->myPool.lock();
            if (from && from->prefab.get() == prefab) out.push_back(m->gameObject());
        }
        return out;
    }
    PopupMergeHero* Result() {
        return dynamic_cast<PopupMergeHero*>(gui->GetPanel(UI_PANEL::PopupMergeHero));
    }

    GUIManager* gui = nullptr;
};

// Walks through the three taps one by one. Each tap has a single effect, so a player tapping fast
// cannot skip the result: the first ends the intro, the second sets isEnableClose, and only the
// third closes.
TEST_F(MergePresentationTest, TapsDuringTheIntroShowTheResultThenAllowClosingThenClose) {
    const HERO epic = HeroOf(RARITY::EPIC);
    // The effect is spawned from its pool and handed to the popup, which has to give it back. A
    // plain object would have no PoolMember to check for that later.
    engine::GameObject* fx =
        SimplePool::Spawn(pool->mergeSpecialFx.at(0).get(), {}, engine::Quaternion::identity());
    ASSERT_NE(fx, nullptr);
    PopupMergeHero* popup = PopupMergeHero::Show(epic, true, 3.45f, fx, RESOURCE::NOVICE_PIECE);
    ASSERT_NE(popup, nullptr);
    app.Step();
    EXPECT_FALSE(popup->fxDone);
    EXPECT_FALSE(popup->isEnableClose);
    // The amount follows the piece kind: two for a novice piece here, one for an expert piece in
    // the next case.
    EXPECT_EQ(popup->txtAddPiece->text(), "Obtained Novice Piece x2");
    EXPECT_EQ(popup->txtName->text(), Localization::Get(EnumName(epic)));
    EXPECT_TRUE(popup->shareBtn->gameObject()->activeSelf());
    EXPECT_TRUE(popup->uncommonGroup->activeSelf());
    EXPECT_EQ(popup->starBar->Star, 4);

    // First tap: the effect object goes, the epic effect plays, the intro runs at once.
    popup->btnClose->onClick.Invoke();
    EXPECT_TRUE(popup->fxDone);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_TRUE(fx->GetComponent<PoolMember>()->queued);  // back in its pool
    // The popup must drop its reference along with the despawn, because the pool may hand the same
    // copy to another merge.
    EXPECT_EQ(popup->mergeFx.get(), nullptr);
    EXPECT_TRUE(Playing(popup, 1));
    EXPECT_FALSE(Playing(popup, 0));
    // The 3.45 s passed to Show is replaced by 0, so the intro no longer waits.
    EXPECT_FLOAT_EQ(popup->delayAnimIn, 0.0f);
    EXPECT_TRUE(Open(popup));
    // Second tap: closing is allowed, still open.
    popup->btnClose->onClick.Invoke();
    EXPECT_TRUE(popup->isEnableClose);
    EXPECT_TRUE(Open(popup));
    // The scheduled calls of the intro do not run a second time.
    app.StepSeconds(4.0);
    // Four seconds go past the 3.45 s delay given to Show, so a call left over from the untapped
    // intro would have fired by now and could have counted as one more step towards closing.
    EXPECT_TRUE(Open(popup));
    // Third tap closes.
    popup->btnClose->onClick.Invoke();
    // The popup gets a second to finish closing before its state is read.
    app.StepSeconds(1.0);
    EXPECT_FALSE(Open(popup));
}

// Follows the untapped timeline with a 2.4 s delay. At 2.3 s nothing has happened; at 2.5 s the
// intro is over and closing is allowed in the same go, without the separate second step that
// tapping needs. The countdown then closes the popup at 2.4 + 5 = 7.4 s.
TEST_F(MergePresentationTest, WithoutTapsTheResultShowsAfterTheDelayAndTheCountdownClosesIt) {
    PopupMergeHero* popup =
        PopupMergeHero::Show(HeroOf(RARITY::LEGENDARY), false, 2.4f, nullptr, RESOURCE::EXPERT_PIECE);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtAddPiece->text(), "Obtained Expert Piece x1");
    EXPECT_FALSE(popup->shareBtn->gameObject()->activeSelf());
    app.StepSeconds(2.3);
    EXPECT_FALSE(popup->fxDone);
    EXPECT_FALSE(Playing(popup, 2));
    app.StepSeconds(0.2);
    EXPECT_TRUE(popup->fxDone);
    EXPECT_TRUE(popup->isEnableClose);
    EXPECT_TRUE(Playing(popup, 2));
    // The value runs from 5 to 0 over the delay and the 5 s: 7.4 s in all.
    app.StepSeconds(2.5 - 0.05);  // 4.9 s in: the value is 5 x 2.5 / 7.4
    // The clock stands at about 2.5 + 2.45 = 4.95 s, which leaves 2.45 of 7.4 s and a fill near
    // 0.331. The expected 2.5 / 7.4 is about 0.338, and the tolerance of 0.02 covers the
    // difference and the frame steps.
    EXPECT_NEAR(popup->imgProgess->fillAmount(), 2.5f / 7.4f, 0.02f);
    // The value is then about 5 x 2.45 / 7.4 = 1.66 and is shown as 2, so the label does not
    // simply cut off the fraction.
    EXPECT_EQ(popup->txtCloseIn->text(), "Closes in 2");
    app.StepSeconds(2.4);
    // About 7.35 s have passed, just short of 7.4 s. The next 0.2 s cross the end, and the further
    // second lets the popup finish closing.
    EXPECT_TRUE(Open(popup));
    app.StepSeconds(0.2);
    app.StepSeconds(1.0);
    EXPECT_FALSE(Open(popup));
}

// A novice result is drawn as a plain image: artWork is on and both skeletal views are off. The
// delay still runs and makes the popup closable, but none of the three rarity effects starts.
TEST_F(MergePresentationTest, ANoviceTierShowsNoRarityGroupNoEffectAndItsAvatar) {
    PopupMergeHero* popup = PopupMergeHero::Show(HERO::NOVICE5, false, 0.3f, nullptr, RESOURCE::NOVICE_PIECE);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->uncommonGroup->activeSelf());
    EXPECT_TRUE(popup->artWork->gameObject()->activeSelf());
    EXPECT_FALSE(popup->heroView->gameObject()->activeSelf());
    EXPECT_FALSE(popup->noviceView->gameObject()->activeSelf());
    app.StepSeconds(0.5);
    // Half a second is past the 0.3 s delay, so the missing effects checked next are not merely
    // late.
    EXPECT_TRUE(popup->isEnableClose);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Playing(popup, i)) << i;
    // An opening while it is open changes nothing.
    popup->OnAppear(HERO::NOVICE6, true);
    // OnAppear was called with another hero and with sharing on, so both the hero and the hidden
    // share button show that the second call was ignored.
    EXPECT_EQ(popup->myHero, HERO::NOVICE5);
    EXPECT_FALSE(popup->shareBtn->gameObject()->activeSelf());
}

TEST_F(MergePresentationTest, AHeroWithSkeletalArtPlaysItsIdleInTheHeroView) {
    const HERO rare = HeroOf(RARITY::RARE);
    // The art name is written into the loaded config, so the case does not depend on which heroes
    // have skeletal art there. It must happen before Show, which picks between image and skeleton.
    for (HeroConfig& h : config->HeroSystemCfg->ListHeroes)
        if (h.CodeName == rare) h.skeletonData = "Spine_Test";
    PopupMergeHero* popup = PopupMergeHero::Show(rare, false, 0.3f, nullptr, RESOURCE::NOVICE_PIECE);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->artWork->gameObject()->activeSelf());
    ASSERT_TRUE(popup->heroView->gameObject()->activeSelf());
    // One frame runs before the animation state is read.
    app.Step();
    EXPECT_TRUE(popup->heroView->state().IsPlaying("idle"));
    EXPECT_EQ(popup->heroView->skeletonData()->name(), "Spine_Test");
    EXPECT_FALSE(popup->noviceView->gameObject()->activeSelf());
    app.StepSeconds(0.5);
    // The 0.3 s delay is over and closing is allowed, so one Close is enough here. Closing must
    // also switch heroView off, or the skeleton would still be showing when the next hero without
    // one appears.
    popup->Close();
    EXPECT_FALSE(popup->heroView->gameObject()->activeSelf());
}

// Separates the tap on share from the opening of the share sheet, because the reward hangs on the
// latter. The device's share function is replaced by one that only stores its callback, which lets
// the case decide when, and how often, the sheet opens.
TEST_F(MergePresentationTest, SharingPaysTheGemRewardOncePerHeroWhenTheSheetOpens) {
    config->SubsystemCfg->NewHeroShareReward = 30;
    std::function<void()> sheetOpened;
    // The lambda keeps a reference to the local sheetOpened, while DeviceShare is static and
    // outlives this test. That is why it is set back to nullptr at the end.
    UserDataLinks::DeviceShare = [&](std::function<void()> action) { sheetOpened = std::move(action); };
    const HERO rare = HeroOf(RARITY::RARE);
    const std::int64_t gems = profile->GetResouces(RESOURCE::GEM);
    PopupMergeHero* popup = PopupMergeHero::Show(rare, true, 0.3f, nullptr, RESOURCE::NOVICE_PIECE);
    ASSERT_NE(popup, nullptr);
    popup->shareBtn->onClick.Invoke();
    EXPECT_FALSE(popup->shareBtn->gameObject()->activeSelf());
    // Calling an empty std::function throws, so the case stops here if the button did not reach
    // DeviceShare.
    ASSERT_TRUE(sheetOpened);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems);  // nothing before the sheet opens
    sheetOpened();
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems + 30);
    // True means the hero's reward has already been claimed, so callers negate it to decide
    // whether to offer sharing.
    EXPECT_TRUE(profile->Heroes->CheckFirstClaimReward(rare));
    auto* reward = gui->GetPanel(UI_PANEL::PopupShowReward);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->IsOpen());
    // A second share of the same hero pays nothing; the flag and gems are saved.
    sheetOpened();
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems + 30);
    // Relaunch loads the profile again from what was saved, so these checks would fail if the
    // payment had changed only the memory.
    UserProfile& again = Relaunch();
    EXPECT_EQ(again.GetResouces(RESOURCE::GEM), gems + 30);
    EXPECT_TRUE(again.Heroes->CheckFirstClaimReward(rare));
    UserDataLinks::DeviceShare = nullptr;
}

// Closing the result moves a tutorial on only from the step that waits for it. The cases pair such
// steps (8, 18 and 3, each going up by one) with steps that must stay put (9 and 16), so an
// unconditional advance would be noticed.
TEST_F(MergePresentationTest, ClosingMovesTheWaitingTutorialsOnAndMidoriOpensTheHeroTutorials) {
    struct Case {
        Tutorial tut;
        int step;
        int after;
    };
    for (Case c : {Case{Tutorial::DispatchAndMerge, 8, 9},
                   {Tutorial::DispatchAndMerge, 9, 9},
                   {Tutorial::DoubleTapMerge, 18, 19},
                   {Tutorial::DoubleTapMerge, 16, 16},
                   {Tutorial::FirstHero, 3, 4}}) {
        const std::string label = std::string(EnumName(c.tut)) + " " + std::to_string(c.step);
        // SetUp marked this tutorial as done; 0 makes it open again before it is shown at the step
        // under test.
        profile->TutData->Data[c.tut] = 0;
        ASSERT_NE(PopupTutorial::Show(c.tut, c.step), nullptr) << label;
        PopupMergeHero* popup =
            PopupMergeHero::Show(HERO::NOVICE2, false, 0.3f, nullptr, RESOURCE::NOVICE_PIECE);
        // Passes the 0.3 s delay, so that the single Close below really closes the popup.
        app.StepSeconds(0.5);
        popup->Close();
        app.Step();
        EXPECT_EQ(TutorialHelper::ShowingTut(), c.tut) << label;
        EXPECT_EQ(TutorialHelper::ShowingStep(), c.after) << label;
        // The tutorial is ended, marked as done again and given a second, so the next case starts
        // with nothing showing.
        PopupTutorial::Finish();
        profile->TutData->Data[c.tut] = 1000;
        app.StepSeconds(1.0);
    }

    // Midori with the hero tutorial still to come: it opens at step 5 once the popup closed.
    profile->TutData->Data[Tutorial::FirstHero] = 0;
    PopupMergeHero* popup = PopupMergeHero::Show(HERO::MIDORI, false, 0.3f, nullptr, RESOURCE::NOVICE_PIECE);
    app.StepSeconds(0.5);
    popup->Close();
    // Read straight after Close with no frame in between, so the tutorial has to open within the
    // closing call itself.
    EXPECT_TRUE(TutorialHelper::IsShowingTut());
    EXPECT_EQ(TutorialHelper::ShowingTut(), Tutorial::FirstHero);
    EXPECT_EQ(TutorialHelper::ShowingStep(), 5);
}

// Checks the choice that SpawnMergeHeroFx makes from the merged pair and the rarity of the result.
// The effect is an index into mergeSpecialFx, and a NOVICE11 pair uses the NOVICE10 entry plus 3:
// epic is 0 for one and 3 for the other. The delay does not follow the same pattern, as epic takes
// 3.45 s for NOVICE10 but 2.4 s for NOVICE11.
TEST_F(MergePresentationTest, ThePairAndTheRarityChooseTheResultDelayAndCommonShowsNothing) {
    struct Case {
        HERO pair;
        RARITY rarity;
        int effect;
        float delay;
    };
    for (Case c : {Case{HERO::NOVICE10, RARITY::RARE, 2, 2.4f},
                   {HERO::NOVICE10, RARITY::EPIC, 0, 3.45f},
                   {HERO::NOVICE10, RARITY::LEGENDARY, 1, 3.45f},
                   {HERO::NOVICE11, RARITY::RARE, 5, 2.4f},
                   {HERO::NOVICE11, RARITY::EPIC, 3, 2.4f},
                   {HERO::NOVICE11, RARITY::LEGENDARY, 4, 3.45f}}) {
        const std::string label = std::string(EnumName(c.pair)) + " " + std::string(EnumName(c.rarity));
        const HERO hero = HeroOf(c.rarity);
        merge->SpawnMergeHeroFx(c.pair, hero, true, RESOURCE::NOVICE_PIECE);
        auto* popup = dynamic_cast<PopupMergeHero*>(gui->GetPanel(UI_PANEL::PopupMergeHero));
        ASSERT_NE(popup, nullptr) << label;
        EXPECT_TRUE(popup->IsOpen()) << label;
        EXPECT_EQ(popup->myHero, hero) << label;
        EXPECT_FLOAT_EQ(popup->delayAnimIn, c.delay) << label;
        // The chosen effect stands at the world origin and came with the popup.
        ASSERT_NE(popup->mergeFx.get(), nullptr) << label;
        // Exactly one copy of the chosen template may be out, and it must be the one the popup
        // holds, since the popup is what returns it.
        EXPECT_EQ(CopiesOut(pool->mergeSpecialFx.at(c.effect).get()),
                  std::vector<engine::GameObject*>{popup->mergeFx.get()})
            << label;
        EXPECT_EQ(popup->mergeFx->transform()->position(), engine::Vector3::zero()) << label;
        // Kept in a local because the popup drops its mergeFx reference when the effect goes back.
        engine::GameObject* fx = popup->mergeFx.get();
        EXPECT_EQ(field->CurrentMergeElement, config->HeroSystemCfg->GetHeroByName(hero)->Element) << label;
        // No time has passed since the opening, so closing takes three calls, just like the three
        // taps: end the intro, allow closing, close. The popup must be shut before the next case,
        // because an opening while it is open is ignored.
        popup->Close();
        popup->Close();
        popup->Close();
        app.StepSeconds(1.0);
        ASSERT_FALSE(popup->IsOpen()) << label;
        EXPECT_FALSE(fx->activeSelf()) << label;  // returned with the popup
    }
    auto* popup = dynamic_cast<PopupMergeHero*>(gui->GetPanel(UI_PANEL::PopupMergeHero));
    // The popup is known to be closed from the last case, so finding it closed afterwards shows
    // that this result did not open it.
    merge->SpawnMergeHeroFx(HERO::NOVICE10, HERO::NOVICE3, true, RESOURCE::NOVICE_PIECE);
    EXPECT_FALSE(popup->IsOpen());
}

// Goes through a real merge, so the share offer is decided by the merge code and not by the test.
// The hero's reward is still unclaimed the first time, which puts the button on the popup.
TEST_F(MergePresentationTest, AHeroMergeOpensTheResultWithTheShareOfferWhileItsRewardIsOpen) {
    config->SubsystemCfg->FirstLegendByNovice10 = 0;
    merge->Merge(Place(HERO::NOVICE11, {-3, 1, 0}), Place(HERO::NOVICE11, {-4, 1, 0}));
    auto* popup = dynamic_cast<PopupMergeHero*>(gui->GetPanel(UI_PANEL::PopupMergeHero));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->txtAddPiece->text(), "Obtained Expert Piece x1");
    EXPECT_TRUE(popup->shareBtn->gameObject()->activeSelf());
    const HERO first = popup->myHero;
    // Three calls and a second of time shut the popup completely; otherwise the second result
    // below would be ignored and the button would still show the old state.
    for (int i = 0; i < 3; ++i) popup->Close();
    app.StepSeconds(1.0);

    // Once shared, the same hero's result offers no share.
    profile->Heroes->SetFirstRewardClaimed(first);
    // The third argument is the share offer. CheckFirstClaimReward is true once the reward is
    // claimed, so its negation passes false here.
    merge->SpawnMergeHeroFx(HERO::NOVICE11, first, !profile->Heroes->CheckFirstClaimReward(first),
                            RESOURCE::EXPERT_PIECE);
    EXPECT_FALSE(popup->shareBtn->gameObject()->activeSelf());
}

// Opens the tutorial at step 3, which waits for a NOVICE6 pair. Such a pair gives NOVICE7 whatever
// the double merge chance is, since only tiers 1 to 4 can skip one. The tutorial moves twice: the
// merge takes it from 3 to 4, and closing the result takes it from 4 to 5.
TEST_F(MergePresentationTest, TheTutorialMergesShowTheNextTierWithoutEffectOrShare) {
    profile->TutData->Data[Tutorial::DoubleTapMerge] = 0;
    ASSERT_NE(PopupTutorial::Show(Tutorial::DoubleTapMerge, 3), nullptr);
    merge->Merge(Place(HERO::NOVICE6, {-3, 1, 0}), Place(HERO::NOVICE6, {-4, 1, 0}));
    auto* popup = dynamic_cast<PopupMergeHero*>(gui->GetPanel(UI_PANEL::PopupMergeHero));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->myHero, HERO::NOVICE7);
    // A novice result opened by a merge uses the short 0.3 s delay, against 2.4 s or more for the
    // hero results.
    EXPECT_FLOAT_EQ(popup->delayAnimIn, 0.3f);
    EXPECT_EQ(popup->mergeFx.get(), nullptr);
    EXPECT_FALSE(popup->shareBtn->gameObject()->activeSelf());
    EXPECT_EQ(popup->txtAddPiece->text(), "Obtained Novice Piece x2");
    EXPECT_EQ(TutorialHelper::ShowingStep(), 4);
    // Closing the result moves the tutorial on again.
    app.StepSeconds(0.5);
    popup->Close();
    EXPECT_EQ(TutorialHelper::ShowingStep(), 5);
}

// Follows a first legendary merge through to its sale offer: the merge records the hero as
// unlocked, adds an active sale and queues the sale popup, which waits until the result closes. A
// later result with the same hero must leave all of that unchanged.
TEST_F(MergePresentationTest, ALegendaryHerosFirstMergeRecordsAndQueuesItsSaleOnce) {
    // With the setting at 1 and no NOVICE10 merges counted yet, the very next one has to give a
    // legendary hero, so no random draw can upset the case.
    config->SubsystemCfg->FirstLegendByNovice10 = 1;
    profile->Other->Merge10Count = 0;
    merge->Merge(Place(HERO::NOVICE10, {-3, 1, 0}), Place(HERO::NOVICE10, {-4, 1, 0}));
    auto* result = dynamic_cast<PopupMergeHero*>(gui->GetPanel(UI_PANEL::PopupMergeHero));
    ASSERT_NE(result, nullptr);
    const HERO legend = result->myHero;
    const HeroConfig* row = config->HeroSystemCfg->GetHeroByName(legend);
    ASSERT_EQ(row->Rarity, RARITY::LEGENDARY);
    // No frame runs between the merge and this reading, so the time stored with the sale can be
    // compared for equality.
    const engine::DateTime now = app.clock().Now();

    EXPECT_EQ(profile->IAP->dicUnlockSaleLegend, (std::map<HERO, int>{{legend, 0}}));
    ASSERT_EQ(profile->IAP->listActiveSaleLegend.size(), 1u);
    EXPECT_EQ(profile->IAP->listActiveSaleLegend[0],
              (SaleLegendData{SHOP_PACK::Sale_Legend1, now, legend, row->Element}));
    // The sale waits behind the result and opens when it closes.
    EXPECT_EQ(gui->GetPanel(UI_PANEL::PopupSaleHero), nullptr);
    for (int i = 0; i < 3; ++i) result->Close();
    // Closing the result opens the queued sale at once; no frame is stepped in between.
    auto* sale = dynamic_cast<PopupSaleHero*>(gui->GetPanel(UI_PANEL::PopupSaleHero));
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(sale->IsOpen());
    EXPECT_EQ(sale->pack.CodeName, SHOP_PACK::Sale_Legend1);
    ASSERT_GE(sale->pack.RewardCodeName.size(), 2u);
    EXPECT_EQ(sale->pack.RewardCodeName[0], EnumName(legend));
    // The second reward is built from the element's name, so a FIRE hero would give FIRE_POINT.
    EXPECT_EQ(sale->pack.RewardCodeName[1], std::string(EnumName(row->Element)) + "_POINT");
    // The offer lasts three days from the recorded time.
    EXPECT_EQ(sale->timeEnd, now.AddDays(3));
    sale->Close();
    app.StepSeconds(1.0);

    // The same hero again: no second record, no second sale.
    merge->SpawnMergeHeroFx(HERO::NOVICE10, legend, false, RESOURCE::NOVICE_PIECE);
    EXPECT_EQ(profile->IAP->listActiveSaleLegend.size(), 1u);
    // The size of the sale list alone would miss a popup queued again for an old record, so the
    // queue is checked as well.
    EXPECT_TRUE(gui->QueuePopup().empty());
    // The record was saved with the merge.
    UserProfile& again = Relaunch();
    EXPECT_EQ(again.IAP->dicUnlockSaleLegend, (std::map<HERO, int>{{legend, 0}}));
    EXPECT_EQ(again.IAP->listActiveSaleLegend.size(), 1u);
}

// The trail is chosen from field->CurrentMergeElement when a copy of the effect is set up, so the
// element has to be written before the copy is spawned or ensured. In ElementTrail, FIRE is at
// index 2 and WATER at 3.
TEST_F(MergePresentationTest, OnlyTheMergedHerosElementTrailPlays) {
    engine::GameObject* fx = SimplePool::Spawn(pool->mergeSpecialFx.at(3).get());
    field->CurrentMergeElement = ELEMENT::FIRE;
    MergeFxManager* trails = MergeFxManager::Ensure(*fx);
    ASSERT_EQ(trails->ElementTrail.size(), 4u);
    // A trail counts as on only when its object is active and its particles are playing.
    auto on = [&](int i) {
        engine::ParticleSystem* t = trails->ElementTrail[static_cast<std::size_t>(i)].get();
        return t->gameObject()->activeSelf() && t->isPlaying();
    };
    EXPECT_TRUE(on(2));
    for (int i : {0, 1, 3}) EXPECT_FALSE(on(i)) << i;
    EXPECT_EQ(MergeFxManager::Ensure(*fx), trails);  // made once per copy

    // The next spawn of the copy follows the new element; NONE leaves the trails as they are.
    SimplePool::Despawn(fx);
    // Set between despawn and spawn because the reused copy reads the element as it comes out. The
    // pool hands back the same object, so the FIRE trail from its last use must also be switched
    // off.
    field->CurrentMergeElement = ELEMENT::WATER;
    EXPECT_EQ(SimplePool::Spawn(pool->mergeSpecialFx.at(3).get()), fx);
    EXPECT_TRUE(on(3));
    EXPECT_FALSE(on(2));
    field->CurrentMergeElement = ELEMENT::NONE;
    // Called directly, without a respawn, so the only possible change comes from NONE, and the
    // WATER trail has to keep playing.
    trails->InitFx();
    EXPECT_TRUE(on(3));
}

TEST_F(MergePresentationTest, MergesHoldsAndNewUnitsShowTheirPooledMarkers) {
    // Rules out the two-tier jump, so the merge has one fixed result.
    merge->doubleMergeChance = 0;
    merge->Merge(Place(HERO::NOVICE3, {-3, 1, 0}), Place(HERO::NOVICE3, {-5, 2, 0}));
    std::vector<engine::GameObject*> merged = CopiesOut(pool->effMerge.get());
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_TRUE(merged[0]->activeSelf());
    // The marker stands a fifth of the way from the first unit to the second: x is -3 + 0.2 x (-2)
    // = -3.4 and y is 1 + 0.2 x 1 = 1.2. Its z is 1.
    EXPECT_EQ(merged[0]->transform()->position(), (engine::Vector3{-3.4f, 1.2f, 1.0f}));

    // Holding a novice marks its equals at their body centres; letting go returns the markers.
    Place(HERO::NOVICE2, {-3, -1, 0});
    AbsPlayerController* equal = Place(HERO::NOVICE2, {-6, 2, 0});
    Press({-3, -1, 0});
    // At 60 frames a second, 14 frames are about 0.23 s, just past the 0.2 s hold that brings up
    // the markers.
    MoveTo({-3, -1, 0}, 14);
    ASSERT_TRUE(equal->effectSameTier);
    engine::GameObject* marker = equal->effectSameTier.get();
    // One marker in all means that the held unit gets none itself.
    EXPECT_EQ(CopiesOut(pool->fxSameTier.get()), std::vector<engine::GameObject*>{marker});
    EXPECT_EQ(marker->transform()->parent(), equal->transform());
    engine::Vector2 centre;
    // The marker is a child of the unit, so the collider's offset is its local position, and it
    // moves along with the unit.
    if (auto* box = equal->GetComponent<engine::BoxCollider2D>()) centre = box->offset();
    EXPECT_EQ(marker->transform()->localPosition(), (engine::Vector3{centre.x, centre.y, 0}));
    Release({-3, -1, 0});
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(marker->GetComponent<PoolMember>()->queued);

    // A unit from a reward wears the new label, which goes back by itself.
    AbsPlayerController* fresh = field->Spawn(HERO::NOVICE4, {-4, 0, 0}, true, false, false, true);
    std::vector<engine::GameObject*> labels = CopiesOut(pool->labelNew.get());
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->transform()->parent(), fresh->transform());
    EXPECT_TRUE(labels[0]->activeSelf());
    app.StepSeconds(2.0);
    EXPECT_FALSE(labels[0]->activeSelf());
}

// Holds a hero and then a novice, and checks that the one pooled panel switches between its hero
// group and its novice name.
TEST_F(MergePresentationTest, HoldingAUnitShowsItsInfoPanelUntilLetGo) {
    const HERO hero = HeroOf(RARITY::EPIC);
    profile->AddReward(Reward(std::string(EnumName(hero)), 1, 4), AnalyticEnum::Action::Other, false, false);
    AbsPlayerController* unit = field->FindHero(hero);  // the grant placed it
    // Used when the grant did not leave the hero on the field, for example when there was no room
    // for it.
    if (!unit) unit = Place(hero, {-3, 0, 0});
    ASSERT_NE(unit, nullptr);
    // A unit that is still entering cannot be picked up, so it is made ready by hand before the
    // press.
    unit->SetCanMerge(true);
    const engine::Vector3 at = unit->transform()->position();
    Press(at);
    // 65 frames are about 1.08 s, just over the one second a hold needs to show the panel.
    MoveTo(at, 65);
    InfoHero* info = field->infoHero.get();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->transform()->parent(), unit->transform());
    EXPECT_EQ(info->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_TRUE(info->heroGroup->activeSelf());
    EXPECT_FALSE(info->txtNoviceName->gameObject()->activeSelf());
    EXPECT_EQ(info->txtLevelName->text(), "Lv.1 " + Localization::Get(EnumName(hero)));
    EXPECT_EQ(info->starBar->Star, 4);
    EXPECT_EQ(info->starBar->Rarity, RARITY::EPIC);
    const double cp = unit->playerParameter->statAll->GetCombatPoint();
    // Without this check, two zero values would make the text comparison below pass without
    // proving anything.
    EXPECT_GT(cp, 0.0);
    EXPECT_EQ(info->txtCombatPoint->text(), Utils::ToFormatString(cp));
    Release(at);
    // The field forgets the panel, but the copy is only switched off, so the raw pointer info
    // stays usable and is compared with the next panel below.
    EXPECT_EQ(field->infoHero.get(), nullptr);
    EXPECT_FALSE(info->gameObject()->activeSelf());

    // A novice shows its name, not the hero group; the panel copy is reused.
    app.StepSeconds(1.0);
    Place(HERO::NOVICE7, {-6, 1, 0});
    Press({-6, 1, 0});
    MoveTo({-6, 1, 0}, 65);
    ASSERT_EQ(field->infoHero.get(), info);
    EXPECT_FALSE(info->heroGroup->activeSelf());
    EXPECT_TRUE(info->txtNoviceName->gameObject()->activeSelf());
    EXPECT_EQ(info->txtNoviceName->text(), Localization::Get("NOVICE7"));
    Release({-6, 1, 0});
}

}  // namespace
