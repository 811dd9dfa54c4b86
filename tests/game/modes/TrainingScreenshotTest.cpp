// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <gtest/gtest.h>

#include <optional>

#include "TrainingFixture.h"
#include "engine/render/RgbImage.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/ui/Image.h"
#include "game/modes/training/PopupTrainingTotalDamage.h"
#include "game/modes/training/PopupTrainingWin.h"
#include "game/modes/training/SlotHeroTraining.h"
#include "game/modes/training/TrainingHeroItemTotalDamage.h"
#include "game/ui/UILabel.h"
#include "support/ShotAssets.h"

namespace {

// The training scene drawn offscreen (1920 x 960; world x -10..10, y -5..5).
class TrainingScreenshotTest : public TrainingTest {
  protected:
    void SetUp() override {
        TrainingTest::SetUp();
        ASSERT_TRUE(assets.Open());
    }
    void TearDown() override {
        assets.Close();
        TrainingTest::TearDown();
    }
    std::optional<engine::RgbImage> Shot(const char* suffix = "") {
        engine::sdl::OffscreenBackend backend;
        if (!backend.ok()) return std::nullopt;
        std::optional<engine::RgbImage> frame = backend.CaptureFrame();
        if (const char* dir = std::getenv("MS_SCREENSHOT_DIR"); frame && dir)
            engine::sdl::OffscreenBackend::SavePng(
                *frame, std::filesystem::path(dir) /
                            (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                             suffix + ".png"));
        return frame;
    }
    // The pixel at a screen point (origin lower left) is near the colour.
    static bool Near(const engine::RgbImage& f, engine::Vector2 at, std::uint32_t rgba, int tolerance = 40) {
        const int x = static_cast<int>(at.x), y = f.height - 1 - static_cast<int>(at.y);
        if (x < 0 || y < 0 || x >= f.width || y >= f.height) return false;
        const std::uint8_t* p = f.at(x, y);
        const int want[3] = {static_cast<int>(rgba >> 24 & 0xFF), static_cast<int>(rgba >> 16 & 0xFF),
                             static_cast<int>(rgba >> 8 & 0xFF)};
        for (int c = 0; c < 3; ++c)
            if (std::abs(p[c] - want[c]) > tolerance) return false;
        return true;
    }
    // A point at the fraction fx (0 left, 1 right) across a widget, halfway up.
    static engine::Vector2 Across(const engine::Component* c, float fx) {
        const engine::ui::Rect r = engine::ui::RectTransform::Of(c->gameObject()->transform())->worldRect();
        return {r.x + r.width * fx, r.y + r.height * 0.5f};
    }
    engine::Vector2 OnScreen(engine::Vector3 world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    testing_support::ShotAssets assets;
};

}  // namespace

TEST_F(TrainingScreenshotTest, ADuelInProgressShowsBothBarsAndTheSlotBadges) {
    Own({HERO::LISA, HERO::GON});
    Team({HERO::LISA, HERO::GON});
    Floor(0, 1.0f, 1.0e12f, 1.0e9f);
    OpenScene();
    Tap(screen->btnChallenge.get());
    // Before the fight each hero carries its badge: the player's blue, the opponent's red.
    std::optional<engine::RgbImage> before = Shot("_before");
    ASSERT_TRUE(before.has_value());
    auto badgeAt = [&](AbsPlayerController* u) {
        for (engine::Transform* child : u->transform()->children())
            if (auto* badge = child->gameObject()->GetComponent<SlotHeroTraining>())
                // Off the number in the middle, inside the button's corner.
                return OnScreen(badge->button->transform()->position()) + engine::Vector2{-20, -20};
        return engine::Vector2{-1, -1};
    };
    EXPECT_TRUE(Near(*before, badgeAt(Player()->lsPlayer[1]), 0x2F7DE1FF));
    EXPECT_TRUE(Near(*before, badgeAt(Competitor()->lsPlayer[0]), 0xD6453DFF));

    Tap(screen->btnStartFight.get());
    app.StepSeconds(2.0);
    // Take a third of the player's hit points to see the bar follow.
    // (a duel hit costs twice its damage; armour negation skips the defence)
    for (AbsPlayerController* u : Player()->lsPlayer)
        u->HP(static_cast<float>(u->HpMax() / 6.0), ELEMENT::NONE, 0, true, 0, HERO::NONE, 0);
    app.Step();
    std::optional<engine::RgbImage> frame = Shot();
    ASSERT_TRUE(frame.has_value());
    // The player's bar has drained a third from its outer end; the opponent's is full.
    EXPECT_FALSE(Near(*frame, Across(screen->imgHealthPlayer.get(), 0.1f), 0x4F8FE0FF));
    EXPECT_TRUE(Near(*frame, Across(screen->imgHealthPlayer.get(), 0.5f), 0x4F8FE0FF));
    EXPECT_TRUE(Near(*frame, Across(screen->imgHealthPlayer.get(), 0.9f), 0x4F8FE0FF));
    EXPECT_TRUE(Near(*frame, Across(screen->imgHealthCompetitor.get(), 0.1f), 0xE05A4FFF));
    EXPECT_TRUE(Near(*frame, Across(screen->imgHealthCompetitor.get(), 0.9f), 0xE05A4FFF));
    EXPECT_EQ(screen->txtTime->text(), "28");
}

TEST_F(TrainingScreenshotTest, TheDetailPopupComparesBothTeamsRowByRow) {
    Own({HERO::LISA, HERO::GON, HERO::JOY});
    Team({HERO::LISA, HERO::GON, HERO::JOY});
    OpenScene();
    Fight();
    RunToEnd();
    auto* win = Top<PopupTrainingWin>(UI_PANEL::PopupTrainingWin);
    ASSERT_NE(win, nullptr);
    Tap(win->btnViewDetail.get());
    auto* detail = Top<PopupTrainingTotalDamage>(UI_PANEL::PopupTrainingTotalDamage);
    ASSERT_NE(detail, nullptr);
    app.StepSeconds(1.0);  // the rows have rolled to their values
    std::optional<engine::RgbImage> frame = Shot();
    ASSERT_TRUE(frame.has_value());
    // The top player row dealt the most: its bar is filled in the player's blue from the left.
    TrainingHeroItemTotalDamage* top = detail->listPlayerInfo[0].get();
    ASSERT_TRUE(top->gameObject()->activeSelf());
    EXPECT_GT(top->shownPercent, 30.0f);
    EXPECT_TRUE(Near(*frame, Across(top->imgProgess.get(), 0.05f), 0x4F8FE0FF));
    EXPECT_FALSE(Near(*frame, Across(top->imgProgess.get(), 0.99f), 0x4F8FE0FF));
    // Three heroes: three rows, the rest hidden.
    EXPECT_TRUE(detail->listPlayerInfo[2]->gameObject()->activeSelf());
    EXPECT_FALSE(detail->listPlayerInfo[3]->gameObject()->activeSelf());
    EXPECT_FALSE(Near(*frame, Across(detail->listPlayerInfo[3]->imgProgess.get(), 0.05f), 0x4F8FE0FF));
    TrainingHeroItemTotalDamage* rival = detail->listCompetitorInfo[0].get();
    ASSERT_TRUE(rival->gameObject()->activeSelf());
    EXPECT_FALSE(detail->listCompetitorInfo[1]->gameObject()->activeSelf());
    // Alone on its side: all of the opponent's damage, or none when it never hit.
    EXPECT_EQ(Near(*frame, Across(rival->imgProgess.get(), 0.5f), 0xE05A4FFF), rival->shownPercent > 50.0f);
    // The avatar backdrop takes the hero's rarity colour.
    EXPECT_FALSE(Near(*frame, Across(top->imgBgAvt.get(), 0.5f), 0x141B2BFF, 10));
}

#endif
