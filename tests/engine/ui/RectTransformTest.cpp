/*
 * Checks how anchors, offsets, pivot, scale and rotation turn into world rectangles, and how UI
 * tweens change such values over time. World rectangles are read straight after a change, without
 * stepping the app, so they must be current on request. The tween test does step the app, in fixed
 * slices of 0.1 seconds, to reach known points of the animation.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITween.h"

using namespace engine;
using namespace engine::ui;

namespace {

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, EdgeAnchoredChildFollowsItsEdgeWhenTheParentResizes) {
    Builder b = Builder::NewCanvas();
    b.Node("Panel").Size(400, 300).Child().Node("Title").Anchor(Top).Size(200, 50).Pos(0, -10);
    RectTransform* panel = RectTransform::Of(GameObject::Find("Canvas/Panel")->transform());
    // Taken now because b.rect() refers to the builder's current node, which moves on to Fill
    // further down.
    RectTransform* title = &b.rect();
    EXPECT_NEAR(panel->worldRect().yMax() - title->worldRect().yMax(), 10, 1e-3f);
    panel->SetHeight(500);
    EXPECT_NEAR(panel->worldRect().yMax() - title->worldRect().yMax(), 10, 1e-3f);
    EXPECT_EQ(title->anchoredPosition(), Vector2(0, -10));
    // A stretched child follows the size too.
    b.Node("Fill").Stretch(10, 20, 30, 40);
    // The margins run left, bottom, right, top. The width loses 10 + 30 and the height, now 500,
    // loses 20 + 60 - 20 = 60.
    EXPECT_FLOAT_EQ(b.rect().width(), 400 - 40);
    EXPECT_FLOAT_EQ(b.rect().height(), 500 - 60);
    panel->SetWidth(600);
    EXPECT_FLOAT_EQ(b.rect().width(), 600 - 40);
    EXPECT_EQ(b.rect().offsetMin(), Vector2(10, 20));
    EXPECT_EQ(b.rect().offsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, PivotAndScaleShapeTheWorldRect) {
    Builder b = Builder::NewCanvas();
    // With the pivot in the lower left corner the box grows right and up from its position, so
    // scaling by 2 leaves that corner where it is.
    b.Node("Box").Size(100, 40).Pivot(0, 0).Pos(10, 20).Scale(2);
    const Rect r = b.rect().worldRect();
    EXPECT_NEAR(r.xMin(), 960 + 10, 1e-3f);
    EXPECT_NEAR(r.yMin(), 540 + 20, 1e-3f);
    EXPECT_NEAR(r.width, 200, 1e-3f);
    EXPECT_NEAR(r.height, 80, 1e-3f);
    // Rotated a quarter turn: the rectangle test is exact, not its bounds.
    b.Rotation(45);
    // Turned 45 degrees about the corner at (970, 560), the offset (10, 20) is about (21, 7) in
    // the box's own axes, inside 200 by 80. The offset (195, 5) would lie in the unrotated box,
    // but becomes about (141, -134) and misses.
    EXPECT_TRUE(b.rect().ContainsWorldPoint({970 + 10, 560 + 20}));
    EXPECT_FALSE(b.rect().ContainsWorldPoint({970 + 195, 560 + 5}));
}

TEST_F(RectTransformTest, UiTweensFadeFillAndWidthAndStopWithTheirTarget) {
    Builder b = Builder::NewCanvas();
    CanvasGroup* group = nullptr;
    Image* bar = nullptr;
    b.Node("Panel").AddGroup(&group).Child().Image("Bar", &bar).Size(100, 10).Fill(0);
    // Linear easing makes the value at half time exactly half way, which the checks rely on.
    UITween::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    UITween::FillAmount(bar, 1.0f, 1.0f).SetEase(Ease::Linear);
    UITween::Width(bar->rectTransform(), 300.0f, 1.0f).SetEase(Ease::Linear);
    // Half of each one-second tween: alpha falls from 1 to 0.5, and the width goes from 100 to 200
    // on its way to 300.
    app.StepFrames(5, 0.1f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(bar->rectTransform()->width(), 200.0f, 1e-3f);
    EXPECT_EQ(Tweens::Kill(group), 1);
    // The fill and width tweens are still running here and must end with their target instead of
    // writing to a destroyed object.
    Destroy(bar->gameObject());
    app.StepFrames(10, 0.1f);
    // The further second would have taken the alpha to 0 if the killed fade were still active.
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
