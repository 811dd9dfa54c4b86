// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <cmath>
#include <optional>

#include "LaunchFixture.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RgbImage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/OffscreenBackend.h"
#include "game/bullets/pipeline/SalvixBulletPlayer.h"
#include "game/modes/production/ShipController.h"
#include "support/ShotAssets.h"

using namespace launch_test;

namespace {

// The field as the player sees it after the first minute of play: the ship
// is drawn where the field puts it, and every bullet lies along its flight.
class FieldPictureTest : public LaunchTest {
  protected:
    testing_support::ShotAssets assets;
};

TEST_F(FieldPictureTest, TheShipIsDrawnAndBulletsLieAlongTheirFlight) {
    ASSERT_TRUE(assets.Open());
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    FinishAllTutorials();
    auto* ship = engine::Object::FindObjectOfType<ShipController>();
    ASSERT_NE(ship, nullptr);
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 at = cam->WorldToScreenPoint(ship->transform()->position());
    for (int i = 0; i < 4; ++i) {
        engine::ui::Input::InjectTap({at.x, at.y});
        app->StepSeconds(0.5);
    }
    app->StepSeconds(8.0);

    // Each player bullet's picture is longer along its flight than across it.
    int bullets = 0;
    for (SalvixBulletPlayer* b : engine::Object::FindObjectsOfType<SalvixBulletPlayer>()) {
        auto* sprite = b->gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        const engine::Vector3 up = b->transform()->up();
        if (std::abs(up.x) < 0.95f) continue;  // flying across the field only
        const engine::Bounds box = sprite->bounds();
        EXPECT_GT(box.size.x, box.size.y) << "a bullet flying right is drawn upright";
        ++bullets;
    }
    EXPECT_GT(bullets, 0);

    engine::sdl::OffscreenBackend backend;
    ASSERT_TRUE(backend.ok());
    std::optional<engine::RgbImage> frame = backend.CaptureFrame();
    ASSERT_TRUE(frame);
    // The ship's hull (grey-blue) covers its centre's surroundings.
    const int cx = static_cast<int>(at.x), cy = frame->height - 1 - static_cast<int>(at.y);
    int hull = 0;
    for (int y = cy - 20; y <= cy + 20; ++y)
        for (int x = cx - 40; x <= cx + 40; ++x) {
            const std::uint8_t* p = frame->at(x, y);
            if (p[0] > 120 && p[1] > 140 && p[2] > 160 && p[2] < 220) ++hull;
        }
    EXPECT_GT(hull, 400) << "no ship drawn at " << cx << ", " << cy;
}

}  // namespace
#endif
