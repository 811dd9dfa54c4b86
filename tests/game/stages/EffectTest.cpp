/*
 * Checks the components that start and end effects by time: spawns tied to a clip's frames,
 * effects shown within a time window, and objects that end themselves. Each test builds its
 * objects in code and steps the headless app to just before and just after the moment of change.
 * The effects use an empty "Spark" template, registered for each test and removed after it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "game/battle/fx/AutoDestroy.h"
#include "game/battle/fx/BindingAnim.h"
#include "game/battle/fx/PlayEffectByFrame.h"
#include "support/HeadlessApp.h"

namespace {

class EffectTest : public testing_support::HeadlessTest {
  protected:
    void SetUp() override {
        engine::Template::Register("Spark", [](engine::GameObject&) {});
    }
    void TearDown() override { engine::Template::Unregister("Spark"); }
};

TEST_F(EffectTest, FrameEffectsSpawnOnTheirClipTimeOnceAndGoWithTheClip) {
    engine::GameObject* go = engine::GameObject::Create("Unit");
    // Kept inactive until the clip, the listener and the effect list are in place, then switched
    // on as a finished unit.
    go->SetActive(false);
    auto* anim = go->AddComponent<engine::Animation>();
    anim->AddClip(std::make_shared<engine::AnimationClip>("Shot", 1.0f));
    auto* fx = go->AddComponent<PlayEffectByFrame>();
    int spawned = 0;
    fx->On_Spawn.push_back([&](engine::GameObject*) { ++spawned; });
    // Two effects on frame 15 (0.5 s at 30 frames a second), one that goes with the clip.
    fx->effects = {{{{15, "Spark", nullptr, true}, {15, "Spark", nullptr, false}}, "Shot"}};
    go->SetActive(true);
    anim->Play("Shot");
    // 0.45 s is frame 13.5, still before 15; the next 0.1 s reaches frame 16.5, and the 0.6 s
    // after that passes the clip's end at 1 s.
    app.StepSeconds(0.45);
    EXPECT_EQ(spawned, 0);
    app.StepSeconds(0.1);
    EXPECT_EQ(spawned, 2);
    ASSERT_EQ(fx->playingEffects.size(), 2u);
    app.StepSeconds(0.6);  // the clip ended
    EXPECT_EQ(spawned, 2);
    ASSERT_EQ(fx->playingEffects.size(), 1u);
    EXPECT_FALSE(fx->playingEffects[0].second.removeOnFinishClip);
}

TEST_F(EffectTest, BoundEffectsShowAndHideOnTime) {
    engine::GameObject* go = engine::GameObject::Create("Unit");
    auto* bind = go->AddComponent<BindingAnim>();
    BindingAnim::BindingInfo b;
    b.fxObj = "Spark";
    b.startTime = 1;
    b.endTime = 3;
    bind->bindingInfos = {b};
    app.Step();
    ASSERT_TRUE(bind->fxObjs[0]);
    EXPECT_FALSE(bind->fxObjs[0]->activeSelf());
    // The checks fall at about 1.05, 2.95 and 3.15 s: just inside the window from 1 to 3, just
    // before its end, and past it.
    app.StepSeconds(1.05);
    EXPECT_TRUE(bind->fxObjs[0]->activeSelf());
    app.StepSeconds(1.9);
    EXPECT_TRUE(bind->fxObjs[0]->activeSelf());
    app.StepSeconds(0.2);
    EXPECT_FALSE(bind->fxObjs[0]->activeSelf());
}

TEST_F(EffectTest, AutoDestroyEndsItsObjectAfterItsTime) {
    engine::GameObject* a = engine::GameObject::Create("A");
    auto* despawn = a->AddComponent<AutoDestroy>();
    despawn->typeDestroy = TYPE_DESTROY::DESPAWN;
    despawn->timeOut = 1;
    engine::GameObject* b = engine::GameObject::Create("B");
    b->AddComponent<AutoDestroy>()->typeDestroy = TYPE_DESTROY::DESTROY;
    // The Ref turns empty once the object is destroyed, which a plain pointer could not show. The
    // despawned object is only switched off, so it can still be read.
    engine::Ref<engine::GameObject> bRef = b;
    app.StepSeconds(0.9);
    EXPECT_TRUE(a->activeSelf());
    app.StepSeconds(0.2);
    EXPECT_FALSE(a->activeSelf());
    app.Step();
    EXPECT_FALSE(bRef);
}

}  // namespace
