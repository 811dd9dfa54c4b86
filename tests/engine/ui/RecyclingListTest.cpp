/*
 * Exercises a scrolling list of 1000 items that keeps row objects only for the visible window plus
 * a margin of one row at either end. The setup gives the list two callbacks, one that builds a row
 * and one that fills it for an index, and counts the calls to each. Tests then jump, scroll,
 * shrink or refresh the list and compare the window, the labels and the row positions with the
 * scroll offset. The counters show whether rows were reused or built anew.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 400 x 500 list of 100-high rows, each a button with a label showing "Item <index>".
class RecyclingListTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        Builder b = Builder::NewCanvas();
        b.List("Heroes", 100.0f, &list)
            .Size(400, 500)
            .Rows(
                [this](Builder& row) {
                    // Runs once per row object, so it holds just what is common to all rows. The
                    // label stays empty until the row is bound.
                    ++made;
                    row.Button("Cell").Stretch().Label("");
                },
                [this](int index, GameObject& row) {
                    // Runs again whenever a row object is given an index, so it must overwrite
                    // whatever the row showed before.
                    ++binds;
                    Text* t = row.GetComponentInChildren<Text>();
                    t->SetText("Item " + std::to_string(index));
                });
        list->SetItemCount(1000);
        scroll = list->scrollRect();
    }

    // Every row in the window shows its own index and sits where that index belongs.
    void ExpectRowsMatchIndices() {
        const float viewTop = RectTransform::Of(scroll->transform())->worldRect().yMax();
        for (const auto& [index, ref] : list->visibleRows()) {
            GameObject* row = ref.get();
            // Stops the check at a row object that is gone, before it is dereferenced.
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(row->activeSelf());
            EXPECT_EQ(row->GetComponentInChildren<Text>()->text(), "Item " + std::to_string(index));
            const float top = RectTransform::Of(row->transform())->worldRect().yMax();
            // Measures down from the top edge of the view. Row 500 at offset 50000 must sit at 0,
            // and row 499 at -100, just above the view.
            EXPECT_NEAR(viewTop - top, index * 100.0f - scroll->scrollOffsetY(), 1e-2f) << "row " << index;
        }
    }

    RecyclingList* list = nullptr;
    ScrollRect* scroll = nullptr;
    int made = 0;
    int binds = 0;
};

TEST_F(RecyclingListTest, OnlyTheVisibleRowsAndMarginExist) {
    EXPECT_EQ(list->firstIndex(), 0);
    EXPECT_EQ(list->lastIndex(), 5);  // five in view plus one below
    EXPECT_EQ(made, 6);
    // 1000 rows of 100. The content has its full height even though few rows exist, so scrolling
    // behaves as if all were there.
    EXPECT_EQ(RectTransform::Of(scroll->content()->transform())->height(), 100000.0f);
    ExpectRowsMatchIndices();
}

TEST_F(RecyclingListTest, JumpRebindsRecycledRowsToTheRightIndices) {
    list->JumpTo(500);
    // The jump puts row 500 at the top. Rows 500 to 504 fill the view, and the margin adds 499 and
    // 505.
    EXPECT_EQ(list->firstIndex(), 499);
    EXPECT_EQ(list->lastIndex(), 505);
    EXPECT_NE(list->RowFor(500), nullptr);
    EXPECT_EQ(list->RowFor(3), nullptr);
    // Seven is the largest window here: five rows in view and one more at each end.
    EXPECT_LE(list->rowObjectCount(), 7);
    ExpectRowsMatchIndices();

    // The last row cannot rise above the bottom of the view.
    list->JumpTo(999);
    // The largest offset is 100000 - 500 = 99500, so the view shows rows 995 to 999. The margin
    // adds 994 above and has nothing to add below.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_EQ(list->lastIndex(), 999);
    EXPECT_EQ(list->firstIndex(), 994);
    ExpectRowsMatchIndices();
    // Counted over both jumps: the six rows from the start are reused and at most one is added.
    EXPECT_LE(made, 7);
}

TEST_F(RecyclingListTest, ScrollingFollowsTheNormalisedPosition) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    app.Step();  // the window follows in LateUpdate
    // Half of the 99500 range is 49750, which falls inside row 497.
    const int middle = static_cast<int>((100000 - 500) * 0.5f / 100);
    EXPECT_NE(list->RowFor(middle), nullptr);
    ExpectRowsMatchIndices();
    scroll->SetVerticalNormalizedPosition(1.0f);
    app.Step();
    EXPECT_EQ(list->firstIndex(), 0);
    ExpectRowsMatchIndices();
}

TEST_F(RecyclingListTest, TapsReachVisibleRowsOnly) {
    // Child 0 of a row is its button. The row object itself is the container the list positions.
    EXPECT_TRUE(EventSystem::Tap(list->RowFor(2)->transform()->GetChild(0)->gameObject()).clicked);
    testing_support::LogCapture logs;
    // Row 5 is the margin row below the view: built, but clipped away.
    EXPECT_FALSE(EventSystem::Tap(list->RowFor(5)->transform()->GetChild(0)->gameObject()).clicked);
    EXPECT_TRUE(logs.Contains("out of view"));
}

TEST_F(RecyclingListTest, ShrinkingTheCountReleasesRowsAndClampsTheScroll) {
    list->JumpTo(800);
    // Three rows are 300 high and fit in the view of 500, so no scroll range is left and the
    // offset must drop from 80000 to 0.
    list->SetItemCount(3);
    EXPECT_EQ(list->firstIndex(), 0);
    EXPECT_EQ(list->lastIndex(), 2);
    EXPECT_EQ(list->visibleRows().size(), 3u);
    EXPECT_FLOAT_EQ(scroll->scrollOffsetY(), 0.0f);
    ExpectRowsMatchIndices();
    list->SetItemCount(0);
    EXPECT_TRUE(list->visibleRows().empty());
}

TEST_F(RecyclingListTest, RefreshRebindsInPlace) {
    const int before = binds;
    list->Refresh();
    // Refresh fills the six existing rows again, and the unchanged build count shows that no row
    // was replaced.
    EXPECT_EQ(binds - before, 6);
    EXPECT_EQ(made, 6);
}

}  // namespace
