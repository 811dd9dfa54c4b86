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
#include "game/data/FormationData.h"
#include "game/data/UserDataLinks.h"
#include "game/heroes/FormationGroup.h"
#include "game/heroes/HeroDetailTab.h"
#include "game/heroes/HeroMaterialItem.h"
#include "game/heroes/ScreenDismiss.h"
#include "game/heroes/ScreenHero.h"
#include "support/LogCapture.h"
#include "support/ShotAssets.h"
#include "tests/game/heroes/HeroScreenFixture.h"

namespace {

using Pixel = std::function<bool(const std::uint8_t*)>;

// The hero screen and the dismiss screen drawn offscreen at half the
// reference canvas: canvas point (x, y) from the centre, y up, lands on
// pixel (480 + x / 2, 270 - y / 2).
class ArrangeScreenshotTest : public HeroScreenTest {
  protected:
    // The base fixture runs first because Own and profile come from it. The three owned heroes are
    // what both tests look for; their copy lists start at star 4, so AKASHA's {3, 2} means three
    // star-4 and two star-5 copies.
    void SetUp() override {
        HeroScreenTest::SetUp();
        ASSERT_TRUE(assets.Open());
        engine::ui::Screen::SetSize(960, 540);
        // Three usable slots leave the fourth and fifth locked, which the editor test checks by
        // colour.
        UserDataLinks::MaxHeroInBattle = [] { return 3; };
        Own(HERO::LISA, 4, {1}, 20);
        Own(HERO::MIDORI, 4, {2}, 15);
        Own(HERO::AKASHA, 5, {3, 2}, 40);
        // With LISA alone in the formation, the first slot is filled and her card is the one that
        // gets the green tick.
        profile->Formation->CampaignFormation = {FormationUnit(HERO::LISA)};
    }
    // The slot hook and the screen size are global, so they are put back here to keep them from
    // leaking into later tests.
    void TearDown() override {
        UserDataLinks::MaxHeroInBattle = nullptr;
        assets.Close();
        engine::ui::Screen::SetSize(1920, 1080);
        HeroScreenTest::TearDown();
    }
    // EXPECT is used because gtest's ASSERT macros do not compile in a function that returns a
    // value. Callers therefore have to test the optional before reading the frame.
    std::optional<engine::RgbImage> Capture() {
        engine::sdl::OffscreenBackend backend;
        EXPECT_TRUE(backend.ok());
        std::optional<engine::RgbImage> frame = backend.CaptureFrame();
        // A PNG is written only when the variable is set and a frame exists. The language in the
        // file name keeps the second pass of a test from overwriting the first.
        if (const char* dir = std::getenv("MS_SCREENSHOT_DIR"); frame && dir)
            engine::sdl::OffscreenBackend::SavePng(
                *frame, std::filesystem::path(dir) /
                            (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                             "_" + Localization::language() + ".png"));
        return frame;
    }
    // Counts the pixels accepted by the predicate in a box given by its centre and size in canvas
    // units. The box (640, -400, 340, 100) becomes columns 715 to 884 and rows 445 to 494, 8500
    // pixels in all, which gives the thresholds below their scale.
    static int Count(const engine::RgbImage& f, float cx, float cy, float w, float h, const Pixel& is) {
        const int x0 = static_cast<int>(480 + (cx - w / 2) / 2),
                  x1 = static_cast<int>(480 + (cx + w / 2) / 2);
        // Canvas y grows upwards and pixel rows grow downwards, so the upper edge, cy + h / 2,
        // gives the smaller row.
        const int y0 = static_cast<int>(270 - (cy + h / 2) / 2),
                  y1 = static_cast<int>(270 - (cy - h / 2) / 2);
        int n = 0;
        // Clamping keeps reads inside the image: the selection panel's box reaches down to row
        // 545, but counting stops at 540.
        for (int y = std::max(y0, 0); y < std::min(y1, f.height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, f.width); ++x) n += is(f.at(x, y));
        return n;
    }
    // The three channel differences are summed and must stay below 30. The panel colour 0x101828
    // and the locked slot colour 0x141926 differ by only 7, so the position of the box has to tell
    // them apart.
    static bool Near(const std::uint8_t* p, int r, int g, int b) {
        return std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) < 30;
    }
    static bool Light(const std::uint8_t* p) { return p[0] > 190 && p[1] > 190 && p[2] > 190; }
    // Red below 120 means a pixel that passes Light can never pass here, so light captions do not
    // count as a tick.
    static bool Green(const std::uint8_t* p) { return p[1] > 170 && p[0] < 120 && p[2] < 150; }

    testing_support::ShotAssets assets;
};

TEST_F(ArrangeScreenshotTest, TheEditorOpensItsHeroListOverTheHeroesInEveryScript) {
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Localization::SetLanguage(language));
        // Created before the screen is shown, and anew for each language, so the picture check
        // covers the building of this pass's screen.
        testing_support::LogCapture log;
        ScreenHero* screen = ScreenHero::Show();
        ASSERT_NE(screen, nullptr);
        app.StepSeconds(0.5);
        screen->formationGroup->StartSelectHero();
        app.StepSeconds(0.5);
        std::optional<engine::RgbImage> frame = Capture();
        // Count has the 960x540 centre built in, so the size is settled before any box is
        // measured.
        ASSERT_TRUE(frame && frame->width == 960 && frame->height == 540);
        // The selection panel (0x101828) covers the hero rows below the slots.
        EXPECT_GT(Count(*frame, 0, -450, 1700, 200,
                        [](const std::uint8_t* p) { return Near(p, 0x10, 0x18, 0x28); }),
                  5000);
        // Three cards in it, named in light text; the one in the formation ticked green.
        EXPECT_GT(Count(*frame, -300, -40, 700, 250, Light), 100);
        EXPECT_GT(Count(*frame, -600, -40, 500, 250, Green), 20);
        // The first slot holds LISA's card; the fourth and fifth are locked (0x141926).
        EXPECT_GT(Count(*frame, -560, 360, 160, 200, Light), 30);
        EXPECT_GT(
            Count(*frame, 80, 360, 300, 180, [](const std::uint8_t* p) { return Near(p, 0x14, 0x19, 0x26); }),
            2000);
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "has no picture"));
        // The screen is closed and given a second to go away before the next language opens it
        // again.
        screen->Close();
        app.StepSeconds(1.0);
    }
}

TEST_F(ArrangeScreenshotTest, TheDismissScreenShowsPicksRefundAndTheLitButtonInEveryScript) {
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Localization::SetLanguage(language));
        testing_support::LogCapture log;
        ScreenDismiss* screen = ScreenDismiss::Show(HERO::AKASHA);
        ASSERT_NE(screen, nullptr);
        app.StepSeconds(0.5);
        if (auto* hub = EventGlobalManager::Instance()) {
            // The picks are raised as global events instead of card taps: one star-4 and one
            // star-5 copy of AKASHA, both within what she owns.
            hub->OnAddHeroToDismiss.Raise(HERO::AKASHA, 4);
            hub->OnAddHeroToDismiss.Raise(HERO::AKASHA, 5);
        }
        app.StepSeconds(0.5);
        std::optional<engine::RgbImage> frame = Capture();
        ASSERT_TRUE(frame && frame->width == 960 && frame->height == 540);
        // The lit Dismiss button (0xD35400) with its light caption.
        EXPECT_GT(Count(*frame, 640, -400, 340, 100,
                        [](const std::uint8_t* p) { return Near(p, 0xD3, 0x54, 0x00); }),
                  3000);
        EXPECT_GT(Count(*frame, 640, -400, 340, 100, Light), 30);
        // Two picked copies and the refund cells drawn over their panels (0x161E33).
        const Pixel drawn = [](const std::uint8_t* p) { return !Near(p, 0x16, 0x1E, 0x33); };
        // The predicate is negated: it counts whatever differs from the bare panel, so the test
        // need not know the colours of the card art. This box holds 130 x 60 = 7800 pixels.
        EXPECT_GT(Count(*frame, 520, 230, 260, 120, drawn), 2000);
        EXPECT_GT(Count(*frame, 520, -130, 400, 120, drawn), 2000);
        // The rows of the heroes on the left.
        EXPECT_GT(Count(*frame, -330, 0, 1100, 800, Light), 300);
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "has no picture"));
        screen->Close();
        app.StepSeconds(1.0);
    }
}

}  // namespace
#endif
