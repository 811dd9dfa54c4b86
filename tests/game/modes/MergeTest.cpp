/*
 * Tests the merge rules on a simulated field: which unit a pair turns into, where it stands, what
 * is paid and saved, and which pointer gestures start a merge. Some cases call merge->Merge or
 * GetNextTier directly, while others send Press, MoveTo and Release through the same path as a
 * player's finger. Random outcomes are pinned by chances of 0 or 100, by fixed seeds or by many
 * draws. Holds are counted in frames at 60 a second, and Relaunch loads the saved profile again to
 * show that a result was really stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "FieldFixture.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/ProductConfig.h"
#include "game/config/SubsystemConfig.h"
#include "game/data/Hero.h"
#include "game/data/HeroesData.h"
#include "game/data/OtherData.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"

namespace {

// Adds nothing to FieldTest; it only gives these cases a suite name of their own.
class MergeTest : public FieldTest {};

// Collects 400 draws per case in a set and compares it with the exact set of allowed results, so a
// missing tier fails as well as a wrong one. At a chance of 50, seeing only one of two tiers in
// 400 draws is practically impossible.
TEST_F(MergeTest, NovicePairsClimbOneTierOrTwoByTheDoubleMergeChance) {
    struct Case {
        float chance;
        HERO pair;
        std::set<HERO> results;
    };
    const std::vector<Case> cases = {
        {0.0f, HERO::NOVICE1, {HERO::NOVICE2}},  // a chance of 0 never skips
        {100.0f, HERO::NOVICE1, {HERO::NOVICE3}},
        {100.0f, HERO::NOVICE4, {HERO::NOVICE6}},
        {50.0f, HERO::NOVICE2, {HERO::NOVICE3, HERO::NOVICE4}},
        {100.0f, HERO::NOVICE5, {HERO::NOVICE6}},  // only tiers 1 to 4 skip
        {100.0f, HERO::NOVICE8, {HERO::NOVICE9}},
    };
    for (const Case& c : cases) {
        merge->doubleMergeChance = c.chance;
        std::set<HERO> seen;
        for (int i = 0; i < 400; ++i) seen.insert(merge->GetNextTier(c.pair));
        EXPECT_EQ(seen, c.results) << c.chance << " " << EnumName(c.pair);
    }
    // The chance follows the aggregator on every recompute.
    buffs->DoubleCombineChance = 37;
    // The controller keeps its own copy of the chance, so changing the aggregator has no effect on
    // it until this event is raised.
    hub->OnUpdateBuff.Raise();
    EXPECT_FLOAT_EQ(merge->doubleMergeChance, 37);
}

TEST_F(MergeTest, ANovice9PairGivesNovice10OrByTheRatioNovice11) {
    config->ProductCfg->Novice11CombineRatio = 0;
    // At a ratio of 0 not one of 200 draws may give NOVICE11; at 100, set next, a single merge is
    // enough to prove the other branch.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(merge->GetNextTier(HERO::NOVICE9), HERO::NOVICE10);
    config->ProductCfg->Novice11CombineRatio = 100;
    AbsPlayerController* a = Place(HERO::NOVICE9, {-3, 1, 0});
    AbsPlayerController* b = Place(HERO::NOVICE9, {-5, 1, 0});
    merge->Merge(a, b);
    ASSERT_EQ(Count(HERO::NOVICE11), 1);
    EXPECT_EQ(Count(HERO::NOVICE9), 0);
    AbsPlayerController* result = field->UnitsOf(HERO::NOVICE11).front();
    EXPECT_EQ(result->typeCombine, 1);  // shows "DoubleCombine"
    EXPECT_EQ(result->TypeAppear(), 2);
    EXPECT_FLOAT_EQ(result->transform()->position().x, -3);  // where the first unit stood
    EXPECT_EQ(merge->GetHERO(HERO::NOVICE5), HERO::NONE);
}

TEST_F(MergeTest, ANoviceMergeSavesItsCoinsAndTheFieldWithIt) {
    const std::int64_t before = Coins();
    AbsPlayerController* a = Place(HERO::NOVICE3, {-3, 1, 0});
    AbsPlayerController* b = Place(HERO::NOVICE3, {-5, 2, 0});
    // NOVICE3 is one of the tiers that can skip, so the chance is set to 0 to make NOVICE4 the
    // only possible saved unit.
    merge->doubleMergeChance = 0;
    merge->Merge(a, b);
    EXPECT_EQ(Coins(), before + 5);
    // The next launch finds the coins and the merged field, with no later save.
    UserProfile& again = Relaunch();
    EXPECT_EQ(again.GetResouces(RESOURCE::ACADEMY_COIN), before + 5);
    ASSERT_EQ(again.Formation->CampaignNovices.size(), 1u);
    EXPECT_EQ(again.Formation->CampaignNovices[0].CodeName, HERO::NOVICE4);
    EXPECT_EQ(again.Formation->HighestNovice, 4);
}

// Compares two merges with a predicted draw, then checks that the third ignores the draw because
// the configured count of 3 has been reached.
TEST_F(MergeTest, TopTierPairsBecomeHeroesByTheConfiguredWeightsWithTheirPieces) {
    config->SubsystemCfg->FirstLegendByNovice10 = 3;
    const std::int64_t pieces = profile->GetResouces(RESOURCE::NOVICE_PIECE);
    // The hero whose copies grew.
    auto copies = [this] {
        std::map<HERO, int> out;
        for (const Hero& h : profile->Heroes->Heroes)
            for (int m : h.Materials) out[h.CodeName] += m;
        return out;
    };
    std::vector<HERO> drawn;
    for (int i = 0; i < 3; ++i) {
        engine::Random::Seed(99 + static_cast<std::uint64_t>(i));
        const HERO expected = config->HeroSystemCfg->GetMergeNovice10Result();
        // The same seed is set again so that the merge repeats the draw just predicted. This works
        // only while neither Place nor Merge uses a random number before that draw.
        engine::Random::Seed(99 + static_cast<std::uint64_t>(i));
        const std::map<HERO, int> before = copies();
        merge->Merge(Place(HERO::NOVICE10, {-3, 1, 0}), Place(HERO::NOVICE10, {-4, 1, 0}));
        HERO granted = HERO::NONE;
        for (const auto& [code, n] : copies())
            if (!before.count(code) || before.at(code) != n) granted = code;
        ASSERT_NE(granted, HERO::NONE) << i;
        drawn.push_back(granted);
        // The third merge is forced to a legendary hero, so the prediction does not apply to it.
        if (i < 2) {
            EXPECT_EQ(drawn.back(), expected) << i;  // the seeded weighted draw
        }
    }
    // The third NOVICE10 merge of the player's life yields a legendary hero.
    EXPECT_EQ(config->HeroSystemCfg->GetHeroByName(drawn[2])->Rarity, RARITY::LEGENDARY);
    // Three merges at two pieces each.
    EXPECT_EQ(profile->GetResouces(RESOURCE::NOVICE_PIECE), pieces + 6);
    EXPECT_EQ(profile->Other->Merge10Count, 3);
    EXPECT_EQ(Relaunch().Other->Merge10Count, 3);
}

TEST_F(MergeTest, AMergedHeroStandsWhereThePairWasUntilTheFieldIsFull) {
    buffs->MaxHeroInBattle = 1;
    merge->Merge(Place(HERO::NOVICE11, {-3, 1, 0}), Place(HERO::NOVICE11, {-4, 1, 0}));
    ASSERT_EQ(field->ListHeroes.size(), 1u);
    const std::size_t owned = profile->Heroes->Heroes.size();
    const HERO first = field->ListHeroes[0]->codeName;
    EXPECT_TRUE(profile->Formation->CheckCampaignFormationContainHero(first));
    // The field is full: the next hero is owned, but nothing more stands on the field.
    merge->Merge(Place(HERO::NOVICE11, {-3, 1, 0}), Place(HERO::NOVICE11, {-4, 1, 0}));
    EXPECT_EQ(field->ListHeroes.size(), 1u);
    // The second draw may repeat the first hero, which need not add a new entry, so the number of
    // entries may stay the same.
    EXPECT_GE(profile->Heroes->Heroes.size(), owned);
    // Both merges count, including the one whose hero found no place on the field.
    EXPECT_EQ(profile->Other->Merge11Count, 2);
}

// ---- controls by injected pointer ---------------------------------------------------------------

TEST_F(MergeTest, DroppingOntoAnEqualUnitWithinReachMergesThemAtTheDroppedPlace) {
    merge->doubleMergeChance = 0;
    for (float gap : {0.49f, 0.51f}) {  // points pass through screen pixels: keep clear of 0.5 itself
        Place(HERO::NOVICE3, {-4, 1, 0});
        // Each press away from the last one: a press near it would be a double tap.
        const engine::Vector3 start{gap < 0.5f ? -6.0f : -7.0f, 0, 0};
        AbsPlayerController* dragged = Place(HERO::NOVICE3, start);
        Press(start);
        EXPECT_EQ(Context::selectedHero.get(), dragged);
        MoveTo({-4 + gap, 1, 0}, 3);
        Release({-4 + gap, 1, 0});
        if (gap < 0.5f) {
            ASSERT_EQ(Count(HERO::NOVICE4), 1) << gap;
            // The result stands where the dragged unit was let go, at -3.51, and not at the
            // waiting unit's -4. The NOVICE4 left here does not disturb the second round, which
            // counts only NOVICE3.
            EXPECT_NEAR(field->UnitsOf(HERO::NOVICE4)[0]->transform()->position().x, -4 + gap, 1e-4);
            EXPECT_EQ(Count(HERO::NOVICE3), 0);
        } else {
            EXPECT_EQ(Count(HERO::NOVICE3), 2) << gap;  // out of reach: the new place is saved
            bool saved = false;
            // Looks for the saved unit by position, since both NOVICE3 units are stored and only
            // the dragged one is at -3.49.
            for (const NoviceUnit& n : profile->Formation->CampaignNovices)
                saved =
                    saved || (n.CodeName == HERO::NOVICE3 && std::fabs(n.Position.x - (-4 + gap)) < 1e-4f);
            EXPECT_TRUE(saved);
        }
        EXPECT_EQ(Context::selectedHero.get(), nullptr);
        app.StepSeconds(1.0);  // the next press is no double tap
    }
}

TEST_F(MergeTest, HoldingANoviceHighlightsItsEqualsUntilReleased) {
    AbsPlayerController* held = Place(HERO::NOVICE2, {-3, 0, 0});
    AbsPlayerController* equal = Place(HERO::NOVICE2, {-6, 2, 0});
    AbsPlayerController* other = Place(HERO::NOVICE3, {-6, -2, 0});
    Press({-3, 0, 0});
    // Six frames are 0.1 s, too short for the highlight; the eight that follow bring the hold to
    // about 0.23 s.
    MoveTo({-3, 0, 0}, 6);
    EXPECT_FALSE(equal->effectSameTier);
    MoveTo({-3, 0, 0}, 8);  // past 0.2 s
    EXPECT_TRUE(equal->effectSameTier);
    EXPECT_FALSE(held->effectSameTier);
    EXPECT_FALSE(other->effectSameTier);
    Release({-3, 0, 0});
    EXPECT_FALSE(equal->effectSameTier);
}

// The pointer goes far outside on both axes, and each axis is limited separately: x = 4 stops at 0
// and y = -9 stops at -2.2.
TEST_F(MergeTest, ADragStopsAtTheBandsEdges) {
    AbsPlayerController* u = Place(HERO::NOVICE2, {-3, 0, 0});
    Press({-3, 0, 0});
    MoveTo({4, 9, 0});
    EXPECT_FLOAT_EQ(u->transform()->position().x, 0);
    EXPECT_FLOAT_EQ(u->transform()->position().y, MergeController::posYMoveMax);
    MoveTo({-30, -9, 0});
    EXPECT_FLOAT_EQ(u->transform()->position().x, GetPositionPlayer::Instance()->posXMoveMin);
    EXPECT_FLOAT_EQ(u->transform()->position().y, -2.2f);
    Release({-30, -9, 0});
}

TEST_F(MergeTest, HoldingAUnitForASecondShowsItsInfoAndAHeroNeverMergesByDrop) {
    std::vector<HERO> shown;
    int hidden = 0;
    hub->OnActiveClickHero.AddListener(this, 1, [&](HERO h) { shown.push_back(h); });
    hub->OnDeactiveClickHero.AddListener(this, 2, [&] { ++hidden; });
    AbsPlayerController* hero = Place(HERO::LISA, {-3, 0, 0});
    Place(HERO::NOVICE1, {-5, 0, 0});
    Press({-3, 0, 0});
    // Half a second is not enough. The next 35 frames make about 1.08 s in all, and they include a
    // move, so dragging does not restart the hold timer.
    MoveTo({-3, 0, 0}, 30);
    EXPECT_TRUE(shown.empty());
    MoveTo({-2, 1, 0}, 35);
    EXPECT_EQ(shown, std::vector<HERO>{HERO::LISA});
    EXPECT_FLOAT_EQ(field->UnitsOf(HERO::NOVICE1)[0]->transform()->position().z, 5);  // pushed back
    Release({-2, 1, 0});
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(field->UnitsOf(HERO::NOVICE1)[0]->transform()->position().z, 0);
    EXPECT_EQ(field->FindHero(HERO::LISA), hero);
    EXPECT_NEAR(profile->Formation->CampaignFormation.at(0).Position.x, -2, 1e-4);  // the new place saved
}

TEST_F(MergeTest, ASecondShortTapPullsAnEqualPartnerOverAndMerges) {
    merge->doubleMergeChance = 0;
    Place(HERO::NOVICE4, {-6, -1, 0});
    Place(HERO::NOVICE4, {-2, 1, 0});
    // Turns the hold time into frames: 0.1 s gives 6 and 0.3 s gives 18.
    auto tap = [&](float holdSeconds) {
        Press({-2, 1, 0});
        MoveTo({-2, 1, 0}, static_cast<int>(holdSeconds * 60));
        Release({-2, 1, 0});
    };
    tap(0.1f);
    app.StepSeconds(10);  // the time between the taps does not matter
    // The 0.3 s hold still counts as a tap, while the next case shows that 0.6 s does not.
    tap(0.3f);
    EXPECT_EQ(Count(HERO::NOVICE5), 0);  // the partner is on its way
    app.StepSeconds(0.25);
    ASSERT_EQ(Count(HERO::NOVICE5), 1);
    // The tapped unit's place is kept; the partner from -6 is the one that travels.
    EXPECT_NEAR(field->UnitsOf(HERO::NOVICE5)[0]->transform()->position().x, -2, 1e-4);
    EXPECT_FALSE(merge->isMerging);
}

// The second press lasts too long for a tap, so its release is handled as a drop. The equal unit
// is about 4.5 units away, far beyond the reach of 0.5, and nothing merges.
TEST_F(MergeTest, ASecondTapHeldTooLongIsADropInPlace) {
    Place(HERO::NOVICE4, {-6, -1, 0});
    Place(HERO::NOVICE4, {-2, 1, 0});
    Press({-2, 1, 0});
    Release({-2, 1, 0});
    app.StepSeconds(1);
    Press({-2, 1, 0});
    MoveTo({-2, 1, 0}, 36);  // 0.6 s
    Release({-2, 1, 0});
    app.StepSeconds(0.5);
    EXPECT_EQ(Count(HERO::NOVICE4), 2);
    EXPECT_EQ(Count(HERO::NOVICE5), 0);
}

TEST_F(MergeTest, APressWithNothingMergeableHoldsNothing) {
    AbsPlayerController* u = Place(HERO::NOVICE1, {-3, 0, 0});
    u->SetCanMerge(false);  // still entering
    Press({-3, 0, 0});
    EXPECT_EQ(merge->currentControlledNovice, nullptr);
    // Moving on with the pointer down must not pick the unit up late either, so its x stays at -3.
    MoveTo({-1, 1, 0});
    EXPECT_FLOAT_EQ(u->transform()->position().x, -3);
    Release({-1, 1, 0});
    EXPECT_EQ(Context::selectedHero.get(), nullptr);
}

TEST_F(MergeTest, PressingDuringAReturnIsIgnoredForTheWholeFrame) {
    Place(HERO::NOVICE1, {-3, 0, 0});
    // Has to be set before the press, because the press is what must be ignored.
    field->isReturn = true;
    Press({-3, 0, 0});
    EXPECT_EQ(merge->currentControlledNovice, nullptr);
    field->isReturn = false;
    Release({-3, 0, 0});
}

}  // namespace

namespace {

TEST_F(MergeTest, TheMergeATutorialStepWaitsForMovesItOn) {
    // This fixture has no SetUp of its own, so the panel manager is created here before the
    // tutorial popup is shown.
    GUIManager::Instance();
    PopupTutorial* popup = PopupTutorial::Show(Tutorial::DoubleTapMerge, 3);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(TutorialHelper::ShowingStep(), 3);
    merge->doubleMergeChance = 0;
    // A NOVICE5 pair gives NOVICE6 but leaves the step at 3; it takes a merge of two NOVICE6 units
    // to move it to 4.
    merge->Merge(Place(HERO::NOVICE5, {-3, 1, 0}), Place(HERO::NOVICE5, {-4, 1, 0}));
    EXPECT_EQ(TutorialHelper::ShowingStep(), 3);  // not the pair this step waits for
    merge->Merge(Place(HERO::NOVICE6, {-3, 1, 0}), Place(HERO::NOVICE6, {-4, 1, 0}));
    EXPECT_EQ(TutorialHelper::ShowingStep(), 4);
}

}  // namespace
