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
#include "engine/ui/Text.h"
#include "game/data/CampaignData.h"
#include "game/data/UserProfile.h"
#include "game/launch/GamePanels.h"
#include "game/modes/return/PopupSelectMap.h"
#include "game/modes/rush/PopupRush.h"
#include "support/LogCapture.h"
#include "support/ShotAssets.h"
#include "tests/game/features/FeatureFixture.h"

namespace {

// The rush popup and the zone choice drawn offscreen at half the reference
// canvas (960 x 540).
class RushReturnScreenshotTest : public FeatureTest {
  protected:
    void SetUp() override {
        FeatureTest::SetUp();
        ASSERT_TRUE(assets.Open());
        GamePanels::Register();
        engine::ui::Screen::SetSize(960, 540);
    }
    void TearDown() override {
        assets.Close();
        engine::ui::Screen::SetSize(1920, 1080);
        FeatureTest::TearDown();
    }
    // Pixels near the colour (each channel within 40) in [x0, x1) x [y0, y1).
    static int Near(const engine::RgbImage& f, std::uint32_t rgb, int x0, int y0, int x1, int y1) {
        const int r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* p = f.at(x, y);
                if (std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40) ++n;
            }
        return n;
    }
    // The frame past the entrance animation, kept as NAME.png in MS_SCREENSHOT_DIR when set.
    std::optional<engine::RgbImage> Capture(const char* name) {
        app.StepSeconds(0.5);
        engine::sdl::OffscreenBackend backend;
        EXPECT_TRUE(backend.ok());
        std::optional<engine::RgbImage> frame = backend.CaptureFrame();
        if (const char* dir = std::getenv("MS_SCREENSHOT_DIR"); frame && dir)
            engine::sdl::OffscreenBackend::SavePng(*frame,
                                                   std::filesystem::path(dir) / (std::string(name) + ".png"));
        return frame;
    }

    testing_support::ShotAssets assets;
};

}  // namespace

TEST_F(RushReturnScreenshotTest, TheRushPopupShowsItsTitleStagesGoldAndButton) {
    testing_support::LogCapture log;
    profile->PendingRush = RushSkip{40, 52, 10, 2, 2909};
    PopupRush* popup = PopupRush::Show();
    ASSERT_NE(popup, nullptr);
    app.StepSeconds(2.0);  // the stage counter has arrived
    std::optional<engine::RgbImage> frame = Capture("rush_popup");
    ASSERT_TRUE(frame && frame->width == 960);
    EXPECT_EQ(popup->txtRush->text(), "Rush 10 stages");
    EXPECT_EQ(popup->txtRushBonus->text(), "+2");
    EXPECT_EQ(popup->txtStageCount->text(), "52");
    // The yellow title above the stage counter, the orange rush button at the bottom of the box.
    EXPECT_GT(Near(*frame, 0xFFD966, 330, 105, 630, 155), 40);
    EXPECT_GT(Near(*frame, 0xFF8A3D, 390, 350, 570, 400), 400);
    // The box between them, not the flash: the screen has not begun to whiten.
    EXPECT_EQ(Near(*frame, 0xFFFFFF, 0, 0, 150, 540), 0);
    EXPECT_FALSE(log.Contains("has no picture"));
}

TEST_F(RushReturnScreenshotTest, TheZoneChoiceShowsFourZonesWithTheLockedOnesGreyed) {
    testing_support::LogCapture log;
    profile->Campaign->HighestStageAllZone = 1;  // only the first zone is open
    PopupSelectMap* popup = PopupSelectMap::Show();
    ASSERT_NE(popup, nullptr);
    std::optional<engine::RgbImage> frame = Capture("zone_choice");
    ASSERT_TRUE(frame && frame->width == 960);
    // Title in yellow at the top of the box.
    EXPECT_GT(Near(*frame, 0xFFD966, 330, 75, 630, 120), 40);
    // The open zone is drawn brighter than a locked one of the same picture kind.
    auto brightness = [&](int cx) {
        long sum = 0;
        for (int y = 200; y < 330; ++y)
            for (int x = cx - 60; x < cx + 60; ++x) {
                const std::uint8_t* p = frame->at(x, y);
                sum += p[0] + p[1] + p[2];
            }
        return sum;
    };
    const int first = 480 - 315, second = 480 - 105;
    EXPECT_GT(brightness(first), brightness(second) * 3 / 2);
    EXPECT_FALSE(log.Contains("has no picture"));
}
#endif
