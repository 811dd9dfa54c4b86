/*
 * Checks how cameras, sprites, lines and trails turn world data into numbers, with no window or
 * renderer behind them. A test builds its objects through GameObject::Create, changes them and
 * compares what the components report, mostly with values worked out by hand. The fixture first
 * sets a 1920 x 1080 screen, since the camera's pixel results depend on it, and afterwards empties
 * the sprite atlas, whose entries are shared through static calls. Time matters to the trail test,
 * which steps the app itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Screen.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"

using namespace engine;
using testing_support::HeadlessTest;
using testing_support::LogCapture;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class WorldRenderersTest : public HeadlessTest {
  protected:
    // At the camera's size 5 this gives 1080 / 10 = 108 pixels per world unit, the factor behind
    // the pixel values expected below.
    void SetUp() override { ui::Screen::SetSize(1920, 1080); }
    void TearDown() override { SpriteAtlas::Clear(); }
};

TEST_F(WorldRenderersTest, CameraMapsWorldScreenAndViewportBothWays) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    // From z = -10 the plane z = 0 lies 10 units ahead, and that depth is the z of the screen
    // points.
    go->transform()->SetPosition({1.0f, 2.0f, -10.0f});
    auto* cam = go->AddComponent<Camera>();
    ASSERT_EQ(Camera::main(), cam);
    EXPECT_FLOAT_EQ(cam->aspect(), 1920.0f / 1080.0f);

    // Size 5: 10 units tall over 1080 pixels, centred on the camera.
    ExpectNear(cam->WorldToScreenPoint({1.0f, 2.0f, 0.0f}), {960.0f, 540.0f, 10.0f});
    // 5 units above the camera is 540 + 5 x 108 = 1080, the top edge: screen y grows upward here.
    ExpectNear(cam->WorldToScreenPoint({1.0f, 7.0f, 0.0f}), {960.0f, 1080.0f, 10.0f});
    // The top-right corner: half the height is 5 and half the width 5 x 16 / 9 = 8.89, so x is
    // about 9.89.
    ExpectNear(cam->ViewportToWorldPoint({1.0f, 1.0f, 10.0f}), {1.0f + 5.0f * 16.0f / 9.0f, 7.0f, 0.0f});
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint({-3.0f, 0.5f, 0.0f})), {-3.0f, 0.5f, 0.0f});

    // A camera turned 90 degrees counter-clockwise looks with its up along world -x: +x shows below.
    go->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
    // The point lies 1 unit to the camera's +x, so after the turn it is 108 pixels below the
    // centre.
    Vector3 s = cam->WorldToScreenPoint({2.0f, 2.0f, 0.0f});
    EXPECT_NEAR(s.x, 960.0f, 1e-2f);
    EXPECT_NEAR(s.y, 540.0f - 108.0f, 1e-2f);

    cam->SetOrthographicSize(2.5f);
    // Depth 0 at the viewport's centre is the camera's own position, whatever its size or
    // rotation.
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 0.0f}), {1.0f, 2.0f, -10.0f});
    go->SetTag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr) << "only a camera tagged MainCamera is the main one";
    go->SetTag("MainCamera");
    go->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(WorldRenderersTest, SpriteBoundsFollowNativeSizeScaleAndRotation) {
    SpriteAtlas::Register("hero_lisa", {200.0f, 100.0f});
    GameObject* go = GameObject::Create("Hero");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite("hero_lisa");
    go->transform()->SetPosition({3.0f, 1.0f, 0.0f});
    go->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    // 200 x 100 pixels at 100 pixels per unit are 2 x 1 units, doubled by the scale.
    ExpectNear(sr->bounds().size, {4.0f, 2.0f, 0.0f});
    go->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
    // The bounds stay aligned to the world axes, so a quarter turn swaps width and height and
    // leaves the centre alone.
    ExpectNear(sr->bounds().size, {2.0f, 4.0f, 0.0f});
    ExpectNear(sr->bounds().center, {3.0f, 1.0f, 0.0f});

    // A name without registered art falls back to 1 x 1 unit until SetSize gives an explicit size.
    sr->SetSprite("no_art_here");
    ExpectNear(Vector3(sr->size()), {1.0f, 1.0f, 0.0f});
    sr->SetSize({0.5f, 3.0f});
    ExpectNear(Vector3(sr->size()), {0.5f, 3.0f, 0.0f});
}

TEST_F(WorldRenderersTest, RenderersListOnlyEnabledOnesAndInstanceMaterialsAreTheirOwn) {
    auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<SpriteRenderer>();
    auto has = [](Renderer* r) {
        const auto& all = Renderer::All();
        return std::find(all.begin(), all.end(), r) != all.end();
    };
    EXPECT_TRUE(has(a) && has(b));
    // Two separate ways out of the list: an inactive object and a disabled component.
    a->gameObject()->SetActive(false);
    b->SetEnabled(false);
    EXPECT_FALSE(has(a) || has(b));
    b->SetEnabled(true);
    EXPECT_TRUE(has(b));

    auto shared = std::make_shared<Material>("Unit");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // material() gives this renderer an instance of its own and returns the same one on the next
    // call, so the value never reaches the shared material.
    a->material()->SetFloat("_BlinkStrength", 0.8f);
    EXPECT_FLOAT_EQ(a->material()->GetFloat("_BlinkStrength"), 0.8f);
    EXPECT_FALSE(shared->HasProperty("_BlinkStrength"));
    EXPECT_EQ(b->sharedMaterial(), shared);
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::red());
    // The block overrides the tint for this renderer alone; the shared material keeps its white.
    b->SetPropertyBlock(block);
    EXPECT_EQ(b->materialTint(), Color::red());
    EXPECT_EQ(shared->color(), Color::white());
}

TEST_F(WorldRenderersTest, LineGradientEndsAndWidths) {
    auto* line = GameObject::Create("Laser")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {4, 0, 0});
    line->SetStartColor(Color::red().WithAlpha(0.5f));
    line->SetEndColor(Color::blue());
    EXPECT_EQ(line->startColor(), Color::red().WithAlpha(0.5f));
    EXPECT_EQ(line->endColor(), Color::blue());
    // Alpha is interpolated along with the colour: (0.5 + 1) / 2 = 0.75.
    EXPECT_EQ(line->colorGradient().Evaluate(0.5f), Color(0.5f, 0.0f, 0.5f, 0.75f));
    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.6f);
    line->SetWidthMultiplier(2.0f);
    // Halfway the width is (0.2 + 0.6) / 2 = 0.4, times the multiplier 2.
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.8f);

    Gradient g;
    // Colour keys may come in any order. The lone alpha key, 0 at time 0.25, holds for the whole
    // gradient.
    g.SetKeys({{Color::white(), 1.0f}, {Color::black(), 0.0f}}, {{0.0f, 0.25f}});
    EXPECT_EQ(g.Evaluate(-1.0f), Color::black().WithAlpha(0.0f)) << "held before the first key";
    EXPECT_EQ(g.Evaluate(0.75f), Color(0.75f, 0.75f, 0.75f, 0.0f));

    LogCapture log;
    // With two positions the valid indices are 0 and 1; index 2 is logged and does not grow the
    // line.
    line->SetPosition(2, {1, 1, 1});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));
    EXPECT_EQ(line->positionCount(), 2);
}

TEST_F(WorldRenderersTest, TrailRecordsMovesForgetsOldPointsAndClears) {
    GameObject* go = GameObject::Create("Bullet");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.1f);
    // Each step moves 1 unit, beyond the 0.1 minimum, so each one records a point.
    for (int i = 0; i < 4; ++i) {
        go->transform()->SetPosition({i * 1.0f, 0.0f, 0.0f});
        app.Step(0.1f);
    }
    EXPECT_EQ(trail->positionCount(), 4);
    app.Step(0.1f);  // standing still adds nothing
    EXPECT_EQ(trail->positionCount(), 4);
    app.StepFrames(3, 0.1f);  // 0.8 s: the first points are older than 0.5 s
    // Eight steps have passed. The point at x = 3 was recorded in the fourth, so it is 0.4 s old
    // and still kept.
    EXPECT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->DrawnPositions().front(), Vector3(3.0f, 0.0f, 0.0f));

    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    go->transform()->SetPosition({50.0f, 0.0f, 0.0f});
    app.Step(0.1f);
    EXPECT_EQ(trail->DrawnPositions().size(), 1u) << "no streak back to the old place";
}

TEST_F(WorldRenderersTest, HeadlessScreenCaptureFailsCleanly) {
    LogCapture log;
    EXPECT_FALSE(ScreenCapture::CaptureScreen().has_value());
    EXPECT_FALSE(ScreenCapture::CaptureToCache("mergesquad-share.png").has_value());
    // The one name here with a folder part, so the "not a plain file name" message has to come
    // from this call.
    EXPECT_FALSE(ScreenCapture::CaptureToCache("../escape.png").has_value());
    EXPECT_TRUE(log.Contains("not a plain file name"));
    EXPECT_TRUE(log.Contains("no renderer"));
}

}  // namespace
