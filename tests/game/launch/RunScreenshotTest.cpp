// Needs the SDL backend (built when SDL2 is found) and the game executable.
#if MS_HAS_SDL && defined(MS_GAME_EXE)
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/sdl/SdlLibraries.h"
#include "support/TempDir.h"

namespace {

using Pixel = std::function<bool(const std::uint8_t*)>;

bool UnitGrey(const std::uint8_t* p) {  // a novice's body
    return p[0] > 160 && p[0] < 230 && std::abs(p[0] - p[1]) < 14 && std::abs(p[1] - p[2]) < 18;
}
bool EnemyGold(const std::uint8_t* p) {
    return p[0] > 170 && p[1] > 120 && p[2] < 90;
}
bool Light(const std::uint8_t* p) {  // a bullet's core
    return p[0] > 190 && p[1] > 190 && p[2] > 190;
}
bool PanelDark(const std::uint8_t* p) {  // the main screen's panels
    return p[0] < 40 && p[1] < 50 && p[2] > 30 && p[2] < 80;
}

// What the executable's --screenshot wrote: a picture of the game at --at,
// as the headless run of the same flags has it, checked for the main screen
// (its panels), the squad, the enemies and the bullets between them. Kept in
// MS_SCREENSHOT_DIR when that is set.
class RunScreenshotTest : public ::testing::TestWithParam<const char*> {
  protected:
    // The picture's pixels of a kind inside [x0, x1) x [y0, y1) (fractions, from the top left).
    int Count(SDL_Surface* s, float x0, float y0, float x1, float y1, const Pixel& kind) {
        int n = 0;
        const auto* bytes = static_cast<const std::uint8_t*>(s->pixels);
        for (int y = static_cast<int>(y0 * s->h); y < static_cast<int>(y1 * s->h); ++y)
            for (int x = static_cast<int>(x0 * s->w); x < static_cast<int>(x1 * s->w); ++x)
                if (kind(bytes + y * s->pitch + x * 3)) ++n;
        return n;
    }
};

TEST_P(RunScreenshotTest, TheMainScreenShowsTheSquadTheEnemiesAndTheirBullets) {
    ASSERT_TRUE(engine::sdl::SdlLibraries::Ensure());
    testing_support::TempDir dir;
    const char* keep = std::getenv("MS_SCREENSHOT_DIR");
    // At the time asked, else (a new stage's waves still flying in, a popup
    // over the field) a few seconds on: the picture of a run between waves.
    const double asked = std::stod(GetParam());
    std::string missing = "no picture";
    for (double at = asked; at <= asked + 8.0 && !missing.empty(); at += 4.0) {
        const std::string when = std::to_string(static_cast<int>(at));
        const std::filesystem::path shot =
            (keep ? std::filesystem::path(keep) : dir.Path()) / ("run_at_" + when + "_player_1.png");
        const std::filesystem::path data = dir / ("data_" + when);
        const std::string command = std::string("'") + MS_GAME_EXE + "' --headless --data-dir '" +
                                    data.string() + "' --screenshot '" + shot.string() + "' --at " + when +
                                    " --player 1 --seed 1 --start-time 2024-03-05T10:00:00Z > '" +
                                    (dir / "run.log").string() + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (dir / "run.log").string();
        SDL_Surface* loaded = IMG_Load(shot.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->w, 1920);
        missing.clear();
        // The main screen: its production panel at the bottom left, the stage in white at the top.
        if (Count(s, 0.02f, 0.82f, 0.3f, 0.98f, PanelDark) < 20000) missing += " production panel";
        if (Count(s, 0.4f, 0.01f, 0.6f, 0.06f, Light) < 300) missing += " stage title";
        // The squad on the left of the field, the enemies on the right, bullets between and over them.
        if (Count(s, 0.18f, 0.25f, 0.55f, 0.8f, UnitGrey) < 800) missing += " squad";
        if (Count(s, 0.55f, 0.25f, 0.85f, 0.8f, EnemyGold) < 300) missing += " enemies";
        if (Count(s, 0.3f, 0.3f, 0.8f, 0.8f, Light) < 15) missing += " bullets";
        SDL_FreeSurface(s);
    }
    EXPECT_TRUE(missing.empty()) << "the pictures from " << asked << " s on lack:" << missing;
}

INSTANTIATE_TEST_SUITE_P(At, RunScreenshotTest, ::testing::Values("30", "600"));

}  // namespace
#endif
