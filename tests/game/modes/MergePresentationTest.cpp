#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FieldFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/SubsystemConfig.h"
#include "game/data/HeroesData.h"
#include "game/data/IAPData.h"
#include "game/data/OtherData.h"
#include "game/data/TutorialData.h"
#include "game/data/UserDataLinks.h"
#include "game/features/PopupShowReward.h"
#include "game/heroes/StarBar.h"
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

    HERO HeroOf(RARITY rarity) {
        auto heroes = config->HeroSystemCfg->GetListHeroByRarity(rarity);
        EXPECT_FALSE(heroes.empty()) << EnumName(rarity);
        return heroes.empty() ? HERO::NONE : heroes.front()->CodeName;
    }
    bool Playing(PopupMergeHero* p, int index) { return p->listEffect.at(index)->isPlaying(); }
    bool Open(PopupMergeHero* p) { return p->IsOpen() && p->gameObject()->activeSelf(); }

    GUIManager* gui = nullptr;
};

TEST_F(MergePresentationTest, TapsDuringTheIntroShowTheResultThenAllowClosingThenClose) {
    const HERO epic = HeroOf(RARITY::EPIC);
    engine::GameObject* fx = engine::GameObject::Create("MergeFx");
    PopupMergeHero* popup = PopupMergeHero::Show(epic, true, 3.45f, fx, RESOURCE::NOVICE_PIECE);
    ASSERT_NE(popup, nullptr);
    app.Step();
    EXPECT_FALSE(popup->fxDone);
    EXPECT_FALSE(popup->isEnableClose);
    EXPECT_EQ(popup->txtAddPiece->text(), "Obtained Novice Piece x2");
    EXPECT_EQ(popup->txtName->text(), Localization::Get(EnumName(epic)));
    EXPECT_TRUE(popup->shareBtn->gameObject()->activeSelf());
    EXPECT_TRUE(popup->uncommonGroup->activeSelf());
    EXPECT_EQ(popup->starBar->Star, 4);

    // First tap: the effect object goes, the epic effect plays, the intro runs at once.
    popup->btnClose->onClick.Invoke();
    EXPECT_TRUE(popup->fxDone);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_TRUE(Playing(popup, 1));
    EXPECT_FALSE(Playing(popup, 0));
    EXPECT_FLOAT_EQ(popup->delayAnimIn, 0.0f);
    EXPECT_TRUE(Open(popup));
    // Second tap: closing is allowed, still open.
    popup->btnClose->onClick.Invoke();
    EXPECT_TRUE(popup->isEnableClose);
    EXPECT_TRUE(Open(popup));
    // The scheduled calls of the intro do not run a second time.
    app.StepSeconds(4.0);
    EXPECT_TRUE(Open(popup));
    // Third tap closes.
    popup->btnClose->onClick.Invoke();
    app.StepSeconds(1.0);
    EXPECT_FALSE(Open(popup));
}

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
    EXPECT_NEAR(popup->imgProgess->fillAmount(), 2.5f / 7.4f, 0.02f);
    EXPECT_EQ(popup->txtCloseIn->text(), "Closes in 2");
    app.StepSeconds(2.4);
    EXPECT_TRUE(Open(popup));
    app.StepSeconds(0.2);
    app.StepSeconds(1.0);
    EXPECT_FALSE(Open(popup));
}

TEST_F(MergePresentationTest, ANoviceTierShowsNoRarityGroupNoEffectAndItsAvatar) {
    PopupMergeHero* popup = PopupMergeHero::Show(HERO::NOVICE5, false, 0.3f, nullptr, RESOURCE::NOVICE_PIECE);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->uncommonGroup->activeSelf());
    EXPECT_TRUE(popup->artWork->gameObject()->activeSelf());
    EXPECT_FALSE(popup->heroView->gameObject()->activeSelf());
    EXPECT_FALSE(popup->noviceView->gameObject()->activeSelf());
    app.StepSeconds(0.5);
    EXPECT_TRUE(popup->isEnableClose);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Playing(popup, i)) << i;
    // An opening while it is open changes nothing.
    popup->OnAppear(HERO::NOVICE6, true);
    EXPECT_EQ(popup->myHero, HERO::NOVICE5);
    EXPECT_FALSE(popup->shareBtn->gameObject()->activeSelf());
}

TEST_F(MergePresentationTest, AHeroWithSkeletalArtPlaysItsIdleInTheHeroView) {
    const HERO rare = HeroOf(RARITY::RARE);
    for (HeroConfig& h : config->HeroSystemCfg->ListHeroes)
        if (h.CodeName == rare) h.skeletonData = "Spine_Test";
    PopupMergeHero* popup = PopupMergeHero::Show(rare, false, 0.3f, nullptr, RESOURCE::NOVICE_PIECE);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->artWork->gameObject()->activeSelf());
    ASSERT_TRUE(popup->heroView->gameObject()->activeSelf());
    app.Step();
    EXPECT_TRUE(popup->heroView->state().IsPlaying("idle"));
    EXPECT_EQ(popup->heroView->skeletonData()->name(), "Spine_Test");
    EXPECT_FALSE(popup->noviceView->gameObject()->activeSelf());
    app.StepSeconds(0.5);
    popup->Close();
    EXPECT_FALSE(popup->heroView->gameObject()->activeSelf());
}

TEST_F(MergePresentationTest, SharingPaysTheGemRewardOncePerHeroWhenTheSheetOpens) {
    config->SubsystemCfg->NewHeroShareReward = 30;
    std::function<void()> sheetOpened;
    UserDataLinks::DeviceShare = [&](std::function<void()> action) { sheetOpened = std::move(action); };
    const HERO rare = HeroOf(RARITY::RARE);
    const std::int64_t gems = profile->GetResouces(RESOURCE::GEM);
    PopupMergeHero* popup = PopupMergeHero::Show(rare, true, 0.3f, nullptr, RESOURCE::NOVICE_PIECE);
    ASSERT_NE(popup, nullptr);
    popup->shareBtn->onClick.Invoke();
    EXPECT_FALSE(popup->shareBtn->gameObject()->activeSelf());
    ASSERT_TRUE(sheetOpened);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems);  // nothing before the sheet opens
    sheetOpened();
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems + 30);
    EXPECT_TRUE(profile->Heroes->CheckFirstClaimReward(rare));
    auto* reward = gui->GetPanel(UI_PANEL::PopupShowReward);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->IsOpen());
    // A second share of the same hero pays nothing; the flag and gems are saved.
    sheetOpened();
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems + 30);
    UserProfile& again = Relaunch();
    EXPECT_EQ(again.GetResouces(RESOURCE::GEM), gems + 30);
    EXPECT_TRUE(again.Heroes->CheckFirstClaimReward(rare));
    UserDataLinks::DeviceShare = nullptr;
}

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
        profile->TutData->Data[c.tut] = 0;
        ASSERT_NE(PopupTutorial::Show(c.tut, c.step), nullptr) << label;
        PopupMergeHero* popup =
            PopupMergeHero::Show(HERO::NOVICE2, false, 0.3f, nullptr, RESOURCE::NOVICE_PIECE);
        app.StepSeconds(0.5);
        popup->Close();
        app.Step();
        EXPECT_EQ(TutorialHelper::ShowingTut(), c.tut) << label;
        EXPECT_EQ(TutorialHelper::ShowingStep(), c.after) << label;
        PopupTutorial::Finish();
        profile->TutData->Data[c.tut] = 1000;
        app.StepSeconds(1.0);
    }

    // Midori with the hero tutorial still to come: it opens at step 5 once the popup closed.
    profile->TutData->Data[Tutorial::FirstHero] = 0;
    PopupMergeHero* popup = PopupMergeHero::Show(HERO::MIDORI, false, 0.3f, nullptr, RESOURCE::NOVICE_PIECE);
    app.StepSeconds(0.5);
    popup->Close();
    EXPECT_TRUE(TutorialHelper::IsShowingTut());
    EXPECT_EQ(TutorialHelper::ShowingTut(), Tutorial::FirstHero);
    EXPECT_EQ(TutorialHelper::ShowingStep(), 5);
}

TEST_F(MergePresentationTest, ThePairAndTheRarityChooseTheResultDelayAndCommonShowsNothing) {
    struct Case {
        HERO pair;
        RARITY rarity;
        float delay;
    };
    for (Case c : {Case{HERO::NOVICE10, RARITY::RARE, 2.4f},
                   {HERO::NOVICE10, RARITY::EPIC, 3.45f},
                   {HERO::NOVICE10, RARITY::LEGENDARY, 3.45f},
                   {HERO::NOVICE11, RARITY::RARE, 2.4f},
                   {HERO::NOVICE11, RARITY::EPIC, 2.4f},
                   {HERO::NOVICE11, RARITY::LEGENDARY, 3.45f}}) {
        const std::string label = std::string(EnumName(c.pair)) + " " + std::string(EnumName(c.rarity));
        const HERO hero = HeroOf(c.rarity);
        merge->SpawnMergeHeroFx(c.pair, hero, true, RESOURCE::NOVICE_PIECE);
        auto* popup = dynamic_cast<PopupMergeHero*>(gui->GetPanel(UI_PANEL::PopupMergeHero));
        ASSERT_NE(popup, nullptr) << label;
        EXPECT_TRUE(popup->IsOpen()) << label;
        EXPECT_EQ(popup->myHero, hero) << label;
        EXPECT_FLOAT_EQ(popup->delayAnimIn, c.delay) << label;
        EXPECT_EQ(field->CurrentMergeElement, config->HeroSystemCfg->GetHeroByName(hero)->Element) << label;
        popup->Close();
        popup->Close();
        popup->Close();
        app.StepSeconds(1.0);
        ASSERT_FALSE(popup->IsOpen()) << label;
    }
    auto* popup = dynamic_cast<PopupMergeHero*>(gui->GetPanel(UI_PANEL::PopupMergeHero));
    merge->SpawnMergeHeroFx(HERO::NOVICE10, HERO::NOVICE3, true, RESOURCE::NOVICE_PIECE);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(MergePresentationTest, AHeroMergeOpensTheResultWithTheShareOfferWhileItsRewardIsOpen) {
    config->SubsystemCfg->FirstLegendByNovice10 = 0;
    merge->Merge(Place(HERO::NOVICE11, {-3, 1, 0}), Place(HERO::NOVICE11, {-4, 1, 0}));
    auto* popup = dynamic_cast<PopupMergeHero*>(gui->GetPanel(UI_PANEL::PopupMergeHero));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->txtAddPiece->text(), "Obtained Expert Piece x1");
    EXPECT_TRUE(popup->shareBtn->gameObject()->activeSelf());
    const HERO first = popup->myHero;
    for (int i = 0; i < 3; ++i) popup->Close();
    app.StepSeconds(1.0);

    // Once shared, the same hero's result offers no share.
    profile->Heroes->SetFirstRewardClaimed(first);
    merge->SpawnMergeHeroFx(HERO::NOVICE11, first, !profile->Heroes->CheckFirstClaimReward(first),
                            RESOURCE::EXPERT_PIECE);
    EXPECT_FALSE(popup->shareBtn->gameObject()->activeSelf());
}

TEST_F(MergePresentationTest, TheTutorialMergesShowTheNextTierWithoutEffectOrShare) {
    profile->TutData->Data[Tutorial::DoubleTapMerge] = 0;
    ASSERT_NE(PopupTutorial::Show(Tutorial::DoubleTapMerge, 3), nullptr);
    merge->Merge(Place(HERO::NOVICE6, {-3, 1, 0}), Place(HERO::NOVICE6, {-4, 1, 0}));
    auto* popup = dynamic_cast<PopupMergeHero*>(gui->GetPanel(UI_PANEL::PopupMergeHero));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->myHero, HERO::NOVICE7);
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

TEST_F(MergePresentationTest, ALegendaryHerosFirstMergeRecordsAndQueuesItsSaleOnce) {
    config->SubsystemCfg->FirstLegendByNovice10 = 1;
    profile->Other->Merge10Count = 0;
    merge->Merge(Place(HERO::NOVICE10, {-3, 1, 0}), Place(HERO::NOVICE10, {-4, 1, 0}));
    auto* result = dynamic_cast<PopupMergeHero*>(gui->GetPanel(UI_PANEL::PopupMergeHero));
    ASSERT_NE(result, nullptr);
    const HERO legend = result->myHero;
    const HeroConfig* row = config->HeroSystemCfg->GetHeroByName(legend);
    ASSERT_EQ(row->Rarity, RARITY::LEGENDARY);
    const engine::DateTime now = app.clock().Now();

    EXPECT_EQ(profile->IAP->dicUnlockSaleLegend, (std::map<HERO, int>{{legend, 0}}));
    ASSERT_EQ(profile->IAP->listActiveSaleLegend.size(), 1u);
    EXPECT_EQ(profile->IAP->listActiveSaleLegend[0],
              (SaleLegendData{SHOP_PACK::Sale_Legend1, now, legend, row->Element}));
    // The sale waits behind the result and opens when it closes.
    EXPECT_EQ(gui->GetPanel(UI_PANEL::PopupSaleHero), nullptr);
    for (int i = 0; i < 3; ++i) result->Close();
    auto* sale = dynamic_cast<PopupSaleHero*>(gui->GetPanel(UI_PANEL::PopupSaleHero));
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(sale->IsOpen());
    EXPECT_EQ(sale->pack.CodeName, SHOP_PACK::Sale_Legend1);
    ASSERT_GE(sale->pack.RewardCodeName.size(), 2u);
    EXPECT_EQ(sale->pack.RewardCodeName[0], EnumName(legend));
    EXPECT_EQ(sale->pack.RewardCodeName[1], std::string(EnumName(row->Element)) + "_POINT");
    EXPECT_EQ(sale->timeEnd, now.AddDays(3));
    sale->Close();
    app.StepSeconds(1.0);

    // The same hero again: no second record, no second sale.
    merge->SpawnMergeHeroFx(HERO::NOVICE10, legend, false, RESOURCE::NOVICE_PIECE);
    EXPECT_EQ(profile->IAP->listActiveSaleLegend.size(), 1u);
    EXPECT_TRUE(gui->QueuePopup.empty());
    // The record was saved with the merge.
    UserProfile& again = Relaunch();
    EXPECT_EQ(again.IAP->dicUnlockSaleLegend, (std::map<HERO, int>{{legend, 0}}));
    EXPECT_EQ(again.IAP->listActiveSaleLegend.size(), 1u);
}

}  // namespace
