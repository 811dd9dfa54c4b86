// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/ui/Screen.h"
#include "game/battle/EffectTemplates.h"
#include "game/battle/PoolObjectManager.h"
#include "game/core/SimplePool.h"
#include "support/HeadlessApp.h"

namespace {

// The battle camera (half height 5) drawn offscreen at 960 x 540: 54 pixels
// per world unit, the origin at the centre.
class EffectScreenshotTest : public testing_support::HeadlessTest {
  protected:
    // Screen size, atlas and templates are static state, so each test starts from cleared caches
    // and from the 960 x 540 size that Count's constants assume.
    void SetUp() override {
        ASSERT_TRUE(engine::sdl::SdlLibraries::Ensure());
        engine::ui::Screen::SetSize(960, 540);
        engine::SpriteAtlas::Clear();
        EffectTemplates::Clear();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::black());
    }
    // Puts 1920 x 1080 back, since the size set here would otherwise carry over to tests that run
    // later in the same process.
    void TearDown() override {
        EffectTemplates::Clear();
        engine::SpriteAtlas::Clear();
        engine::ui::Screen::SetSize(1920, 1080);
    }
    // Pixels within r of world point p for which keep(r, g, b) holds.
    static int Count(const engine::RgbImage& img, engine::Vector3 p, int r,
                     const std::function<bool(int, int, int)>& keep) {
        // World to pixel: {-3, 1} gives cx = 480 - 162 = 318 and cy = 270 - 54 = 216. The y term
        // is subtracted because image rows grow downward.
        const int cx = 480 + static_cast<int>(std::lround(p.x * 54));
        const int cy = 270 - static_cast<int>(std::lround(p.y * 54));
        int n = 0;
        // The window is a square of side 2r, clipped to the image so that a point near the border
        // never reads outside it.
        for (int y = std::max(0, cy - r); y < std::min(img.height, cy + r); ++y)
            for (int x = std::max(0, cx - r); x < std::min(img.width, cx + r); ++x) {
                const std::uint8_t* px = img.at(x, y);
                if (keep(px[0], px[1], px[2])) ++n;
            }
        return n;
    }
};

TEST_F(EffectScreenshotTest, DamageNumbersAndHitEffectsAreDrawnWhereTheyWereSpawned) {
    auto* pool = engine::GameObject::Create("PoolObjectManager")->AddComponent<PoolObjectManager>();
    pool->GetTakeDamage(8888, {-3, 1, -1}, {1, 0, 0, 1});
    SimplePool::Spawn(pool->effHitEnemy.get(), {3, -1, -1}, engine::Quaternion::identity());
    app.Step(0.01f);
    engine::sdl::OffscreenBackend backend;
    ASSERT_TRUE(backend.ok());
    std::optional<engine::RgbImage> frame = backend.CaptureFrame();
    ASSERT_TRUE(frame && frame->width == 960);
    // The number is spawned in pure red. The limits on g and b keep white or yellow effect pixels
    // from counting as glyphs.
    auto red = [](int r, int g, int b) { return r > 120 && g < 60 && b < 60; };
    auto lit = [](int r, int g, int b) { return r + g + b > 150; };
    // The number's red glyphs stand at its point, and nowhere else.
    EXPECT_GT(Count(*frame, {-3, 1, 0}, 60, red), 40);
    // The two windows cover columns 258 to 377 and 582 to 701, so glyphs drawn at the right place
    // cannot leak into this count.
    EXPECT_EQ(Count(*frame, {3, -1, 0}, 60, red), 0);
    EXPECT_GT(Count(*frame, {3, -1, 0}, 20, lit), 40);
    // An empty spot stays black, which shows that the lit pixels above come from the effect and
    // not from the background.
    EXPECT_EQ(Count(*frame, {0, -3, 0}, 60, lit), 0);
}

}  // namespace
#endif
