/*
 * Checks the scenery's reactions to the stage events: parallax layers that tile, scroll and change
 * speed, a background that follows the campaign zone, and a camera that moves for a rush. Each
 * test builds its component on a new object and steps the app once to let it start before raising
 * events on the shared hub. The step lengths are part of the checks, as most changes take time to
 * finish.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CampaignData.h"
#include "game/modes/scenery/BackgroundManager.h"
#include "game/modes/scenery/CameraFxController.h"
#include "game/modes/scenery/ParallaxEffect.h"
#include "tests/game/data/ProfileFixture.h"

namespace {

class SceneryTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        NewProfile().LoadData();
        hub = EventGlobalManager::Instance();
        // The camera exists before any scenery component, since the screen edges the layers use
        // come from its size and aspect: 5 * 2 = 10 to either side.
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        camera->SetAspect(2);  // the screen spans x -10..10
        camera->gameObject()->SetTag("MainCamera");
    }
    EventGlobalManager* hub = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(SceneryTest, LayersTileScrollAndChangeSpeedWithTheStage) {
    engine::Template::Register("Hills",
                               [](engine::GameObject& go) { go.AddComponent<engine::SpriteRenderer>(); });
    engine::GameObject* art = engine::Object::Instantiate("Hills");
    auto* parallax = engine::GameObject::Create("Parallax")->AddComponent<ParallaxEffect>();
    ParallaxElement layer;
    layer.objLayer = art;
    layer.width = 20;
    layer.speed = -2;
    parallax->parallaxLayers.push_back(layer);
    app.Step();
    // Refers to the component's own element, not the local layer, which was copied in. It stays
    // valid because the list does not grow again.
    const ParallaxElement& l = parallax->parallaxLayers[0];
    EXPECT_FLOAT_EQ(l.maxWidth, 18.1f);
    EXPECT_FLOAT_EQ(ParallaxEffect::screenMaxEdge, 10.0f);
    EXPECT_FLOAT_EQ(ParallaxEffect::screenMinEdge, -10.0f);
    ASSERT_TRUE(l.objLayerClone);
    EXPECT_EQ(l.renderers.size(), 2u);

    // The copy stays one tile away, and a layer past the left edge wraps.
    app.StepSeconds(10);
    // Ten seconds at speed -2 cover 20 units, more than one tile of 18.1, so a wrap has taken
    // place by now. Either piece may be in front, hence the absolute distance and the maximum
    // below.
    const float a = l.objLayer->transform()->position().x, c = l.objLayerClone->transform()->position().x;
    EXPECT_NEAR(std::abs(a - c), 18.1f, 1e-3f);
    EXPECT_GT(std::max(a, c) + 9.05f, ParallaxEffect::screenMinEdge);

    hub->PassLevel.Raise();
    // Slightly more than a second lets the change of speed finish, so the exact end value can be
    // compared.
    app.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(l.speed, -10.0f);
    hub->OnSpawnLevel.Raise();
    app.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(l.speed, -2.0f);

    hub->OnStartRush.Raise();
    // The rush speed is there after a single frame, unlike the gradual changes above.
    app.Step();
    EXPECT_NEAR(l.speed, -25.0f, 0.1f);
    app.StepSeconds(1);
    EXPECT_LT(art->GetComponent<engine::SpriteRenderer>()->color().r, 0.01f);  // darkened
    // The speed falls back by itself, about 8.2 seconds into the rush and before OnEndRush is
    // raised; the colour returns only after that event.
    app.StepSeconds(7.2);
    EXPECT_FLOAT_EQ(l.speed, -2.0f);
    hub->OnEndRush.Raise();
    app.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(art->GetComponent<engine::SpriteRenderer>()->color().r, 1.0f);
    // Templates are registered by name outside the fixture, so the test removes its own again.
    engine::Template::Unregister("Hills");
}

TEST_F(SceneryTest, TheBackgroundFollowsTheZoneWhenAReturnEnds) {
    for (const char* name : {"Bg_Thunder", "Bg_Wood"})
        engine::Template::Register(name, [](engine::GameObject&) {});
    auto* bg = engine::GameObject::Create("Background")->AddComponent<BackgroundManager>();
    bg->backgrounds = {"Bg_Thunder", "Bg_Wood"};
    app.Step();
    hub->OnFinishLoadScene.Raise();
    ASSERT_TRUE(bg->currentBackground);
    EXPECT_EQ(bg->currentBackground->transform()->position(), (engine::Vector3{0, 0, 100}));
    // The reference turns false once its object is destroyed, which is how the check below sees
    // that the old background is gone.
    engine::Ref<engine::GameObject> first = bg->currentBackground;
    profile->Campaign->CurrentZone = ZONE::WOOD;
    hub->OnEndReturn.Raise();
    app.Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(bg->currentBackground);
    for (const char* name : {"Bg_Thunder", "Bg_Wood"}) engine::Template::Unregister(name);
}

TEST_F(SceneryTest, TheCameraGlidesToTheRushViewpointAndBack) {
    auto* fx = engine::GameObject::Create("RushView")->AddComponent<CameraFxController>();
    fx->transform()->SetPosition({0, 3, -10});
    fx->fxRush = engine::GameObject::Create("RushFx");
    fx->fxRush->SetActive(false);
    fx->mainCam = camera->transform();
    app.Step();
    hub->OnStartRush.Raise();
    // Checked without a step in between: the effect is switched on while the event is being
    // raised, whereas the camera needs about a second to arrive.
    EXPECT_TRUE(fx->fxRush->activeSelf());
    app.StepSeconds(1.1);
    EXPECT_EQ(camera->transform()->position(), (engine::Vector3{0, 3, -10}));
    hub->OnEndRush.Raise();
    app.StepSeconds(1.1);
    EXPECT_FALSE(fx->fxRush->activeSelf());
    // The camera was created at the origin, and the glide back ends there exactly.
    EXPECT_EQ(camera->transform()->position(), engine::Vector3{});
}

}  // namespace
