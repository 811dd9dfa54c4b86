// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/RgbImage.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/ui/Screen.h"
#include "game/shop/BlackMarketItem.h"
#include "game/shop/ScreenBlackMarket.h"
#include "game/shop/ScreenShop.h"
#include "support/OffscreenShot.h"
#include "support/ShotAssets.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

// The shop and the black market drawn offscreen at half the reference
// canvas (960 x 540), in English and Japanese.
class ShopScreenshotTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        ASSERT_TRUE(assets.Open());
        engine::ui::Screen::SetSize(960, 540);
    }
    void TearDown() override {
        assets.Close();
        engine::ui::Screen::SetSize(1920, 1080);
        ShopTest::TearDown();
    }
    std::optional<engine::RgbImage> Shot(const std::string& name) {
        return testing_support::OffscreenShot(app, name, Localization::language());
    }
    static int Near(const engine::RgbImage& f, std::uint32_t rgba, int x0, int y0, int x1, int y1) {
        return testing_support::NearColour(f, rgba, x0, y0, x1, y1);
    }
    // Pixels far from every colour given: text and pictures on the plain backgrounds.
    static int Drawn(const engine::RgbImage& f, int x0, int y0, int x1, int y1, std::uint32_t plain) {
        return (x1 - x0) * (y1 - y0) - Near(f, plain, x0, y0, x1, y1);
    }
    testing_support::ShotAssets assets;
};

TEST_F(ShopScreenshotTest, TheShopShowsItsTabsAndTheSelectedTabsCards) {
    for (const char* language : {"English", "Japanese"}) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        ScreenShop* shop = ScreenShop::Show(SHOP_TAB::HERO_PACK);
        ASSERT_NE(shop, nullptr);
        std::optional<engine::RgbImage> f = Shot("Shop");
        ASSERT_TRUE(f && f->width == 960 && f->height == 540) << language;
        // The tab column (x 55..195): tab buttons, the selected one in its highlight.
        EXPECT_GT(Near(*f, 0x34425EFF, 55, 60, 195, 520), 3000) << language;
        EXPECT_GT(Near(*f, 0xF2A93BFF, 55, 60, 195, 520), 1000) << language;
        // The newbie cards right of it, with their green buy buttons and their names drawn.
        EXPECT_GT(Near(*f, 0x253049FF, 300, 120, 940, 500), 20000) << language;
        EXPECT_GT(Near(*f, 0x27AE60FF, 300, 120, 940, 500), 2000) << language;
        EXPECT_GT(Drawn(*f, 300, 120, 940, 160, 0x253049FF), 300) << language;
        shop->Close();
        app.StepSeconds(1.0);
    }
}

TEST_F(ShopScreenshotTest, TheBlackMarketShowsSixCoveredCellsThenTheirOffers) {
    for (const char* language : {"English", "Japanese"}) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        ScreenBlackMarket* market = ScreenBlackMarket::Show();
        ASSERT_NE(market, nullptr);
        std::optional<engine::RgbImage> f = Shot("BlackMarket");
        ASSERT_TRUE(f && f->width == 960 && f->height == 540) << language;
        int covered = 0;
        for (std::uint32_t c : {0xE0A526FFu, 0xC23B6BFFu, 0x3A4A6EFFu})
            covered += Near(*f, c, 0, 60, 700, 540);
        EXPECT_GT(covered, 6 * 8000) << language;
        // The timer and count texts on the right.
        EXPECT_GT(Drawn(*f, 700, 120, 940, 230, 0x1A1422FF), 300) << language;
        for (auto& row : market->controller->scrollView->ListObjects)
            if (auto* cell = dynamic_cast<BlackMarketItem*>(row.get())) cell->Reveal();
        f = Shot("BlackMarketRevealed");
        ASSERT_TRUE(f);
        covered = 0;
        for (std::uint32_t c : {0xE0A526FFu, 0xC23B6BFFu, 0x3A4A6EFFu})
            covered += Near(*f, c, 0, 60, 700, 540);
        EXPECT_LT(covered, 6 * 2000) << language;
        EXPECT_GT(Near(*f, 0x27AE60FF, 0, 60, 960, 540), 2000) << language;  // buy buttons and the ad offer
        market->Close();
        app.StepSeconds(1.0);
        profile->IAP->RefreshBlackMarket(true);
    }
}

}  // namespace
#endif
