/*
 * Checks how a star bar turns a star count and a rarity into either a row of star sprites or a
 * single badge. The fixture builds a fresh bar on a headless app, and a test calls Setup and then
 * reads the bar's groups, list and sprite names. Counts from 1 to 7 fill ListObjects with one
 * sprite per star, while from 8 the list stays empty and the badge shows a frame and a tier.
 * Sibling order and the first star's scale are read only after frames have been stepped.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/heroes/StarBar.h"
#include "game/ui/UISprite.h"
#include "support/HeadlessApp.h"

namespace {

class StarBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto b = engine::ui::Builder::NewCanvas("Bars");
        bar = StarBar::Make(b, "Bar", 40.0f);
        // A fatal failure here makes gtest skip the test body, so the tests use bar without a null
        // check.
        ASSERT_NE(bar, nullptr);
    }
    std::string SpriteOf(UISprite* s) { return s && s->image ? s->image->sprite() : "<none>"; }
    float ScaleOf(std::size_t i) { return bar->ListObjects[i]->transform()->localScale().x; }

    // Constructed with the fixture, before SetUp runs, so the canvas is built with the app already
    // in place.
    testing_support::HeadlessApp app;
    StarBar* bar = nullptr;
};

}  // namespace

TEST_F(StarBarTest, BadgeMarksAndTierFollowTheSuperEvolutionSteps) {
    struct Case {
        int star, superStar, superLevel;
    };
    // Each tier spans three stars, counted from 8: star 13 is 5 past it, so 5 % 3 + 1 = 3 marks
    // and 5 / 3 + 1 = tier 2.
    for (Case c :
         {Case{8, 1, 1}, {9, 2, 1}, {10, 3, 1}, {11, 1, 2}, {13, 3, 2}, {14, 1, 3}, {22, 3, 5}, {25, 3, 6}}) {
        EXPECT_EQ(StarBar::SuperStarOf(c.star), c.superStar) << c.star;
        EXPECT_EQ(StarBar::SuperLevelOf(c.star), c.superLevel) << c.star;
    }
}

TEST_F(StarBarTest, SevenStarsTintedByRarityWithTheFirstOnTopAndEnlarged) {
    bar->Setup(7, RARITY::RARE, false);
    ASSERT_EQ(bar->ListObjects.size(), 7u);
    EXPECT_TRUE(bar->normalGroup->activeSelf());
    EXPECT_FALSE(bar->superGroup->activeSelf());
    EXPECT_FALSE(bar->templateStar->gameObject()->activeSelf());
    for (auto& s : bar->ListObjects) {
        EXPECT_TRUE(s->gameObject()->activeSelf());
        EXPECT_EQ(SpriteOf(s.get()), "STAR_RARE");
    }
    // Setup only leaves the ordering pending; two frames later it is finished and the layout is
    // off.
    EXPECT_TRUE(bar->IsOrdering());
    app.Step();
    app.Step();
    EXPECT_FALSE(bar->IsOrdering());
    EXPECT_FALSE(bar->layout->enabled());
    // The first star is the last child, drawn over its neighbours.
    EXPECT_EQ(bar->ListObjects[0]->transform()->GetSiblingIndex(), 6);
    EXPECT_EQ(bar->ListObjects[6]->transform()->GetSiblingIndex(), 0);
    EXPECT_FLOAT_EQ(ScaleOf(0), StarBar::kFirstStarScale);
    for (std::size_t i = 1; i < 7; ++i) EXPECT_FLOAT_EQ(ScaleOf(i), 1.0f);
}

TEST_F(StarBarTest, SameSizeFromTheCallerOrTheTemplateKeepsEveryStarAtScaleOne) {
    for (bool fromTemplate : {false, true}) {
        bar->SameSize = fromTemplate;
        // The first pass asks for one size through the argument, the second through SameSize. The
        // star count differs between them because Setup skips an unchanged star and rarity, which
        // would leave the second pass looking at the first one's stars.
        bar->Setup(fromTemplate ? 3 : 5, RARITY::EPIC, !fromTemplate);
        app.StepFrames(2);
        // Without stars the loop below would pass without checking anything.
        ASSERT_FALSE(bar->ListObjects.empty());
        for (std::size_t i = 0; i < bar->ListObjects.size(); ++i) EXPECT_FLOAT_EQ(ScaleOf(i), 1.0f);
    }
}

TEST_F(StarBarTest, AboveSevenTheBadgeShowsRarityFrameMarksAndTier) {
    struct Case {
        int star;
        const char* frame;
        const char* tier;
    };
    // The frame's suffix is the mark count and the tier sprite's number is the level, so going
    // from 10 to 11 drops the frame from 3 to 1 and raises the tier to 2.
    for (Case c : {Case{8, "LEGENDARY_1", "Number_1"},
                   {10, "LEGENDARY_3", "Number_1"},
                   {11, "LEGENDARY_1", "Number_2"}}) {
        bar->Setup(c.star, RARITY::LEGENDARY, false);
        EXPECT_TRUE(bar->superGroup->activeSelf()) << c.star;
        EXPECT_FALSE(bar->normalGroup->activeSelf()) << c.star;
        EXPECT_TRUE(bar->ListObjects.empty()) << c.star;
        EXPECT_EQ(SpriteOf(bar->superBG.get()), c.frame) << c.star;
        EXPECT_EQ(SpriteOf(bar->superLevel.get()), c.tier) << c.star;
    }
    // Back below 8 the stars return and the badge hides.
    bar->Setup(4, RARITY::LEGENDARY, false);
    EXPECT_FALSE(bar->superGroup->activeSelf());
    EXPECT_EQ(bar->ListObjects.size(), 4u);
}

TEST_F(StarBarTest, TheSameStarAndRarityDrawOnceAndStarZeroLeavesTheBarEmpty) {
    bar->Setup(5, RARITY::RARE, false);
    // The addresses identify the drawn stars: a redraw would put other objects in the list.
    std::vector<UISprite*> first;
    for (auto& s : bar->ListObjects) first.push_back(s.get());
    bar->Setup(5, RARITY::RARE, true);  // sameSize alone redraws nothing
    ASSERT_EQ(bar->ListObjects.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(bar->ListObjects[i].get(), first[i]);
    bar->Setup(5, RARITY::EPIC, false);
    EXPECT_NE(bar->ListObjects[0].get(), first[0]);
    EXPECT_EQ(SpriteOf(bar->ListObjects[0].get()), "STAR_EPIC");

    bar->Setup(0, RARITY::EPIC, false);
    EXPECT_TRUE(bar->ListObjects.empty());
    EXPECT_TRUE(bar->normalGroup->activeSelf());  // neither group is hidden
    // The list empties within Setup, but the children under Root are counted only after a frame
    // has run.
    app.Step();
    EXPECT_EQ(bar->Root->childCount(), 0);
}

TEST_F(StarBarTest, AFreshBarDrawsEvenTheDefaultStar) {
    // The skip for an unchanged star and rarity must not swallow the first draw, even when the
    // values equal the bar's initial ones.
    bar->Setup(4, RARITY::NONE, false);
    EXPECT_EQ(bar->ListObjects.size(), 4u);
}
