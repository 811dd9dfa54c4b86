/*
 * Checks the automatic choice of heroes for a mission with a table of small teams. Select gets a
 * requirement and the candidates and returns the picked heroes in order, a flag for each of
 * rarity, star and element, whether the whole requirement is passed, and a warning. It touches no
 * profile or screen, so the rows are independent of each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/MissionAutoSelect.h"

namespace {

using C = MissionAutoSelect::Candidate;
// The third hero is Cc because C already names the candidate type.
constexpr HERO A = HERO::LISA, B = HERO::GON, Cc = HERO::AGENT_K, D = HERO::JOY;

// The flags stand in the order rarity, star, element, pass. The warning may be left out and is
// then false.
struct Case {
    std::string name;
    MissionRequire require;
    std::vector<C> candidates;
    std::vector<HERO> selected;
    bool rarity, star, element, pass, warn = false;
};

TEST(MissionAutoSelectTest, PicksGreedilyByFullMatchThenPairsThenSingles) {
    const ELEMENT F = ELEMENT::FIRE, W = ELEMENT::WATER;
    const RARITY R = RARITY::RARE, E = RARITY::EPIC;
    // A requirement reads slots, star, element, rarity; a candidate reads hero, rarity, element,
    // star. In the second row A has rarity and star but the wrong element, B adds the element, and
    // Cc fills the third slot. Without a full match or a covering pair, one hero for each
    // condition is taken, which with two slots leaves three heroes picked and the pass refused.
    const std::vector<Case> cases = {
        {"full match, any element, filled from the rest",
         {3, 5, ELEMENT::NONE, R},
         {{A, R, W, 4}, {B, R, F, 5}, {Cc, E, W, 6}},
         {B, A, Cc},
         true,
         true,
         true,
         true},
        {"pair: rarity and star, then element",
         {3, 5, F, E},
         {{A, E, W, 5}, {B, R, F, 4}, {Cc, R, W, 4}},
         {A, B, Cc},
         true,
         true,
         true,
         true},
        {"pair: rarity and element, then star",
         {2, 5, F, E},
         {{A, R, W, 5}, {B, E, F, 4}},
         {B, A},
         true,
         true,
         true,
         true},
        {"pair: star and element, then rarity",
         {2, 5, F, E},
         {{A, R, F, 5}, {B, E, W, 4}},
         {A, B},
         true,
         true,
         true,
         true},
        {"three singles with four slots: last found first, then the rest",
         {4, 5, F, E},
         {{A, E, W, 4}, {B, R, W, 5}, {Cc, R, F, 4}, {D, R, W, 4}},
         {Cc, B, A, D},
         true,
         true,
         true,
         true},
        {"three singles with two slots: a partial team past the slots",
         {2, 5, F, E},
         {{A, E, W, 4}, {B, R, W, 5}, {Cc, R, F, 4}},
         {A, B, Cc},
         true,
         true,
         false,
         false},
        {"no element hero: rarity and star met by two",
         {3, 5, F, E},
         {{A, E, W, 4}, {B, R, W, 5}},
         {A, B},
         true,
         true,
         false,
         false},
        {"one hero with rarity and star, none with the element",
         {3, 5, F, E},
         {{A, E, W, 5}, {B, R, W, 4}},
         {A},
         true,
         true,
         false,
         false},
        {"nobody has the rarity", {2, 5, F, E}, {{A, R, W, 5}, {B, R, W, 4}}, {A}, false, true, false, false},
        {"too few candidates after a full match",
         {3, 4, ELEMENT::NONE, R},
         {{A, R, W, 4}, {B, RARITY::COMMON, W, 4}},
         {A, B},
         true,
         true,
         true,
         false},
        {"one slot without a full match: the warning and nothing picked",
         {1, 5, F, E},
         {{A, E, W, 5}, {B, R, F, 5}},
         {},
         false,
         false,
         false,
         false,
         true},
    };
    for (const Case& c : cases) {
        const MissionAutoSelect::Pick pick = MissionAutoSelect::Select(c.require, c.candidates);
        // The order of the heroes counts too. EXPECT with the row's name lets the remaining rows
        // run after a failure and tells which one failed.
        EXPECT_EQ(pick.selected, c.selected) << c.name;
        EXPECT_EQ(pick.rarityMet, c.rarity) << c.name;
        EXPECT_EQ(pick.starMet, c.star) << c.name;
        EXPECT_EQ(pick.elementMet, c.element) << c.name;
        // Meeting the three conditions is not enough: a team of two for three slots has all flags
        // set and still does not pass.
        EXPECT_EQ(pick.isPassAllRequire, c.pass) << c.name;
        EXPECT_EQ(pick.notEnoughHeroes, c.warn) << c.name;
    }
}

}  // namespace
