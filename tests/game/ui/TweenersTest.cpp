/*
 * Checks that a tweener plays in both directions and that a player runs a list of them. Each test
 * builds an element that moves and fades, starts it, checks the values that apply at once, then
 * steps the virtual clock past the end and checks the final values and the finish event. Time
 * moves only through the app steps, so the checks sit just before or just after an expected
 * moment.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/ui/UITweenPlayer.h"
#include "game/ui/UITweener.h"
#include "tests/game/ui/PanelFixture.h"

using namespace panel_test;
using engine::GameObject;

namespace {

class TweenersTest : public PanelTest {
  protected:
    UITweener* MakeTweener() {
        auto* go = GameObject::Create("element");
        go->AddComponent<engine::ui::CanvasGroup>();
        auto* t = go->AddComponent<UITweener>();
        t->originPos = {10.0f, 20.0f, 0.0f};
        // Both animations end together: the move at 0.0 + 0.3 s, the fade at 0.1 + 0.2 s. The move
        // starts 100 above originPos, so y runs from 120 to 20.
        t->Anims = {AnimUISetup{ANIM::MOVE_UP, 0.0f, 0.3f, 100.0f, 0.0f},
                    AnimUISetup{ANIM::FADE, 0.1f, 0.2f, 0.0f, 1.0f}};
        return t;
    }
};

}  // namespace

TEST_F(TweenersTest, ForwardPlayStartsFromTheStartValuesAndReports) {
    UITweener* t = MakeTweener();
    EXPECT_FLOAT_EQ(t->MaxDuration(), 0.3f);
    int forward = 0;
    t->OnForwardFinish.AddListener([&] { ++forward; });
    t->AnimIn();
    EXPECT_FLOAT_EQ(t->transform()->localPosition().y, 120.0f);
    EXPECT_FLOAT_EQ(t->Root->alpha(), 0.0f);
    // 0.25 s falls short of the 0.3 s length; the next step brings it to about 0.35 s.
    app.StepSeconds(0.25);
    EXPECT_EQ(forward, 0);
    app.StepSeconds(0.1);
    EXPECT_EQ(forward, 1);
    EXPECT_FLOAT_EQ(t->transform()->localPosition().y, 20.0f);
    EXPECT_FLOAT_EQ(t->Root->alpha(), 1.0f);
}

TEST_F(TweenersTest, BackwardPlayEndsBackAtTheStartValues) {
    UITweener* t = MakeTweener();
    int back = 0;
    t->OnReserveFinish.AddListener([&] { ++back; });
    t->AnimOut();
    EXPECT_FLOAT_EQ(t->transform()->localPosition().y, 20.0f);
    app.StepSeconds(0.2);
    EXPECT_GT(t->transform()->localPosition().y, 20.0f) << "moving up";
    app.StepSeconds(0.15);
    EXPECT_EQ(back, 1);
    EXPECT_FLOAT_EQ(t->transform()->localPosition().y, 120.0f);
    EXPECT_FLOAT_EQ(t->Root->alpha(), 0.0f);
}

TEST_F(TweenersTest, HideInFinishDeactivatesTheElement) {
    UITweener* t = MakeTweener();
    t->HideInFinish = true;
    t->AnimIn();
    app.StepSeconds(0.35);
    EXPECT_FALSE(t->gameObject()->activeSelf());
}

TEST_F(TweenersTest, PlayerReportsAfterItsLongestTweener) {
    auto* player = GameObject::Create("player")->AddComponent<UITweenPlayer>();
    int forward = 0, back = 0;
    player->OnForwardFinish.AddListener([&] { ++forward; });
    player->OnReserveFinish.AddListener([&] { ++back; });
    player->PlayForward();
    player->PlayReserve();
    EXPECT_EQ(forward, 1) << "an empty list reports at once";
    EXPECT_EQ(back, 1);

    UITweener* a = MakeTweener();
    UITweener* b = MakeTweener();
    // Delay 0.5 plus duration 0.5 makes this the longest at 1.0 s.
    b->Anims.push_back(AnimUISetup{ANIM::SCALE, 0.5f, 0.5f, 0.5f, 1.0f});
    b->gameObject()->SetActive(false);  // skipped, but counts in the length
    player->ListTween = {a, b};
    EXPECT_FLOAT_EQ(player->MaxDuration(), 1.0f);
    player->PlayForward();
    player->PlayReserve();  // does not cancel the forward report
    app.StepSeconds(0.9);
    EXPECT_EQ(forward, 1);
    // About 1.1 s in total, past the 1.0 s length, so both directions have reported a second time.
    app.StepSeconds(0.2);
    EXPECT_EQ(forward, 2);
    EXPECT_EQ(back, 2);
}
