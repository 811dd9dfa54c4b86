/*
 * Plays a launched game from the main screen by tapping its real buttons, and checks what the
 * player's profile holds afterwards. The set-up brings a fresh run into the main scene with the
 * tutorials out of the way. From there the helpers open a screen by shortcut, find its rows and
 * popups, and tap them. Purchases are judged by balances and buy counts in the profile.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "game/data/CampaignData.h"
#include "game/data/IAPData.h"
#include "game/data/OtherData.h"
#include "game/data/ResourceData.h"
#include "game/features/PopupRating.h"
#include "game/features/ScreenMain.h"
#include "game/shop/BlackMarketItem.h"
#include "game/shop/PopupTradeConfirm.h"
#include "game/shop/ScreenBlackMarket.h"
#include "game/shop/ScreenShop.h"
#include "game/shop/ScreenTradeCenter.h"
#include "game/shop/ShopTabController.h"
#include "game/shop/ShopTabItem.h"
#include "game/shop/ShopTradeItem.h"
#include "game/ui/Shortcut.h"
#include "game/ui/UIScrollview.h"
#include "tests/game/launch/LaunchFixture.h"

namespace {

using launch_test::LaunchTest;

class ShopFromMainTest : public LaunchTest {
  protected:
    // The profile is fetched last, after the run has started and entered the main scene. The
    // fixture only borrows the pointer.
    void SetUp() override {
        LaunchTest::SetUp();
        StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
        TapIntoMainScene();
        FinishAllTutorials();
        user = UserProfile::Peek();
    }
    // Gives null when the screen on show is of another type, so it also serves as the check of
    // which screen is up.
    template <typename T>
    T* Current() {
        return dynamic_cast<T*>(GUIManager::Peek()->GetCurrentScreen());
    }
    // A panel that is found but not open counts as absent.
    template <typename T>
    T* OpenPopup(UI_PANEL id) {
        auto* p = dynamic_cast<T*>(GUIManager::Peek()->GetPanel(id));
        return p && p->IsOpen() ? p : nullptr;
    }
    // The extra frames let the screen change run before a test asks for the current screen.
    void Go(ShortcutType type) {
        Shortcut::GoTo(type);
        app->StepFrames(3);
    }
    // A null component returns false without failing the test; a tap that does not click is
    // reported, and the test goes on.
    static bool Tap(engine::Component* c) {
        if (!c) return false;
        const auto r = engine::ui::EventSystem::Tap(c->gameObject());
        EXPECT_TRUE(r.clicked) << c->gameObject()->name() << " " << r.error;
        return r.clicked;
    }
    // Counts from zero; null for no list, an index past the end or an object of another type.
    static ShopBasicItem* Row(ShopTabController* list, std::size_t i) {
        return list && i < list->scrollView->ListObjects.size()
                   ? dynamic_cast<ShopBasicItem*>(list->scrollView->ListObjects[i].get())
                   : nullptr;
    }
    std::int64_t Held(RESOURCE r) { return user->GetResouces(r); }
    UserProfile* user = nullptr;
};

// One continuous run: each purchase starts from the balances the earlier ones left.
TEST_F(ShopFromMainTest, ANewPlayerBuysOfEveryKindFromTheMainScreen) {
    // A store pack: the newbie tab the shop opens at.
    Go(ShortcutType::Shop);
    auto* shop = Current<ScreenShop>();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->SelectedTab(), SHOP_TAB::NEWBIE_PACK);
    ShopBasicItem* newbie = Row(shop->shopTabNewbie->controller.get(), 0);
    ASSERT_NE(newbie, nullptr);
    ASSERT_EQ(newbie->cfg.CodeName, SHOP_PACK::Newbie_Pack1);
    // Baseline for both diamond checks: starting from 50, the first pack makes it 250 and the hero
    // pack's price of 100 leaves 150.
    const std::int64_t diamonds = Held(RESOURCE::DIAMOND);
    Tap(newbie->Interaction.get());
    app->StepFrames(3);
    EXPECT_EQ(Held(RESOURCE::DIAMOND), diamonds + 200);
    EXPECT_TRUE(newbie->IsSoldOut());
    app->StepSeconds(6);  // the reward popup closes by itself

    // A pack for diamonds, then back to the main screen.
    ShopTabItem* heroTab = shop->listTab[2].get();
    // The tab is picked by position, so its kind is checked before anything in it is bought.
    ASSERT_EQ(heroTab->Tab, SHOP_TAB::HERO_PACK);
    Tap(heroTab->toggle.get());
    EXPECT_EQ(shop->SelectedTab(), SHOP_TAB::HERO_PACK);
    Tap(Row(heroTab->controller.get(), 0)->Interaction.get());
    EXPECT_EQ(Held(RESOURCE::DIAMOND), diamonds + 200 - 100);
    EXPECT_EQ(user->IAP->GetPack(SHOP_PACK::HeroPack1)->BuyCount, 1);
    app->StepSeconds(6);
    Tap(shop->closeButton.get());
    app->StepFrames(3);
    EXPECT_NE(Current<ScreenMain>(), nullptr);

    // A trade.
    user->Resources->UpdateResource(RESOURCE::NOVICE_PIECE, 500, false);
    Go(ShortcutType::Trade);
    auto* trade = Current<ScreenTradeCenter>();
    ASSERT_NE(trade, nullptr);
    const std::int64_t stones = Held(RESOURCE::EVO_STONE);
    Tap(Row(trade->listTab[0]->controller.get(), 3)->Interaction.get());  // ten stones, in the first line
    ASSERT_NE(OpenPopup<PopupTradeConfirm>(UI_PANEL::PopupTradeConfirm), nullptr);
    Tap(OpenPopup<PopupTradeConfirm>(UI_PANEL::PopupTradeConfirm)->confirmButton.get());
    // No frame is stepped after the confirming tap, so the stones must arrive within the tap
    // itself.
    EXPECT_EQ(Held(RESOURCE::EVO_STONE), stones + 10);
    app->StepSeconds(6);
    Tap(trade->closeButton.get());
    app->StepFrames(3);

    // A black-market cell: revealed, then bought.
    user->Resources->UpdateResource(RESOURCE::GEM, 100000, false);
    user->Resources->UpdateResource(RESOURCE::GOLD, 100000000, false);
    user->Resources->UpdateResource(RESOURCE::DIAMOND, 100000, false);
    Go(ShortcutType::BlackMarket);
    auto* market = Current<ScreenBlackMarket>();
    ASSERT_NE(market, nullptr);
    auto* cell = dynamic_cast<BlackMarketItem*>(market->controller->scrollView->ListObjects[0].get());
    ASSERT_NE(cell, nullptr);
    Tap(cell->revealBtn.get());
    // Gives the reveal half a second to play before the same cell is tapped to buy.
    app->StepSeconds(0.5);
    Tap(cell->Interaction.get());
    Tap(OpenPopup<PopupTradeConfirm>(UI_PANEL::PopupTradeConfirm)->confirmButton.get());
    // The pack's name is read from the cell, so the check does not depend on which pack it offers.
    EXPECT_EQ(user->IAP->GetPack(cell->cfg.CodeName)->BuyCount, 1);
}

TEST_F(ShopFromMainTest, TheRatingQueuedAtLevelFiftyOpensTheRatingPopup) {
    auto* main = Current<ScreenMain>();
    ASSERT_NE(main, nullptr);
    user->Campaign->HighestStageAllZone = 491;
    // No real level is -1, so the remembered level differs from the current one when the update is
    // called by hand.
    main->lastPlayerLevel = -1;
    main->UpdatePlayerInfo();
    // The popup is queued rather than opened at once, so the test steps until it shows, for at
    // most five seconds.
    ASSERT_TRUE(StepUntil([&] { return OpenPopup<PopupRating>(UI_PANEL::PopupRating) != nullptr; }, 5.0));
    Tap(OpenPopup<PopupRating>(UI_PANEL::PopupRating)->btnRate.get());
    // Nothing else in the popup is tapped first, so 5 is the rating it stores by itself.
    EXPECT_EQ(user->Other->RatedGame, 5);
}

}  // namespace
