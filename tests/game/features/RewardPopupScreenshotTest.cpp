// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/RgbImage.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/ui/Screen.h"
#include "game/data/RewardList.h"
#include "game/features/PopupShowReward.h"
#include "support/ShotAssets.h"
#include "tests/game/features/FeatureFixture.h"

namespace {

// The reward popup drawn offscreen at half the reference canvas (960 x 540).
class RewardPopupScreenshotTest : public FeatureTest {
  protected:
    void SetUp() override {
        FeatureTest::SetUp();
        ASSERT_TRUE(assets.Open());
        engine::ui::Screen::SetSize(960, 540);
    }
    void TearDown() override {
        assets.Close();
        engine::ui::Screen::SetSize(1920, 1080);
        FeatureTest::TearDown();
    }

    // Pixels of the title's yellow inside the rectangle [x0, x1) x [y0, y1).
    static int Yellow(const engine::RgbImage& f, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* p = f.at(x, y);
                if (p[0] > 200 && p[1] > 170 && p[2] < 140) ++n;
            }
        return n;
    }
    std::optional<engine::RgbImage> Shot() {
        RewardList rewards;
        rewards.Add("GOLD", 1500);
        rewards.Add("GEM", 20);
        PopupShowReward* popup = PopupShowReward::Show(rewards, "", 0.0f);
        EXPECT_NE(popup, nullptr);
        app.StepSeconds(1.0);  // past the entrance animation
        engine::sdl::OffscreenBackend backend;
        EXPECT_TRUE(backend.ok());
        return backend.CaptureFrame();
    }

    testing_support::ShotAssets assets;
};

}  // namespace

TEST_F(RewardPopupScreenshotTest, TheTitleAndTheBoxAreDrawnWhereTheLayoutPutsThemInEveryScript) {
    for (const char* language : {"English", "Japanese"}) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        std::optional<engine::RgbImage> frame = Shot();
        ASSERT_TRUE(frame && frame->width == 960 && frame->height == 540) << language;
        // The title band over the box (box 550 x 320 around the centre, title 125 px above it).
        EXPECT_GT(Yellow(*frame, 230, 120, 730, 170), 50) << language;
        // No title colour below the title band, nor outside the box.
        EXPECT_EQ(Yellow(*frame, 230, 200, 730, 420), 0) << language;
        EXPECT_EQ(Yellow(*frame, 0, 0, 200, 540), 0) << language;
        // The box's colour at its left margin; the dimmed backdrop outside it.
        const std::uint8_t* box = frame->at(220, 270);
        EXPECT_NEAR(box[2], 0x4A, 24) << language;
        EXPECT_GT(box[2], box[0]) << language;
        const std::uint8_t* backdrop = frame->at(50, 50);
        EXPECT_LT(backdrop[0] + backdrop[1] + backdrop[2], 120) << language;
    }
}
#endif
