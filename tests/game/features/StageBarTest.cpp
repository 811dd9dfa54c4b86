/*
 * Checks the bar of ten stage nodes and the cells of the damage list by building them on a bare
 * canvas or object and reading their images and texts. The stage tests write the stage number into
 * the current zone, let the bar initialise from it and compare each node's enabled images as one
 * string. The timer tests then feed elapsed seconds to the same bar and look at the fill and
 * colour of the ring. Initialising comes before the time updates, because it decides which node is
 * the current one.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/CampaignConfig.h"
#include "game/data/CampaignData.h"
#include "game/data/ZoneData.h"
#include "game/features/DamageHeroItem.h"
#include "game/features/StageInfo.h"
#include "game/features/StageInfoNode.h"
#include "game/ui/Localization.h"
#include "game/ui/UIProgressBar.h"
#include "game/ui/UISprite.h"
#include "tests/game/features/FeatureFixture.h"

namespace {

// The state a node draws, by the one image group it enables.
std::string StateOf(const StageInfoNode& n) {
    // An image that is not set counts as off, so a node lacking one gives a shorter string instead
    // of a crash.
    auto on = [](const engine::Ref<engine::ui::Image>& i) { return i && i->enabled(); };
    // Names are added in a fixed order, each with a trailing blank, so expected strings need that
    // order and the last blank too, as in "current ring yellow ".
    std::string s;
    if (on(n.bgNormal)) s += "normal ";
    if (on(n.bgBoss)) s += "boss ";
    if (on(n.currentNode)) s += "current ";
    if (on(n.passedNode)) s += "passed ";
    if (on(n.imgBg)) s += "ring ";
    if (on(n.imgTimeYellow)) s += "yellow ";
    if (on(n.imgTimeRed)) s += "red ";
    return s;
}

class StageBarTest : public FeatureTest {
  protected:
    void SetUp() override {
        FeatureTest::SetUp();
        auto b = engine::ui::Builder::NewCanvas("Main");
        bar = StageInfo::Make(b, 1200.0f);
        ASSERT_NE(bar, nullptr);
        // Node() indexes without a range check and relies on these ten entries.
        ASSERT_EQ(bar->Nodes.size(), 10u);
    }
    // The stage has to be in the zone before Init, which reads it from there; the bar does not
    // follow the zone by itself.
    void AtStage(int stage) {
        profile->Campaign->GetCurrentZone()->SetCurrentStage(stage);
        bar->Init();
    }
    // Takes positions from 1 to 10 as the bar counts them: position 1 is Nodes[0] and position 10
    // is Nodes[9].
    StageInfoNode& Node(int index) { return *bar->Nodes[static_cast<std::size_t>(index - 1)]; }

    StageInfo* bar = nullptr;
};

}  // namespace

TEST_F(StageBarTest, TheNodesShowTheStagePositionInItsBlockOfTen) {
    AtStage(34);
    EXPECT_EQ(bar->Index, 4);
    // The value is neither 4/10 nor 3/9. The fixed points are 0 at position 1 and 1 at position
    // 10, both checked below.
    EXPECT_FLOAT_EQ(bar->ProgressBar->value, 0.32f);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(StateOf(Node(i)), "passed ") << i;
    EXPECT_EQ(StateOf(Node(4)), "current ring yellow ");
    // The ring is already full and yellow after Init, before any time update.
    EXPECT_FLOAT_EQ(Node(4).imgTimeYellow->fillAmount(), 1.0f);
    for (int i = 5; i <= 9; ++i) EXPECT_EQ(StateOf(Node(i)), "normal ") << i;
    EXPECT_EQ(StateOf(Node(10)), "boss ");
    EXPECT_EQ(bar->InfoObj->parent(), Node(4).transform());

    // The tenth stage is the boss node only.
    AtStage(30);
    // 30 % 10 is 0, which has to come out as position 10 of its block and not as a position before
    // the first.
    EXPECT_EQ(bar->Index, 10);
    EXPECT_FLOAT_EQ(bar->ProgressBar->value, 1.0f);
    EXPECT_EQ(StateOf(Node(10)), "boss ");
    EXPECT_EQ(StateOf(Node(9)), "passed ");

    AtStage(31);
    EXPECT_EQ(bar->Index, 1);
    EXPECT_FLOAT_EQ(bar->ProgressBar->value, 0.0f);
    EXPECT_EQ(StateOf(Node(1)), "current ring yellow ");
    // The same bar has just shown stage 30, so the nodes drawn as passed must be set back when the
    // next block starts.
    for (int i = 2; i <= 9; ++i) EXPECT_EQ(StateOf(Node(i)), "normal ") << i;
}

TEST_F(StageBarTest, TheRingEmptiesAsTheStageRunsAndTurnsRedFromTheFortyFifthSecond) {
    config->CampaignCfg->StageTime = 60;
    AtStage(2);
    bar->UpdateTime(44);
    EXPECT_EQ(StateOf(Node(2)), "current ring yellow ");
    // 44 of 60 seconds have gone, so 16 of 60 are left; the ring shows the time remaining, not the
    // time elapsed.
    EXPECT_FLOAT_EQ(Node(2).imgTimeYellow->fillAmount(), 16.0f / 60.0f);
    bar->UpdateTime(45);
    EXPECT_EQ(StateOf(Node(2)), "current ring red ");
    // (60 - 45) / 60 = 0.25.
    EXPECT_FLOAT_EQ(Node(2).imgTimeRed->fillAmount(), 0.25f);

    // On the boss node the ring is drawn over the boss background.
    AtStage(10);
    bar->UpdateTime(5);
    // There is no "ring " in this string: unlike on the other nodes, the ring's own background
    // stays off here.
    EXPECT_EQ(StateOf(Node(10)), "boss yellow ");

    // A table without a stage time shows an empty ring instead of dividing by zero.
    config->CampaignCfg->StageTime = 0;
    // No Init in between, so the stage time has to be read from the table on each update.
    bar->UpdateTime(5);
    EXPECT_FLOAT_EQ(Node(10).imgTimeYellow->fillAmount(), 0.0f);
}

TEST_F(StageBarTest, ShowHideAndTheInfoLabel) {
    bar->Hide();
    EXPECT_FALSE(bar->Root->enabled());
    bar->Show();
    EXPECT_TRUE(bar->Root->enabled());
    bar->ShowInfo();
    EXPECT_TRUE(bar->InfoObj->gameObject()->activeSelf());
    bar->HideInfo();
    EXPECT_FALSE(bar->InfoObj->gameObject()->activeSelf());
    bar->UpdateInfo(7, 1);
    EXPECT_EQ(bar->Label->text(), "Enemies 7 / Boss 1");
}

TEST_F(StageBarTest, ADamageCellShowsAHeroAnOpenSlotOrNothing) {
    auto* go = engine::GameObject::Create("Cell");
    // The test, the cell and its UISprite share this one image, so what the cell sets through the
    // sprite can be read here directly.
    auto* image = go->AddComponent<engine::ui::Image>();
    auto* cell = go->AddComponent<DamageHeroItem>();
    cell->ItemIcon = go->AddComponent<UISprite>();
    cell->ItemIcon->image = image;
    auto* textGo = engine::GameObject::Create("Percent");
    cell->txtPercent = textGo->AddComponent<engine::ui::Text>();

    cell->Active(HERO::LISA, "75.0");
    // The caller passes the bare number and the cell adds the percent sign.
    EXPECT_EQ(cell->txtPercent->text(), "75.0%");
    EXPECT_EQ(image->sprite(), "LISA");  // the generated portrait
    EXPECT_TRUE(image->enabled());
    // Without arguments the cell is an open slot: its object stays active and keeps its place, but
    // portrait and text are blank. Deactive() below hides the object itself.
    cell->Active();
    EXPECT_EQ(cell->txtPercent->text(), "");
    EXPECT_FALSE(image->enabled());
    EXPECT_TRUE(go->activeSelf());
    cell->Deactive();
    EXPECT_FALSE(go->activeSelf());
}
