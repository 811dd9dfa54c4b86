/*
 * Checks which graphic a screen point hits and in what order stacked graphics are reported. The
 * tests build overlapping canvases, then ask EventSystem for the hits at a point, usually the
 * screen centre. Hits come front to back, so they mirror the drawing order set by sorting layer,
 * sorting order, creation order and hierarchy. Other tests switch off parts of the chain, such as
 * a raycaster or a parent canvas, and see the hit fall through. The last ones cover screen scaling
 * and the draw list handed to the renderer.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace engine::ui;

namespace {

class RaycastTest : public UiTest {
  protected:
    // A root canvas holding one full-screen image named `image`.
    GameObject* CanvasWithImage(const std::string& canvas, int order, const std::string& image) {
        // The builder ends on the image, so the caller gets the image and reaches the canvas
        // through its parent.
        Builder b = Builder::NewCanvas(canvas, order);
        b.Image(image).Stretch();
        return &b.node();
    }
    // Reduces hits to object names and keeps their order, so a whole stack can be compared in one
    // line.
    static std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.gameObject->name());
        return out;
    }
    // Centre of the 1920 x 1080 screen set by the base fixture. It no longer is the centre after a
    // test resizes the screen.
    const Vector2 mid{960, 540};
};

TEST_F(RaycastTest, RootCanvasesBySortingOrderThenCreation) {
    CanvasWithImage("Front", 10, "A");
    CanvasWithImage("Back", 0, "B");
    CanvasWithImage("Equal", 10, "C");  // same order as Front, made later: drawn over it
    EXPECT_EQ(Names(EventSystem::RaycastAll(mid)), (std::vector<std::string>{"C", "A", "B"}));

    // Raising the order at run time takes effect at the next raycast, with no frame stepped in
    // between.
    GameObject::Find("Back")->GetComponent<Canvas>()->SetSortingOrder(20);
    EXPECT_EQ(EventSystem::RaycastTop(mid)->name(), "B");
}

TEST_F(RaycastTest, SortingLayersComeBeforeOrders) {
    // Later names in the list draw over earlier ones, so "High" at order -5 in Popup beats "Low"
    // at order 100 in Default.
    Canvas::SetSortingLayers({"Default", "Popup"});
    GameObject* a = CanvasWithImage("Low", 100, "A");
    GameObject* b = CanvasWithImage("High", -5, "B");
    b->transform()->parent()->gameObject()->GetComponent<Canvas>()->SetSortingLayerName("Popup");
    EXPECT_EQ(EventSystem::RaycastTop(mid), b);
    (void)a;
    // The layer list is static and outlives the test, so it is put back for the tests that follow.
    Canvas::SetSortingLayers({"Default"});
}

TEST_F(RaycastTest, SiblingsAndChildrenDrawInHierarchyOrder) {
    Builder b = Builder::NewCanvas();
    b.Image("Back").Size(400, 400);
    // Child() makes Badge a child of Front. A child draws after its parent, so it is hit first.
    b.Image("Front").Size(400, 400).Child().Image("Badge").Size(50, 50);
    EXPECT_EQ(Names(EventSystem::RaycastAll(mid)), (std::vector<std::string>{"Badge", "Front", "Back"}));

    // The first sibling draws first and so lies behind. Badge moves along with its parent, which
    // leaves Back in front of both.
    GameObject::Find("Canvas/Front")->transform()->SetAsFirstSibling();
    EXPECT_EQ(EventSystem::RaycastTop(mid)->name(), "Back");
    // Outside every element: nothing.
    EXPECT_EQ(EventSystem::RaycastTop({10, 10}), nullptr);
}

TEST_F(RaycastTest, NestedCanvasOverridingSortingJumpsAboveOtherRoots) {
    Builder low = Builder::NewCanvas("Low", 0);
    // The nested canvas has order 50 of its own, which beats Mid's 10 even though its parent
    // canvas has order 0.
    low.Canvas("Panel", 50).Child().Image("PanelImage").Stretch();
    CanvasWithImage("Mid", 10, "MidImage");
    EXPECT_EQ(EventSystem::RaycastTop(mid)->name(), "PanelImage");
    // Without the override it draws inside its parent, below Mid.
    GameObject::Find("Low/Panel")->GetComponent<Canvas>()->SetOverrideSorting(false);
    EXPECT_EQ(EventSystem::RaycastTop(mid)->name(), "MidImage");
}

TEST_F(RaycastTest, WhatLetsPointersThrough) {
    CanvasWithImage("Under", 0, "Floor");
    Builder top = Builder::NewCanvas("Over", 10);
    top.Image("Veil").Stretch();
    GameObject* veil = &top.node();
    // Dereferences the hit directly. That works because the Floor image below fills the screen and
    // is hit whenever the veil is not.
    auto hitName = [&] { return EventSystem::RaycastTop(mid)->name(); };
    ASSERT_EQ(hitName(), "Veil");

    // Each switch is turned back on before the next is tried, so every fall-through to Floor has a
    // single cause.
    veil->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(hitName(), "Floor");
    veil->GetComponent<Image>()->SetRaycastTarget(true);

    veil->SetActive(false);
    EXPECT_EQ(hitName(), "Floor");
    veil->SetActive(true);

    auto* group = veil->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(hitName(), "Floor");
    group->SetBlocksRaycasts(true);
    EXPECT_EQ(hitName(), "Veil");

    GameObject* overCanvas = GameObject::Find("Over");
    // Without its raycaster a canvas takes no hits, although the canvas itself is still enabled.
    overCanvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(hitName(), "Floor");
    overCanvas->GetComponent<GraphicRaycaster>()->SetEnabled(true);

    overCanvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(hitName(), "Floor");
}

TEST_F(RaycastTest, DisabledLayerCanvasHidesOverridingPanelsInIt) {
    Builder b = Builder::NewCanvas("Root", 0);
    b.Canvas("LayerPopup", 0, nullptr).Child().Canvas("Popup", 30).Child().Image("Window").Stretch();
    ASSERT_NE(EventSystem::RaycastTop(mid), nullptr);
    // Popup sorts on its own at order 30, but a disabled canvas above it still removes everything
    // below from the hit test.
    GameObject::Find("Root/LayerPopup")->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(EventSystem::RaycastTop(mid), nullptr);
}

TEST_F(RaycastTest, HandMadeCanvasWorksLikeABuiltOne) {
    GameObject* root = GameObject::Create("Manual");
    root->AddComponent<Canvas>();  // brings its own RectTransform
    root->AddComponent<GraphicRaycaster>();
    GameObject* img = GameObject::Create("Img", root->transform());
    img->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
    img->AddComponent<Image>();
    EXPECT_EQ(EventSystem::RaycastTop(mid), img);
    // The image is 200 wide around x = 960 and so ends at 1060. The point at 1110 misses it.
    EXPECT_EQ(EventSystem::RaycastTop({960 + 150, 540}), nullptr);
}

TEST_F(RaycastTest, ReferenceLayoutScalesToTheScreen) {
    Screen::SetSize(960, 540);  // half the reference
    Builder b = Builder::NewCanvas();
    b.Image("Dot").Size(100, 100).Pos(400, 0);
    Canvas* canvas = GameObject::Find("Canvas")->GetComponent<Canvas>();
    // 540 / 1080 = 0.5, so the dot's offset of 400 becomes 200 pixels and its size of 100 becomes
    // 50.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    const Rect r = RectTransform::Of(b.node().transform())->worldRect();
    EXPECT_NEAR(r.center().x, 480 + 200, 1e-3f);
    EXPECT_NEAR(r.center().y, 270, 1e-3f);
    EXPECT_NEAR(r.width, 50, 1e-3f);
    EXPECT_EQ(EventSystem::RaycastTop({680, 270}), &b.node());

    // A wider phone keeps the 1080 reference rows and gains width.
    Screen::SetSize(2340, 1080);
    // No frame is stepped here, so the layout has to be brought up to date by hand after the
    // resize.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    // The height matches the reference, so the scale is 1 and the additional width goes to the
    // canvas: 2340 units instead of 1920.
    EXPECT_NEAR(canvas->rectTransform()->width(), 2340, 1e-3f);
}

TEST_F(RaycastTest, DrawListGivesTheRendererOrderAlphaAndClip) {
    Builder b = Builder::NewCanvas();
    b.Node("Panel").Size(500, 500).AddGroup().With<CanvasGroup>([](CanvasGroup& g) { g.SetAlpha(0.5f); });
    b.Child().Image("Inside").Size(100, 100).With<CanvasGroup>([](CanvasGroup& g) { g.SetAlpha(0.5f); });
    b.Up().Node("Masked").Size(100, 100).AddMask().Child().Image("Wide").Size(300, 50);
    const auto items = Canvas::CollectDrawList();
    // Just the two images are listed. Panel and Masked carry no graphic and add no entry. The
    // assertion guards the indexing below.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].graphic->name(), "Inside");
    // Group alphas multiply down the hierarchy: 0.5 on Panel times 0.5 on Inside.
    EXPECT_FLOAT_EQ(items[0].alpha, 0.25f);
    EXPECT_FALSE(items[0].clipped);
    EXPECT_EQ(items[1].graphic->name(), "Wide");
    EXPECT_TRUE(items[1].clipped);
    // The image is 300 wide but its mask is 100, so the visible part runs from x = 910 to 1010.
    // The point at 1080 lies on the image but outside the mask, and the one at 1000 lies in both.
    EXPECT_FLOAT_EQ(items[1].clipRect.width, 100.0f);
    // Clipped parts cannot be hit.
    EXPECT_EQ(EventSystem::RaycastTop({960 + 120, 540}), nullptr);
    EXPECT_EQ(EventSystem::RaycastTop({960 + 40, 540})->name(), "Wide");
}

}  // namespace
