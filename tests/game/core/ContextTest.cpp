/*
 * Checks the starting values of Context's static run state, the handling of the current user
 * profile, and the lookup of scale tables by type. The state is shared by the whole process, so
 * the first test is valid only while nothing has changed those fields before it, and the profile
 * test clears what it set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/battle/AbsPlayerController.h"
#include "game/core/Context.h"
#include "game/online/ProfileModel.h"

// Runs before any other test of this file touches the run state.
TEST(ContextTest, StartsFromTheDefaults) {
    // gtest runs the tests of a suite in the order they are defined unless told to shuffle them.
    // Shuffling, or an earlier test that leaves one of these fields changed, would break the
    // checks.
    EXPECT_FALSE(Context::isInit);
    EXPECT_EQ(Context::posSpawnHero, engine::Vector3::zero());
    EXPECT_TRUE(Context::listDmgTeam.empty());
    EXPECT_EQ(Context::reasonFail, REASON_FAIL_SCENE::TIME_OUT);  // the 0 value, not NONE
    EXPECT_FALSE(Context::isGameOver);
    EXPECT_FALSE(Context::selectedHero);
    EXPECT_EQ(Context::colorArmorNegation.ToRGBA(), 0x07DBEDFFu);
    EXPECT_EQ(Context::colorCrit.ToRGBA(), 0xD58404FFu);
    EXPECT_EQ(Context::stateTraining, STATE_TRAINING::CHOOSE_LEVEL);
    EXPECT_TRUE(Context::listDmgPlayer.empty());
    EXPECT_TRUE(Context::listDmgCompetitor.empty());
    EXPECT_EQ(Context::timeStartFightTraining, 0.0f);
    EXPECT_TRUE(Context::listDataCompetitor.empty());
    EXPECT_EQ(Context::modePlay, MODE_PLAY::NORMAL_MODE);
    EXPECT_EQ(Context::stateElement, STATE_ELEMENT::CHOOSE_STAGE);
    EXPECT_EQ(Context::selectedElementStage, 1);
    EXPECT_EQ(Context::selectedElementZone, ZONE::FIRE);
    EXPECT_TRUE(Context::listDmgElementPlayer.empty());
    EXPECT_FALSE(Context::isInStage);
    EXPECT_FALSE(Context::isBlurNoviceBullet);
    EXPECT_EQ(Context::colorBlurNoviceBullet, engine::Color(1, 1, 1, 0.5f));
    EXPECT_TRUE(Context::listHeroMaxVolume.empty());
    EXPECT_FALSE(Context::callbackVideoFinished);
    EXPECT_FALSE(Context::isNewMail);
}

TEST(ContextTest, CurrentUserProfileIsFreshUntilOneIsSet) {
    std::shared_ptr<ProfileModel> a = Context::CurrentUserProfile();
    ASSERT_NE(a, nullptr);
    // Changes the first profile to show that the next call builds another one: a shared default
    // would carry the name over.
    a->DisplayName = "changed";
    std::shared_ptr<ProfileModel> b = Context::CurrentUserProfile();
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_FALSE(b->DisplayName.has_value());

    auto login = std::make_shared<ProfileModel>();
    login->KorvaId = "K-1";
    Context::SetCurrentUserProfile(login);
    // Once a profile is set, both getters return that same object, so a change made through either
    // one reaches the login's profile.
    EXPECT_EQ(Context::CurrentUserProfile(), login);
    EXPECT_EQ(Context::CurrentUserPlayfabProfile(), login);
    Context::CurrentUserProfile()->DisplayName = "kept";
    EXPECT_EQ(login->DisplayName, "kept");

    // Clears the static pointer, so later tests do not inherit this login.
    Context::SetCurrentUserProfile(nullptr);
    EXPECT_NE(Context::CurrentUserProfile(), login);
}

TEST(ContextTest, ScaleTablesByScaleType) {
    // Types count from 0 and the table names from 1, so type 0 selects scaleHero1.
    const std::vector<float>* tables[] = {&Context::scaleHero1, &Context::scaleHero2, &Context::scaleHero3,
                                          &Context::scaleHero4, &Context::scaleHero5};
    const std::size_t sizes[] = {2, 4, 6, 8, 7};
    for (int type = 0; type < 5; ++type) {
        // Compares addresses: the lookup returns the table itself, not an equal one.
        EXPECT_EQ(Context::GetScaleHero(type), tables[type]) << type;
        EXPECT_EQ(tables[type]->size(), sizes[type]) << type;
    }
    EXPECT_EQ(Context::GetScaleHero(5), nullptr);
    EXPECT_EQ(Context::GetScaleHero(-1), nullptr);

    struct Case {
        int type;
        HERO code;
        float scale;
    };
    // The novice's number picks the entry, so NOVICE3 is past the two entries of type 0 but reads
    // the third of type 1. A number past the end, an unknown type or a hero who is no novice gives
    // 1.0, which leaves the size as it is.
    const Case cases[] = {
        {0, HERO::NOVICE1, 1.217f}, {0, HERO::NOVICE2, 1.217f}, {0, HERO::NOVICE3, 1.0f},
        {1, HERO::NOVICE3, 1.167f}, {2, HERO::NOVICE6, 1.12f},  {3, HERO::NOVICE8, 1.077f},
        {4, HERO::NOVICE7, 1.038f}, {4, HERO::NOVICE8, 1.0f},  // table 5 has 7 entries
        {5, HERO::NOVICE1, 1.0f},   {-1, HERO::NOVICE1, 1.0f},  {0, HERO::NONE, 1.0f},
        {4, HERO::LISA, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Context::GetScaleNovice(c.type, c.code), c.scale)
            << "type " << c.type << " " << EnumToString(c.code);
}
