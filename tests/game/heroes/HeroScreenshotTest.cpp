// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/RgbImage.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/ui/Screen.h"
#include "game/heroes/HeroDetailTab.h"
#include "game/heroes/PopupEvolve.h"
#include "game/heroes/ScreenHeroDetail.h"
#include "game/heroes/StatInfoTab.h"
#include "support/LogCapture.h"
#include "support/ShotAssets.h"
#include "tests/game/heroes/HeroScreenFixture.h"

namespace {

using Pixel = std::function<bool(const std::uint8_t*)>;

// The detail screen and the evolve popup drawn offscreen at half the
// reference canvas (960 x 540): a canvas point (x, y) from the centre, y up,
// lands on pixel (480 + x / 2, 270 - y / 2).
class HeroScreenshotTest : public HeroScreenTest {
  protected:
    void SetUp() override {
        HeroScreenTest::SetUp();
        ASSERT_TRUE(assets.Open());
        engine::ui::Screen::SetSize(960, 540);
        // A super-evolved legend at star 9 with spare star-4 copies.
        Own(HERO::AKASHA, 9, {2, 0, 0, 0, 0, 1}, 120);
        Set(RESOURCE::GOLD, 50'000'000);
        Set(RESOURCE::EVO_STONE, 10'000);
    }
    void TearDown() override {
        assets.Close();
        engine::ui::Screen::SetSize(1920, 1080);
        HeroScreenTest::TearDown();
    }
    std::optional<engine::RgbImage> Capture() {
        engine::sdl::OffscreenBackend backend;
        EXPECT_TRUE(backend.ok());
        std::optional<engine::RgbImage> frame = backend.CaptureFrame();
        // MS_SCREENSHOT_DIR keeps the pictures checked.
        if (const char* dir = std::getenv("MS_SCREENSHOT_DIR"); frame && dir)
            engine::sdl::OffscreenBackend::SavePng(
                *frame, std::filesystem::path(dir) /
                            (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                             "_" + Localization::language() + ".png"));
        return frame;
    }
    // Pixels matching `is` in the canvas rectangle of centre (cx, cy) and size w x h.
    static int Count(const engine::RgbImage& f, float cx, float cy, float w, float h, const Pixel& is) {
        const int x0 = static_cast<int>(480 + (cx - w / 2) / 2),
                  x1 = static_cast<int>(480 + (cx + w / 2) / 2);
        const int y0 = static_cast<int>(270 - (cy + h / 2) / 2),
                  y1 = static_cast<int>(270 - (cy - h / 2) / 2);
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, f.height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, f.width); ++x) n += is(f.at(x, y));
        return n;
    }
    static bool Yellow(const std::uint8_t* p) { return p[0] > 200 && p[1] > 170 && p[2] < 140; }
    static bool Light(const std::uint8_t* p) { return p[0] > 190 && p[1] > 190 && p[2] > 190; }
    static bool Red(const std::uint8_t* p) { return p[0] > 180 && p[1] < 110 && p[2] < 100; }
    // Anything drawn over the popups' box colour.
    static bool OnBox(const std::uint8_t* p) {
        return std::abs(p[0] - 0x23) + std::abs(p[1] - 0x30) + std::abs(p[2] - 0x4A) > 90;
    }

    testing_support::ShotAssets assets;
};

TEST_F(HeroScreenshotTest, TheDetailScreenShowsItsTextsCopyCardsBadgeAndStatsInEveryScript) {
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Localization::SetLanguage(language));
        testing_support::LogCapture log;
        ScreenHeroDetail* screen = ScreenHeroDetail::Show(*profile->Heroes->GetHero(HERO::AKASHA), {});
        ASSERT_NE(screen, nullptr);
        app.StepSeconds(0.5);
        screen->ShowStats();
        screen->statTabs[0]->Select();
        app.StepSeconds(0.6);
        ASSERT_TRUE(screen->levelUpTab->superGroup->activeSelf());
        ASSERT_TRUE(screen->evolveBadge->activeSelf());
        std::optional<engine::RgbImage> frame = Capture();
        ASSERT_TRUE(frame && frame->width == 960 && frame->height == 540);

        // The level-up tab (820 x 880 at (480, -40)): the name, level and the
        // combat point in yellow along its top.
        EXPECT_GT(Count(*frame, 480, 330, 800, 120, Light), 150);
        EXPECT_GT(Count(*frame, 660, 266, 300, 60, Yellow), 40);
        // The two copy cards of a super hero (star 4 and star 9) in the legend's colours.
        const int cards = Count(*frame, 480, -50, 740, 170, [](const std::uint8_t* p) {
            return std::abs(p[0] - 0x16) + std::abs(p[1] - 0x1E) + std::abs(p[2] - 0x33) > 90;
        });
        EXPECT_GT(cards, 2000);
        // The evolve badge over the evolve button.
        EXPECT_GT(Count(*frame, 450, -180, 40, 40, Red), 20);
        // The stat layer: eight rows of names and values, the breakdown's total in yellow.
        EXPECT_GT(Count(*frame, -720, 60, 400, 500, Light), 400);
        EXPECT_GT(Count(*frame, -300, 170, 400, 80, Yellow), 30);
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "has no picture"));
        screen->Close();
        app.StepSeconds(1.0);
    }
}

TEST_F(HeroScreenshotTest, TheEvolvePopupShowsItsTitleCardAndPriceInEveryScript) {
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Localization::SetLanguage(language));
        testing_support::LogCapture log;
        PopupEvolve* popup = PopupEvolve::Show(HERO::AKASHA, 9);
        ASSERT_NE(popup, nullptr);
        app.StepSeconds(1.0);
        std::optional<engine::RgbImage> frame = Capture();
        ASSERT_TRUE(frame && frame->width == 960 && frame->height == 540);
        // The title in yellow over the box (1000 x 760 around the centre).
        EXPECT_GT(Count(*frame, 0, 320, 900, 70, Yellow), 50);
        // The result card and the copy spent, side by side.
        EXPECT_GT(Count(*frame, 220, 100, 220, 280, Light), 50);
        EXPECT_GT(Count(*frame, 220, 130, 180, 180, OnBox), 4000);  // the portrait
        EXPECT_GT(Count(*frame, -220, 130, 220, 220, OnBox), 8000);
        // Stone and gold amounts.
        EXPECT_GT(Count(*frame, 0, -150, 600, 80, Light), 60);
        // Nothing outside the box but the dimmed backdrop.
        EXPECT_EQ(Count(*frame, -800, 0, 200, 800, Yellow), 0);
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "has no picture"));
        popup->Close();
        app.StepSeconds(1.0);
    }
}

}  // namespace
#endif
