// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <gtest/gtest.h>

#include <optional>

#include "FieldFixture.h"
#include "engine/render/RgbImage.h"
#include "engine/sdl/OffscreenBackend.h"
#include "game/config/HeroSystemConfig.h"
#include "game/modes/field/InfoHero.h"
#include "game/ui/Localization.h"
#include "support/ShotAssets.h"

namespace {

// The field drawn offscreen (1920 x 960, world x -10..10, y -5..5) while a unit is held.
class InfoPanelScreenshotTest : public FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        ASSERT_TRUE(assets.Open());
        Localization::Reset();
        Localization::LoadResource();
    }
    void TearDown() override {
        assets.Close();
        Localization::Reset();
        FieldTest::TearDown();
    }
    // The panel's dark backdrop at the world point (the frame's rows run top down).
    bool Backdrop(const engine::RgbImage& f, engine::Vector3 world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        const std::uint8_t* p = f.at(static_cast<int>(s.x), f.height - 1 - static_cast<int>(s.y));
        return p[0] + p[1] + p[2] < 120;
    }

    testing_support::ShotAssets assets;
};

}  // namespace

TEST_F(InfoPanelScreenshotTest, TheHeldUnitsPanelIsDrawnJustAboveItInTheWorld) {
    AbsPlayerController* unit = Place(HERO::NOVICE3, {-6, 1, 0});
    Press({-6, 1, 0});
    MoveTo({-6, 1, 0}, 65);
    ASSERT_NE(field->infoHero.get(), nullptr);
    engine::sdl::OffscreenBackend backend;
    ASSERT_TRUE(backend.ok());
    std::optional<engine::RgbImage> frame = backend.CaptureFrame();
    ASSERT_TRUE(frame && frame->width == 1920 && frame->height == 960);
    // The panel (3.6 x 1.3 world units at the unit's scale) sits 1.45 above the unit.
    const engine::Vector3 at = unit->transform()->position();
    const float s = unit->transform()->lossyScale().x;
    EXPECT_TRUE(Backdrop(*frame, {at.x - 1.5f * s, at.y + 1.45f * s, 0}));
    EXPECT_TRUE(Backdrop(*frame, {at.x + 1.5f * s, at.y + 1.45f * s, 0}));
    // Nothing of it below the unit, nor over the rest of the field.
    EXPECT_FALSE(Backdrop(*frame, {at.x - 1.5f * s, at.y - 1.0f, 0}));
    EXPECT_FALSE(Backdrop(*frame, {5, 3, 0}));
    EXPECT_FALSE(Backdrop(*frame, {0.5f, 0.5f, 0}));
    Release({-6, 1, 0});
}

#endif
