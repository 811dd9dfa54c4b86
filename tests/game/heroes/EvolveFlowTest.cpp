#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/ShopPack.h"
#include "game/data/EvoRewardClaimAction.h"
#include "game/data/IAPData.h"
#include "game/heroes/EvoRewardTab.h"
#include "game/heroes/HeroDetailTab.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/HeroMaterialItem.h"
#include "game/heroes/PopupEvoReward.h"
#include "game/heroes/PopupEvolve.h"
#include "game/heroes/ScreenHeroDetail.h"
#include "tests/game/heroes/HeroScreenFixture.h"

namespace {

class EvolveFlowTest : public HeroScreenTest {
  protected:
    void SetUp() override {
        HeroScreenTest::SetUp();
        Set(RESOURCE::GOLD, 100'000'000);
        Set(RESOURCE::EVO_STONE, 100'000);
        HeroLinks::ShowSaleHero = [this](const ShopPack& pack, const engine::DateTime&) {
            opened.push_back("sale:" + EnumToString(pack.CodeName) + ":" + pack.RewardCodeName.front());
        };
    }
    // The panels opened from the queue, in order, until it is empty.
    void DrainQueue() {
        for (int i = 0; i < 20; ++i) {
            app.StepSeconds(0.6);
            UIPanel* top = gui->GetTopPopup();
            if (!top) {
                if (gui->QueuePopup().empty()) return;
                gui->CheckPopupQueue();
                continue;
            }
            opened.push_back(std::string(EnumName(top->GetID())));
            top->Close();
        }
    }

    std::vector<std::string> opened;
};

TEST_F(EvolveFlowTest, AnEvolveQueuesSuccessRefundAndSaleAfterThePopupCloses) {
    Own(HERO::AKASHA, 6, {0, 2, 2});  // a legend at star 6 with two spare star-5 copies
    PopupEvolve* popup = PopupEvolve::Show(HERO::AKASHA, 6);
    ASSERT_NE(popup, nullptr);
    app.StepSeconds(0.6);
    // A double tap on Evolve evolves once.
    popup->evolveButton->Press();
    popup->evolveButton->Press();
    EXPECT_EQ(profile->Heroes->GetHero(HERO::AKASHA)->Star, 7);
    EXPECT_EQ(profile->Heroes->GetHero(HERO::AKASHA)->GetMaterialCountByStar(7), 1);
    DrainQueue();
    EXPECT_EQ(opened, (std::vector<std::string>{"PopupEvolveSuccess", "PopupShowReward"}));

    // From star 5 the legend's sale follows the success popup.
    opened.clear();
    Own(HERO::IRIS, 4, {2});
    PopupEvolve::Show(HERO::IRIS, 4);
    app.StepSeconds(0.6);
    gui->GetPanel(UI_PANEL::PopupEvolve)->GetComponent<PopupEvolve>()->Evolve();
    DrainQueue();
    EXPECT_EQ(opened, (std::vector<std::string>{"PopupEvolveSuccess", "sale:Sale_Legend2:IRIS"}));
}

TEST_F(EvolveFlowTest, ARewardTabPaysOnceAndAPreviewChangesNothing) {
    Own(HERO::LISA, 5, {0, 1});
    Set(RESOURCE::FIRE_POINT, 0);
    PopupEvoReward* popup = PopupEvoReward::Show(*profile->Heroes->GetHero(HERO::LISA));
    ASSERT_NE(popup, nullptr);
    app.StepSeconds(0.6);
    ASSERT_EQ(popup->listTab.size(), 4u);
    EvoRewardTab& star5 = *popup->listTab[1];
    EvoRewardTab& star6 = *popup->listTab[2];
    EXPECT_FALSE(star6.claimButton->gameObject()->activeSelf());
    EXPECT_TRUE(star6.disabledButton->activeSelf());
    ASSERT_TRUE(star5.claimButton->gameObject()->activeSelf());
    star5.claimButton->Press();
    star5.claimButton->Press();
    star5.ClaimReward();
    const std::int64_t paid = Held(RESOURCE::FIRE_POINT);
    EXPECT_GT(paid, 0);
    EXPECT_EQ(paid, EvoRewardClaimAction::RewardOf(HERO::LISA, 5).Quantity);
    EXPECT_TRUE(star5.claimedMark->activeSelf());
    popup->Close();
    app.StepSeconds(1.0);

    // A preview of a hero not owned: its card opens the detail on a made-up
    // record (the same one twice); levels, evolves and claims stay withheld.
    auto b = engine::ui::Builder::NewCanvas("Cards");
    HeroItem* card = HeroItem::Make(b, "Card", 220, 280);
    card->Init(*config->HeroSystemCfg->GetHeroByName(HERO::AKASHA));
    EXPECT_TRUE(card->lockObj->activeSelf());
    card->PeekInfo();
    const Hero* preview = card->Data();
    ASSERT_TRUE(preview && preview->IsFake);
    EXPECT_EQ(preview->Materials, std::vector<int>{1});
    card->PeekInfo();
    EXPECT_EQ(card->Data(), preview);
    auto* screen = dynamic_cast<ScreenHeroDetail*>(gui->GetPanel(UI_PANEL::HeroDetailScreen));
    ASSERT_NE(screen, nullptr);
    app.StepSeconds(0.6);
    EXPECT_FALSE(screen->levelUpTab->levelUpButton->gameObject()->activeSelf());
    screen->levelUpTab->LevelUpHeroByAmount(1);
    screen->EvolveHero();
    UIPanel* evolve = gui->GetPanel(UI_PANEL::PopupEvolve);
    EXPECT_TRUE(!evolve || !evolve->IsOpen());
    PopupEvoReward::Show(*preview);
    app.StepSeconds(0.6);
    auto* rewards = dynamic_cast<PopupEvoReward*>(gui->GetPanel(UI_PANEL::PopupEvoReward));
    EXPECT_FALSE(rewards->listTab[0]->claimButton->gameObject()->activeSelf());
    rewards->listTab[0]->ClaimReward();
    EXPECT_EQ(profile->Heroes->GetHero(HERO::AKASHA), nullptr);
    EXPECT_EQ(Held(RESOURCE::GOLD), 100'000'000);
    EXPECT_EQ(Held(RESOURCE::WATER_POINT), 0);
}

TEST_F(EvolveFlowTest, CopyCardMarkersFollowTheCopiesAndTheBadgeTheChosenStar) {
    struct Case {
        int heroStar, cardStar;
        std::vector<int> copies;
        bool evolve, dismiss;
    } cases[] = {
        {4, 4, {1}, false, false},        // the hero's own copy alone
        {4, 4, {2}, true, true},          // a spare copy at the hero's star
        {6, 5, {0, 1, 1}, false, true},   // one copy below the hero's star is spare
        {6, 7, {0, 0, 1}, false, false},  // past the list
    };
    for (const Case& c : cases) {
        Hero h(HERO::LISA);
        h.Star = c.heroStar;
        h.Materials = c.copies;
        h.InfoChecked = true;
        h.EvolveRewards = {1, 1, 1, 1};
        EXPECT_EQ(HeroMaterialItem::ShowsEvolve(h, c.cardStar), c.evolve) << c.heroStar << "/" << c.cardStar;
        EXPECT_EQ(HeroMaterialItem::ShowsDismiss(h, c.cardStar), c.dismiss)
            << c.heroStar << "/" << c.cardStar;
        EXPECT_FALSE(HeroMaterialItem::ShowsReward(h, c.cardStar));
    }
    Hero fresh(HERO::LISA);
    fresh.EvolveRewards = {1, 0, 1, 1};
    fresh.InfoChecked = true;
    EXPECT_TRUE(HeroMaterialItem::ShowsReward(fresh, 5));
    EXPECT_FALSE(HeroMaterialItem::ShowsReward(fresh, 4));

    // A star-7 hero that is not super, with spare star-4 copies, shows the
    // evolve badge though its one star-7 copy has no spare.
    Own(HERO::LISA, 7, {2, 0, 0, 1});
    ScreenHeroDetail* screen = ScreenHeroDetail::Show(*profile->Heroes->GetHero(HERO::LISA), {});
    app.StepSeconds(0.6);
    EXPECT_EQ(screen->levelUpTab->CurrentSelectStar, 7);
    EXPECT_TRUE(screen->evolveBadge->activeSelf());
    // Picking the star-4 card (two copies) keeps it; an empty list of the
    // picked star moves the pick to the highest star with copies.
    screen->levelUpTab->normalCards[0]->Select();
    EXPECT_EQ(screen->levelUpTab->CurrentSelectStar, 4);
    EXPECT_TRUE(screen->evolveBadge->activeSelf());
    screen->levelUpTab->CurrentSelectStar = 6;
    screen->levelUpTab->Refresh();
    EXPECT_EQ(screen->levelUpTab->CurrentSelectStar, 7);
}

TEST_F(EvolveFlowTest, NextAndPreviousWrapAndAGrantMeanwhileKeepsTheListValid) {
    Own(HERO::LISA, 4, {1});
    Own(HERO::GON, 4, {1});
    Own(HERO::MAKI, 4, {1});
    ScreenHeroDetail* screen =
        ScreenHeroDetail::Show(*profile->Heroes->GetHero(HERO::MAKI), {HERO::LISA, HERO::GON, HERO::MAKI});
    app.StepSeconds(0.6);
    EXPECT_TRUE(screen->nextButton->gameObject()->activeSelf());
    EXPECT_EQ(screen->CurrentShowingIndex, 2);
    screen->Next();
    EXPECT_EQ(screen->Code(), HERO::LISA);
    // Granting heroes moves the saved records; the screen holds codes.
    for (HERO h : {HERO::AKASHA, HERO::IRIS, HERO::HORUS, HERO::JOKER, HERO::RAZE})
        profile->Heroes->AddHero(h, 1, 4);
    screen->Previous();
    EXPECT_EQ(screen->Code(), HERO::MAKI);
    EXPECT_EQ(screen->Data(), profile->Heroes->GetHero(HERO::MAKI));
    EXPECT_EQ(screen->levelUpTab->Data(), profile->Heroes->GetHero(HERO::MAKI));
    ScreenHeroDetail::Show(*profile->Heroes->GetHero(HERO::GON), {HERO::GON});
    EXPECT_FALSE(screen->nextButton->gameObject()->activeSelf());
    screen->Next();
    EXPECT_EQ(screen->Code(), HERO::GON);
}

}  // namespace
