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
#include "game/heroes/ScreenCommander.h"
#include "game/heroes/ScreenHire.h"
#include "game/heroes/ScreenInventory.h"
#include "game/launch/GamePanels.h"
#include "support/LogCapture.h"
#include "support/ShotAssets.h"
#include "tests/game/heroes/HeroScreenFixture.h"

namespace {

using Pixel = std::function<bool(const std::uint8_t*)>;

// The commander, hire and inventory screens drawn offscreen at half the
// reference canvas: a canvas point (x, y) from the centre, y up, lands on
// pixel (480 + x / 2, 270 - y / 2).
class MetaScreenshotTest : public HeroScreenTest {
  protected:
    void SetUp() override {
        HeroScreenTest::SetUp();
        GamePanels::Register();
        ASSERT_TRUE(assets.Open());
        engine::ui::Screen::SetSize(960, 540);
        Set(RESOURCE::STAR_POINT, 500);
        Set(RESOURCE::GEM_BOX, 3);
        Set(RESOURCE::HIRE_TICKET, 12);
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
        if (const char* dir = std::getenv("MS_SCREENSHOT_DIR"); frame && dir)
            engine::sdl::OffscreenBackend::SavePng(
                *frame, std::filesystem::path(dir) /
                            (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                             "_" + Localization::language() + ".png"));
        return frame;
    }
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
    static bool Green(const std::uint8_t* p) { return p[1] > 130 && p[0] < 90 && p[2] < 110; }
    // Anything drawn over the screens' backdrop colour.
    static bool OnBackdrop(const std::uint8_t* p) {
        return std::abs(p[0] - 0x16) + std::abs(p[1] - 0x20) + std::abs(p[2] - 0x3A) > 60;
    }
    // Draws a screen in both scripts and runs its checks.
    void InEveryScript(const std::function<UIPanel*()>& open,
                       const std::function<void(const engine::RgbImage&)>& check) {
        for (const char* language : {"English", "Japanese"}) {
            SCOPED_TRACE(language);
            ASSERT_TRUE(Localization::SetLanguage(language));
            testing_support::LogCapture log;
            UIPanel* screen = open();
            ASSERT_NE(screen, nullptr);
            app.StepSeconds(0.6);
            std::optional<engine::RgbImage> frame = Capture();
            ASSERT_TRUE(frame && frame->width == 960 && frame->height == 540);
            // The title in yellow across the top bar.
            EXPECT_GT(Count(*frame, 0, 480, 600, 90, Yellow), 50);
            check(*frame);
            EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "has no picture"));
            screen->Close();
            app.StepSeconds(1.0);
        }
    }

    testing_support::ShotAssets assets;
};

TEST_F(MetaScreenshotTest, TheCommanderScreenShowsItsFigureStatsAndLevelUp) {
    InEveryScript([] { return ScreenCommander::Show(); },
                  [](const engine::RgbImage& f) {
                      // The commander's figure over its stage, its name under it.
                      EXPECT_GT(Count(f, -560, 50, 480, 520, OnBackdrop), 8000);
                      EXPECT_GT(Count(f, -560, -290, 560, 70, Light), 60);
                      // Five stats at level 1, their names and values.
                      EXPECT_GT(Count(f, 170, -60, 760, 440, Light), 300);
                      // The green level-up button, the experience bar's text above it.
                      EXPECT_GT(Count(f, 710, -170, 300, 100, Green), 1500);
                      EXPECT_GT(Count(f, 710, 80, 300, 36, Light), 20);
                  });
}

TEST_F(MetaScreenshotTest, TheHireBoardShowsEightCandidatesAndTheTimeLeft) {
    InEveryScript([] { return ScreenHire::Show(); },
                  [](const engine::RgbImage& f) {
                      // Two rows of four candidate cells with their avatars and names.
                      EXPECT_GT(Count(f, -460, -60, 820, 520, OnBackdrop), 40000);
                      EXPECT_GT(Count(f, -460, -60, 820, 520, Light), 200);
                      // No candidate chosen yet: the hint; the week's time left at the top right.
                      EXPECT_GT(Count(f, 460, -60, 800, 100, Light), 100);
                      EXPECT_GT(Count(f, 630, 480, 400, 70, Light), 60);
                  });
}

TEST_F(MetaScreenshotTest, TheInventoryShowsItsHeldItemsInAGrid) {
    InEveryScript([] { return ScreenInventory::Show(); },
                  [](const engine::RgbImage& f) {
                      // The first cells hold the items: icons, quantities, the new box's marker.
                      EXPECT_GT(Count(f, -450, 190, 640, 200, OnBackdrop), 2000);
                      EXPECT_GT(Count(f, -450, 150, 640, 60, Light), 100);
                      EXPECT_GT(Count(f, -164, 248, 40, 40, Red), 100);
                      // The two tabs with their captions, the item tab marked.
                      EXPECT_GT(Count(f, -170, 400, 300, 90, Light), 40);
                      EXPECT_GT(Count(f, -170, 350, 300, 10, Yellow), 100);
                      EXPECT_EQ(Count(f, 170, 350, 300, 10, Yellow), 0);
                  });
}

}  // namespace
#endif
