/*
 * Builds UI trees with the chained builder and checks the resulting hierarchy, rectangles and
 * bound fields. Adding a node makes it the current one, the calls after it shape that node, and
 * Child, Up and Children change the level at which the next nodes are added. Pointers passed along
 * are filled with the created components, so a panel has its fields by the time it wakes. Layout
 * groups settle on an app step, so those sizes are read after one.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/objects/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A panel written the way the game's panels are.
class PopupWarning : public Behaviour {
  public:
    Text* txtMessage = nullptr;
    Ref<Button> btnOk;
    Canvas* root = nullptr;
    CanvasGroup* group = nullptr;
    // Written in Awake, so the test can tell that Build had already filled the fields by then.
    bool boundBeforeAwake = false;

    void Build(Builder& b) {
        // Canvas and group go on the panel's own root node, not on a child of it.
        b.AddCanvas(0, &root).AddGroup(&group);
        // Child puts the following nodes inside the background. The button comes after the text
        // without another Child, so the two are siblings.
        b.Image("Background")
            .Size(720, 220)
            .Color(0x000000CC)
            .Child()
            .Text("Message", &txtMessage)
            .FontSize(34)
            .Align(ui::Center)
            .Stretch(24)
            .Button("Ok", &btnOk)
            .Anchor(Bottom)
            .Size(200, 60)
            .Pos(0, -40)
            .Label("OK");
    }

  protected:
    void Awake() override { boundBeforeAwake = txtMessage && btnOk; }
};

class BuilderTest : public UiTest {};

TEST_F(BuilderTest, PanelTemplateReadsLikeItsLayoutAndBindsFields) {
    Builder::RegisterTemplate<PopupWarning>("PopupWarning");
    Builder canvas = Builder::NewCanvas("Canvas");
    auto* popup = Object::InstantiateAs<PopupWarning>(Template("PopupWarning"), canvas.node().transform());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->boundBeforeAwake);
    ASSERT_NE(popup->txtMessage, nullptr);
    EXPECT_EQ(popup->txtMessage->fontSize(), 34);
    EXPECT_EQ(popup->txtMessage->alignment(), Center);
    EXPECT_EQ(popup->root, popup->GetComponent<Canvas>());
    EXPECT_EQ(popup->group, popup->GetComponent<CanvasGroup>());

    GameObject* bg = GameObject::Find("Canvas/PopupWarning/Background");
    ASSERT_NE(bg, nullptr);
    // The last byte of the colour is alpha: 0xCC is 204, and 204 / 255 = 0.8.
    EXPECT_NEAR(bg->GetComponent<Image>()->color().a, 0.8f, 1e-3f);
    const RectTransform* msg = popup->txtMessage->rectTransform();
    // Stretch(24) leaves 24 free on each side, so 48 comes off both width and height.
    EXPECT_FLOAT_EQ(msg->width(), 720 - 48);
    EXPECT_FLOAT_EQ(msg->height(), 220 - 48);
    EXPECT_EQ(msg->transform()->parent()->gameObject(), bg);
    // The button is a sibling of the message, its bottom 40 below the background's bottom edge.
    EXPECT_EQ(popup->btnOk->transform()->parent()->gameObject(), bg);
    const Rect okRect = RectTransform::Of(popup->btnOk->transform())->worldRect();
    // The background is centred at 540 and 220 high, so its bottom edge is at 430; the offset of
    // -40 puts the button's bottom at 390.
    EXPECT_NEAR(okRect.yMin(), 540 - 110 - 40, 1e-3f);
    EXPECT_NEAR(okRect.center().x, 960, 1e-3f);
    EXPECT_EQ(GameObject::Find("Canvas/PopupWarning/Background/Ok/Label")->GetComponent<Text>()->text(),
              "OK");
    EXPECT_EQ(bg->layerName(), "UI");
    // The name was registered outside the fixture, so it is taken out again here.
    Template::Unregister("PopupWarning");
}

TEST_F(BuilderTest, ChildrenAndUpNest) {
    Builder b = Builder::NewCanvas("Canvas");
    // Inside the callback new nodes go under A; afterwards the builder is back on A's level, which
    // makes B its sibling.
    b.Node("A").Children([&] {
        b.Node("A1");
        // Child and Up must pair here: without Up, A3 would land next to A2x and A would have two
        // children.
        b.Node("A2").Child().Node("A2x").Up();
        b.Node("A3");
    });
    b.Node("B");
    EXPECT_NE(GameObject::Find("Canvas/A/A1"), nullptr);
    EXPECT_NE(GameObject::Find("Canvas/A/A2/A2x"), nullptr);
    EXPECT_NE(GameObject::Find("Canvas/A/A3"), nullptr);
    EXPECT_NE(GameObject::Find("Canvas/B"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/A")->transform()->childCount(), 3);

    testing_support::LogCapture logs;
    // Both wrong calls are survivable: each logs one warning, and the chain goes on.
    b.Up();                      // already at the top
    b.Node("Img").FontSize(20);  // no text there
    EXPECT_EQ(logs.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(logs.Contains("node 'Img'"));
}

TEST_F(BuilderTest, ColumnLaysOutChildrenTopDownAndFitsContent) {
    Builder b = Builder::NewCanvas();
    LayoutGroup* col = nullptr;
    // Spacing of 10 between rows, padding of 5 at the sides and 20 at top and bottom.
    b.Node("Rewards").Width(300).Column(10, {5, 5, 20, 20}, &col).FitContent().Children([&] {
        for (int i = 0; i < 3; ++i) b.Image("R" + std::to_string(i)).Size(100, 50);
    });
    app.Step();
    const RectTransform* box = RectTransform::Of(GameObject::Find("Canvas/Rewards")->transform());
    EXPECT_FLOAT_EQ(box->height(), 20 + 3 * 50 + 2 * 10 + 20);
    const float top = box->worldRect().yMax();
    for (int i = 0; i < 3; ++i) {
        const Rect r =
            RectTransform::Of(GameObject::Find("Canvas/Rewards/R" + std::to_string(i))->transform())
                ->worldRect();
        // Each row starts one height plus one gap below the row before: 50 + 10 = 60, so R2 is 20
        // + 120 = 140 from the top.
        EXPECT_NEAR(top - r.yMax(), 20 + i * 60, 1e-3f) << i;
        EXPECT_NEAR(r.xMin(), box->worldRect().xMin() + 5, 1e-3f) << i;
    }
    // An inactive child takes no room.
    GameObject::Find("Canvas/Rewards/R1")->SetActive(false);
    app.Step();
    // One row and one gap disappear: 210 shrinks to 150.
    EXPECT_FLOAT_EQ(box->height(), 20 + 2 * 50 + 10 + 20);
}

TEST_F(BuilderTest, RowsOfAListAreBuiltByTheRowBuilder) {
    Builder b = Builder::NewCanvas();
    RecyclingList* list = nullptr;
    std::vector<int> bound;
    // The bind callback keeps a reference to the vector above, so that must outlive the list's use
    // of it.
    b.List("Quests", 120, &list)
        .Size(500, 600)
        .Rows([](Builder& row) { row.Image("Bg").Stretch().Child().Text("Title"); },
              [&](int i, GameObject&) { bound.push_back(i); })
        .ItemCount(20);
    // Rows exist as soon as the count is set, without a step, and only as many as the view needs
    // out of the 20 items.
    EXPECT_EQ(list->visibleRows().size(), 6u);  // 600 / 120 = 5, plus the margin row
    EXPECT_EQ(bound, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_NE(list->RowFor(0)->transform()->Find("Bg/Title"), nullptr);
}

}  // namespace
