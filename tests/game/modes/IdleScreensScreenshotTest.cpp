// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/DeviceInfo.h"
#include "engine/render/RgbImage.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/ui/Screen.h"
#include "game/data/CampaignData.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/ZoneData.h"
#include "game/modes/battery/ScreenBatteryMode.h"
#include "game/modes/production/BuffManager.h"
#include "game/modes/production/PopupOfflineReward.h"
#include "support/ShotAssets.h"
#include "tests/game/features/TimedFeatureFixture.h"

namespace {

// The offline popup and the battery saver drawn offscreen at half the
// reference canvas (960 x 540).
class IdleScreensScreenshotTest : public TimedFeatureTest {
  protected:
    void SetUp() override {
        TimedFeatureTest::SetUp();
        ASSERT_TRUE(assets.Open());
        engine::ui::Screen::SetSize(960, 540);
    }
    void TearDown() override {
        engine::DeviceInfo::ClearBatteryLevel();
        assets.Close();
        engine::ui::Screen::SetSize(1920, 1080);
        TimedFeatureTest::TearDown();
    }
    std::optional<engine::RgbImage> Shot(const std::string& name) {
        app.StepSeconds(1.0);
        engine::sdl::OffscreenBackend backend;
        EXPECT_TRUE(backend.ok());
        std::optional<engine::RgbImage> frame = backend.CaptureFrame();
        if (const char* dir = std::getenv("MS_SCREENSHOT_DIR"); frame && dir)
            engine::sdl::OffscreenBackend::SavePng(*frame, std::filesystem::path(dir) / (name + ".png"));
        return frame;
    }
    // Pixels brighter than 200 on every channel (white text) in [x0, x1) x [y0, y1).
    static int White(const engine::RgbImage& f, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* p = f.at(x, y);
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++n;
            }
        return n;
    }
    // Pixels more than 40 away from the colour (0xRRGGBB) in the rectangle: something drawn on it.
    static int Drawn(const engine::RgbImage& f, std::uint32_t rgb, int x0, int y0, int x1, int y1) {
        const int r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* p = f.at(x, y);
                if (std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) > 40) ++n;
            }
        return n;
    }

    testing_support::ShotAssets assets;
};

// Away 2 h with auto play: the time in white, the gold cell, and exactly
// the novice cells of the tiers produced (NOVICE4, 5, 6 and 7 of 120).
TEST_F(IdleScreensScreenshotTest, TheOfflinePopupShowsTheTimeTheGoldAndTheNoviceCells) {
    BuffManager* buffs = BuffManager::Instance();
    buffs->OfflineSpeedIncreased = 100;
    buffs->OfflineRewardIncreased = 100;
    buffs->ProductBallTime = 3.0f;
    ZoneData* zone = profile->Campaign->GetCurrentZone();
    zone->MaxStage = 1000;
    const engine::DateTime now = app.clock().UtcNow();
    profile->Other->LastTimeLogoffUtc = now.AddSeconds(-3600);
    profile->Production->AutoPlayEndTime = app.clock().Now().AddDays(1);
    PopupOfflineReward* popup = PopupOfflineReward::Show();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isAuto);
    std::optional<engine::RgbImage> f = Shot("OfflineReward");
    ASSERT_TRUE(f && f->width == 960 && f->height == 540);
    // The time away (ref (60, 260), 600 x 80): centre (510, 140).
    EXPECT_GT(White(*f, 370, 122, 650, 158), 150);
    // The gold cell (ref (60, 10), 380 x 80): centre (510, 265).
    EXPECT_GT(Drawn(*f, 0x1B2438, 420, 247, 600, 283), 300);
    // Novice cells: 100 px apart from x 310, rows at y 328 and 383 (90 x 45 each).
    for (int i = 0; i < 10; ++i) {
        const int cx = 310 + (i % 5) * 100, cy = i < 5 ? 328 : 383;
        // The cell's lower part: the commander figure reaches down to the first row's top.
        const int drawn = Drawn(*f, 0x1B2438, cx - 44, cy - 10, cx + 44, cy + 21);
        if (i >= 3 && i <= 6)
            EXPECT_GT(drawn, 200) << "NOVICE" << i + 1;
        else
            EXPECT_EQ(drawn, 0) << "NOVICE" << i + 1;
    }
}

// The battery saver: the clock in large white figures, the charge, and the
// letter slots opaque for the collected letters only.
TEST_F(IdleScreensScreenshotTest, TheBatterySaverShowsTheClockAndTheLetters) {
    app.clock().SetLocal(engine::DateTime(2024, 1, 1, 8, 30, 0));
    engine::DeviceInfo::SetBatteryLevel(0.8f);
    std::vector<bool>& letters = profile->Campaign->AlphabetCharacterIndexes;
    std::fill(letters.begin(), letters.end(), false);
    letters[1] = true;
    ScreenBatteryMode* s = ScreenBatteryMode::Show();
    ASSERT_NE(s, nullptr);
    std::optional<engine::RgbImage> f = Shot("BatterySaver");
    ASSERT_TRUE(f && f->width == 960 && f->height == 540);
    // The clock (ref (0, 380), 700 x 180): centre (480, 80).
    EXPECT_GT(White(*f, 320, 40, 640, 120), 800);
    // Letter slots (ref y -290, x -385 + 110 i; 64 px): centre y 415, x 287.5 + 55 i;
    // the collected one's pixels bright, the others' dimmed by half.
    auto bright = [&](int slot) {
        const int cx = 287 + 55 * slot;
        int n = 0;
        for (int y = 402; y < 428; ++y)
            for (int x = cx - 13; x < cx + 13; ++x) {
                const std::uint8_t* p = f->at(x, y);
                if (p[0] + p[1] + p[2] > 400) ++n;
            }
        return n;
    };
    EXPECT_GT(bright(1), 150);
    for (int slot : {0, 2, 7}) EXPECT_EQ(bright(slot), 0) << slot;
}

}  // namespace
#endif
