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
#include "game/data/DroneSearchData.h"
#include "game/data/HeroesData.h"
#include "game/data/MissionData.h"
#include "game/features/MissionItem.h"
#include "game/features/ScreenDroneSearch.h"
#include "game/features/ScreenMission.h"
#include "game/features/SearchingItem.h"
#include "support/OffscreenShot.h"
#include "support/ShotAssets.h"
#include "tests/game/features/TimedFeatureFixture.h"

namespace {

// The mission board and the drone screen drawn offscreen at half the
// reference canvas (960 x 540), in English and Japanese.
class TimedScreensScreenshotTest : public TimedFeatureTest {
  protected:
    void SetUp() override {
        TimedFeatureTest::SetUp();
        ASSERT_TRUE(assets.Open());
        engine::ui::Screen::SetSize(960, 540);
    }
    // The screen size is global to the engine, so the full reference size is put back for tests
    // that follow.
    void TearDown() override {
        assets.Close();
        engine::ui::Screen::SetSize(1920, 1080);
        TimedFeatureTest::TearDown();
    }
    // The result can be empty, so callers test it before they read the size or pixels.
    std::optional<engine::RgbImage> Shot(const std::string& name) {
        return testing_support::OffscreenShot(app, name, Localization::language());
    }
    // Gives the number of pixels close to the colour within a rectangle of screen coordinates; the
    // thresholds below are pixel counts.
    static int Near(const engine::RgbImage& f, std::uint32_t rgba, int x0, int y0, int x1, int y1) {
        return testing_support::NearColour(f, rgba, x0, y0, x1, y1);
    }
    // Builds an idle, unlocked mission of one hour; the caller sets the running or locked state on
    // its copy.
    static MissionActive Mission(int slot, int star) {
        MissionActive m;
        m.Slot = slot;
        m.missionRewardConfig.STT = slot;
        m.missionRewardConfig.Content = "Mission_GemVault";
        m.missionRewardConfig.Star = star;
        m.missionRewardConfig.Time = 3600;
        m.missionRewardConfig.RewardType = "GEM";
        m.missionRewardConfig.RewardCount = 20;
        m.missionRequire = {1, 4, ELEMENT::NONE, RARITY::RARE};
        return m;
    }

    testing_support::ShotAssets assets;
};

TEST_F(TimedScreensScreenshotTest, BoardRowsShowTheirStateInEveryScript) {
    // Sorted on opening: finished (star 5), running (star 4), then three idle ones.
    MissionActive finished = Mission(0, 5), running = Mission(1, 4);
    finished.isRunning = running.isRunning = true;
    // timeOpen is the moment the mission ends. Ten seconds ago makes it finished; 1800 s ahead of
    // a 3600 s mission makes it half done.
    finished.timeOpen = app.clock().Now().AddSeconds(-10);
    running.timeOpen = app.clock().Now().AddSeconds(1800);
    // Given out of order, so that the rows show the sorting. By stars the rows become 5, 4, 3, 2,
    // 1.
    profile->Mission->listDataMission = {Mission(2, 2), running, Mission(3, 3), finished, Mission(4, 1)};
    // Entry 0 is the mission with star 2, which ends up in row 3 of the board.
    profile->Mission->listDataMission[0].isLock = true;
    for (const char* language : {"English", "Japanese"}) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        ScreenMission* s = ScreenMission::Show();
        ASSERT_NE(s, nullptr);
        std::optional<engine::RgbImage> f = Shot("MissionBoard");
        // The size is checked before sampling, as the rectangles below are laid out for exactly
        // this picture.
        ASSERT_TRUE(f && f->width == 960 && f->height == 540) << language;
        // Rows: 68 px high every 74 px from y 85, their backgrounds seen left of the reward cell (x 16..24).
        const int rowTop[] = {85, 159, 233, 307, 381};
        // The strip is 8 px wide and 48 px high, about 384 pixels, so more than 300 means that
        // most of it has the colour.
        EXPECT_GT(Near(*f, MissionItem::kBgFinished, 16, rowTop[0] + 10, 24, rowTop[0] + 58), 300)
            << language;
        // Starts at row 1: the running mission shares the idle background and differs by its
        // progress bar.
        for (int i = 1; i < 5; ++i)
            EXPECT_GT(Near(*f, MissionItem::kBgIdle, 16, rowTop[i] + 10, 24, rowTop[i] + 58), 300)
                << language << i;
        // The running row's progress bar, half full; none on the idle ones.
        EXPECT_GT(Near(*f, 0x48C0FFFF, 215, rowTop[1] + 47, 300, rowTop[1] + 56), 200) << language;
        // The same height further right, past the middle of the bar: a fill beyond one half would
        // show up here.
        EXPECT_EQ(Near(*f, 0x48C0FFFF, 315, rowTop[1] + 47, 390, rowTop[1] + 56), 0) << language;
        for (int i = 2; i < 5; ++i)
            EXPECT_EQ(Near(*f, 0x48C0FFFF, 200, rowTop[i], 420, rowTop[i] + 68), 0) << i;
        // The locked idle row (star 2 sorts fourth) shows the lock's colour.
        EXPECT_GT(Near(*f, MissionItem::kLockOn, 425, rowTop[3] + 8, 450, rowTop[3] + 24), 150) << language;
        // Row 2 holds the unlocked mission with star 3, so the same spot must be free of the
        // lock's colour.
        EXPECT_EQ(Near(*f, MissionItem::kLockOn, 425, rowTop[2] + 8, 450, rowTop[2] + 24), 0) << language;
        s->Close();
        // Lets the screen finish closing, so the next language starts from a newly opened one.
        app.StepSeconds(1.0);
    }
}

TEST_F(TimedScreensScreenshotTest, DroneSlotsShowSearchingDoneFreeAndLockedInEveryScript) {
    DroneSearchData& drones = *profile->DroneSearch;
    // Three open slots are 0, 1 and 2, which makes slot 3 the locked one.
    drones.countUnlockSlot = 3;
    DroneData searching;
    searching.CodeName = DRONE::DRONE1;
    searching.countMax = 3;
    searching.timeTotal = 3600;
    // Half of the 3600 s are still to come, so the bar has to be half full.
    searching.timeOpen = app.clock().Now().AddSeconds(1800);
    searching.dataReward = {
        {Reward("GOLD", 100), false}, {Reward("GEM", 5), false}, {Reward("GOLD", 9), false}};
    // Copies the rewards and the duration; the slot, the drone and the end time are then replaced.
    // An end five seconds ago makes the search done.
    DroneData done = searching;
    done.slot = 1;
    done.CodeName = DRONE::DRONE2;
    done.timeOpen = app.clock().Now().AddSeconds(-5);
    drones.listDroneActive = {searching, done};
    Hold(RESOURCE::DRONE1, 3);
    for (const char* language : {"English", "Japanese"}) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        ScreenDroneSearch* s = ScreenDroneSearch::Show();
        ASSERT_NE(s, nullptr);
        std::optional<engine::RgbImage> f = Shot("DroneSearch");
        ASSERT_TRUE(f && f->width == 960 && f->height == 540) << language;
        // Cells 180 px wide every 192 px from x 192, between y 140 and 420.
        auto cellX = [](int i) { return 192 + 192 * i; };
        // Slot 0: the progress bar half filled, left half only.
        EXPECT_GT(Near(*f, SearchingItem::kFillColour, cellX(0) + 20, 305, cellX(0) + 85, 316), 100)
            << language;
        // A cell is 180 px wide, so its middle is at 90. The first sample ends before it and this
        // one starts after it, leaving out the edge of the fill.
        EXPECT_EQ(Near(*f, SearchingItem::kFillColour, cellX(0) + 100, 305, cellX(0) + 160, 316), 0)
            << language;
        // Slot 1: the done banner; no bar colour.
        EXPECT_GT(Near(*f, SearchingItem::kDoneColour, cellX(1) + 20, 135, cellX(1) + 160, 165), 1000)
            << language;
        // Slot 2 free, slot 3 locked.
        EXPECT_GT(Near(*f, SearchingItem::kFreeColour, cellX(2) + 20, 350, cellX(2) + 160, 400), 3000)
            << language;
        // Slot 3 starts at 192 + 3 * 192 = 768, so this samples x 788 to 928.
        EXPECT_GT(Near(*f, SearchingItem::kLockColour, cellX(3) + 20, 350, cellX(3) + 160, 400), 3000)
            << language;
        // The free slot must not also draw the lock's colour in the area where the locked slot has
        // it.
        EXPECT_EQ(Near(*f, SearchingItem::kLockColour, cellX(2) + 20, 350, cellX(2) + 160, 400), 0)
            << language;
        s->Close();
        app.StepSeconds(1.0);
    }
}

}  // namespace
#endif
