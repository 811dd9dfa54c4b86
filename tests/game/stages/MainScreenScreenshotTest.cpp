// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/render/RgbImage.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/ui/Screen.h"
#include "game/battle/InterfaceEnemyController.h"
#include "game/data/FormationData.h"
#include "game/data/RewardList.h"
#include "game/data/TutorialData.h"
#include "game/features/PopupShowReward.h"
#include "game/features/ScreenMain.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelInstance.h"
#include "tests/game/stages/StageFixture.h"

namespace {

using Pixel = std::function<bool(const std::uint8_t*)>;

bool White(const std::uint8_t* p) {
    return p[0] > 225 && p[1] > 225 && p[2] > 225;
}
bool Yellow(const std::uint8_t* p) {
    return p[0] > 200 && p[1] > 170 && p[2] < 140;
}
bool Green(const std::uint8_t* p) {  // the stage bar's and the level bar's fill
    return p[1] > 160 && p[0] < 110 && p[2] < 140;
}
bool Red(const std::uint8_t* p) {  // the boss bar's fill
    return p[0] > 190 && p[1] < 80 && p[2] < 80;
}

// The main screen over a running stage, drawn offscreen at half the
// reference canvas (960 x 540): every layout position below is halved.
class MainScreenScreenshotTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        ASSERT_TRUE(engine::sdl::SdlLibraries::Ensure());
        engine::ui::Screen::SetSize(960, 540);
        const char* root = std::getenv("MS_SOURCE_DIR");
        ASSERT_TRUE(engine::Resources::SetRoot(std::filesystem::path(root ? root : ".") / "assets"));
        engine::SpriteAtlas::Clear();
        Localization::Reset();
        Localization::LoadResource();
        for (Tutorial t : EnumValuesBeforeTotal<Tutorial>()) profile->TutData->Data[t] = 1000;
        scene->cam->gameObject()->SetTag("MainCamera");
        // As the game registers it (other suites put stand-ins under this id).
        PanelInstance::Register<ScreenMain>(UI_PANEL::MainScreen);
        GUIManager::Instance();
        Zone().SetCurrentStage(3);
        Zone().MaxStage = 6;
        profile->Campaign->HighestStageAllZone = 6;
        flow->SpawnLevel();
        app.StepSeconds(3.0);  // the first waves walk in
        screen = ScreenMain::Show();
        ASSERT_NE(screen, nullptr);
        // Two formation heroes shared the last stage's damage.
        UserDataLinks::MaxHeroInBattle = [] { return 4; };
        profile->Formation->CampaignFormation = {FormationUnit(HERO::LISA), FormationUnit(HERO::JEEN)};
        Context::listDmgTeam = {{HERO::LISA, 100.0}, {HERO::JEEN, 300.0}};
        screen->UpdateUIDamage();
        // A mini-boss at half its hit points holds the screen's boss bar.
        AbsEnemyController* boss = SpawnBoss(scene, "MiniBoss_Crab", 1000);
        ASSERT_NE(boss, nullptr);
        boss->interfaceController->TakeDamage(500, 1000);
    }
    void TearDown() override {
        Localization::Reset();
        engine::SpriteAtlas::Clear();
        engine::Resources::ClearRoot();
        engine::ui::Screen::SetSize(1920, 1080);
        StageTest::TearDown();
    }

    std::optional<engine::RgbImage> Shot() {
        app.StepSeconds(1.0);  // past the entrance animations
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
    // Pixels of a kind inside the rectangle [x0, x1) x [y0, y1).
    static int Count(const engine::RgbImage& f, int x0, int y0, int x1, int y1, const Pixel& kind) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (kind(f.at(x, y))) ++n;
        return n;
    }

    ScreenMain* screen = nullptr;
};

}  // namespace

TEST_F(MainScreenScreenshotTest, TextsAndBarsStandWhereTheLayoutPutsThemInEveryScript) {
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Localization::SetLanguage(language));
        hub->OnChangeLanguage.Raise();
        std::optional<engine::RgbImage> frame = Shot();
        ASSERT_TRUE(frame && frame->width == 960 && frame->height == 540);
        const engine::RgbImage& f = *frame;
        // The current stage, white, in the band at the top centre; the percent in yellow to its lower right.
        EXPECT_GT(Count(f, 330, 5, 630, 35, White), 40);
        EXPECT_GT(Count(f, 535, 36, 615, 56, Yellow), 10);
        // The level, white, at the top left; its bar in green (a level 1 bar at stage 6: half full).
        EXPECT_GT(Count(f, 22, 15, 112, 45, White), 30);
        EXPECT_GT(Count(f, 115, 27, 180, 34, Green), 50);
        EXPECT_EQ(Count(f, 195, 27, 258, 34, Green), 0);
        // The stage bar: filled in green to the third of ten places, not beyond it.
        EXPECT_GT(Count(f, 260, 92, 330, 98, Green), 40);
        EXPECT_EQ(Count(f, 400, 92, 700, 98, Green), 0);
        // The damage board's first cell: the larger share in yellow under its hero.
        EXPECT_GT(Count(f, 14, 208, 70, 226, Yellow), 15);
        EXPECT_EQ(Count(f, 14, 240, 140, 360, Yellow), 0);
        // The boss bar, red over its left half only.
        EXPECT_GT(Count(f, 310, 138, 475, 150, Red), 400);
        EXPECT_EQ(Count(f, 490, 138, 650, 150, Red), 0);
    }
}

TEST_F(MainScreenScreenshotTest, ARewardPopupCoversTheScreenWithItsTitle) {
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Localization::SetLanguage(language));
        hub->OnChangeLanguage.Raise();
        RewardList rewards;
        rewards.Add("GOLD", 1500);
        rewards.Add("GEM", 20);
        PopupShowReward* popup = PopupShowReward::Show(rewards, "", 0.0f);
        ASSERT_NE(popup, nullptr);
        std::optional<engine::RgbImage> frame = Shot();
        ASSERT_TRUE(frame);
        const engine::RgbImage& f = *frame;
        // The title in the popup's yellow over its box, the box's blue at its margin.
        EXPECT_GT(Count(f, 230, 120, 730, 170, Yellow), 50);
        const std::uint8_t* box = f.at(220, 270);
        EXPECT_NEAR(box[2], 0x4A, 24);
        // The screen underneath is dimmed: its stage text no longer reads white.
        EXPECT_LT(Count(f, 330, 5, 630, 35, White), 5);
        popup->Close();
        app.StepSeconds(1.0);
    }
}
#endif
