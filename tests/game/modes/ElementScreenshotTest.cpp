// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <gtest/gtest.h>

#include <optional>

#include "ElementFixture.h"
#include "engine/render/RgbImage.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/ui/Image.h"
#include "game/ui/UILabel.h"
#include "support/ShotAssets.h"

namespace {

// The element scene drawn offscreen (1920 x 960; world x -10..10, y -5..5).
class ElementScreenshotTest : public ElementTest {
  protected:
    void SetUp() override {
        ElementTest::SetUp();
        ASSERT_TRUE(assets.Open());
    }
    void TearDown() override {
        assets.Close();
        ElementTest::TearDown();
    }
    std::optional<engine::RgbImage> Shot() {
        engine::sdl::OffscreenBackend backend;
        if (!backend.ok()) return std::nullopt;
        std::optional<engine::RgbImage> frame = backend.CaptureFrame();
        if (const char* dir = std::getenv("MS_SCREENSHOT_DIR"); frame && dir)
            engine::sdl::OffscreenBackend::SavePng(
                *frame,
                std::filesystem::path(dir) /
                    (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png"));
        return frame;
    }
    static bool Near(const std::uint8_t* p, std::uint32_t rgba, int tolerance) {
        const int want[3] = {static_cast<int>(rgba >> 24 & 0xFF), static_cast<int>(rgba >> 16 & 0xFF),
                             static_cast<int>(rgba >> 8 & 0xFF)};
        for (int c = 0; c < 3; ++c)
            if (std::abs(p[c] - want[c]) > tolerance) return false;
        return true;
    }
    // The share of the widget's pixels (screen origin lower left) near the colour.
    static float ShareNear(const engine::RgbImage& f, const engine::Component* c, std::uint32_t rgba,
                           int tolerance = 40) {
        const engine::ui::Rect r = engine::ui::RectTransform::Of(c->gameObject()->transform())->worldRect();
        int hits = 0, all = 0;
        for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.y + r.height) - 2; ++y)
            for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.x + r.width) - 2; ++x) {
                const int row = f.height - 1 - y;
                if (x < 0 || row < 0 || x >= f.width || row >= f.height) continue;
                ++all;
                hits += Near(f.at(x, row), rgba, tolerance);
            }
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }

    testing_support::ShotAssets assets;
};

TEST_F(ElementScreenshotTest, TheStageViewShowsRowsByStateTheDoubleMarksAndTheCountdown) {
    team->StageUnlock[ZONE::FIRE] = 2;
    team->X2Reward[ZONE::FIRE][1] = true;
    team->countFight = 1;
    team->timeLastFight = kFriday.AddMinutes(-20);
    OpenScene();
    TapZone(ZONE::FIRE);
    screen->lsStageScroller->JumpTo(0);
    app.Step();
    std::optional<engine::RgbImage> frame = Shot();
    if (!frame) GTEST_SKIP() << "no offscreen renderer";
    ElementItemSelectStage* beaten =
        screen->lsStageScroller->RowFor(1)->GetComponent<ElementItemSelectStage>();
    ElementItemSelectStage* current =
        screen->lsStageScroller->RowFor(2)->GetComponent<ElementItemSelectStage>();
    ElementItemSelectStage* locked =
        screen->lsStageScroller->RowFor(3)->GetComponent<ElementItemSelectStage>();
    // A beaten row: the green sweep and the orange challenge; the current row the challenge only.
    EXPECT_GT(ShareNear(*frame, beaten->btnComplete.get(), 0x27AE60FF), 0.5f);
    EXPECT_GT(ShareNear(*frame, beaten->btnChallenge.get(), 0xE67E22FF), 0.5f);
    EXPECT_LT(ShareNear(*frame, current->btnComplete.get(), 0x27AE60FF), 0.05f);
    EXPECT_GT(ShareNear(*frame, current->btnChallenge.get(), 0xE67E22FF), 0.5f);
    // The locked row lies under its dark cover.
    EXPECT_GT(ShareNear(*frame, locked->btnChallenge.get(), 0x000000FF, 30), 0.9f);
    // The flagged row's marks are drawn in yellow; the others have none.
    EXPECT_GT(ShareNear(*frame, beaten->objDouble->transform(), 0xFFE14DFF, 60), 0.03f);
    EXPECT_LT(ShareNear(*frame, current->txtStage.get(), 0xFFE14DFF, 40), 0.01f);
    // The countdown to the next try (40 minutes) in its blue.
    EXPECT_EQ(screen->txtTriesTime->text(), "(00:40:00)");
    EXPECT_GT(ShareNear(*frame, screen->txtTriesTime.get(), 0x8FC1FFFF, 60), 0.03f);
}

TEST_F(ElementScreenshotTest, AFightShowsTheTeamTheBossAndTheDrainingClock) {
    Own({HERO::LISA, HERO::AKASHA});
    Team(ZONE::FIRE, {HERO::LISA, HERO::AKASHA});
    Boss(0, 1.0f, 1.0e12f, 1.0e9f);
    OpenScene();
    Challenge(ZONE::FIRE, 0);
    RunWhile(STATE_ELEMENT::BEGIN_BATTLE);
    app.StepSeconds(15.0);
    std::optional<engine::RgbImage> frame = Shot();
    if (!frame) GTEST_SKIP() << "no offscreen renderer";
    // The bar holds about half its fill: its left part orange, its right part not.
    const engine::ui::Rect bar =
        engine::ui::RectTransform::Of(screen->imgTimeProgess->gameObject()->transform())->worldRect();
    auto pixel = [&](float fx) {
        const int x = static_cast<int>(bar.x + bar.width * fx);
        const int y = frame->height - 1 - static_cast<int>(bar.y + bar.height * 0.5f);
        return frame->at(x, y);
    };
    EXPECT_TRUE(Near(pixel(0.2f), 0xFFB03AFF, 40));
    EXPECT_FALSE(Near(pixel(0.8f), 0xFFB03AFF, 40));
    EXPECT_NEAR(screen->time, 15.0f, 0.2f);
    // The team and the boss stand on the field where the world puts them.
    for (const engine::Vector3 at :
         {Player()->lsPlayer[0]->transform()->position(), spawner->Boss()->transform()->position()}) {
        const engine::Vector3 s = camera->WorldToScreenPoint(at);
        const std::uint8_t* p = frame->at(static_cast<int>(s.x), frame->height - 1 - static_cast<int>(s.y));
        EXPECT_GT(p[0] + p[1] + p[2], 60) << "nothing drawn at " << at.x << ", " << at.y;
    }
}

}  // namespace
#endif
