#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "ProfileFixture.h"
#include "game/config/SubsystemConfig.h"
#include "game/data/CampaignData.h"
#include "game/data/TutorialData.h"
#include "game/ui/TutorialHelper.h"

using State = UserProfile::FeatureUnlockState;

namespace {

// Unlock rows: MainMenu at level 1 (the lowest group), Shop at 3, Mail at 5
// (its lock shown only after DroneTut), Academy at 5 (opened only after HireTut).
class FeatureUnlockTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        auto subsystem = std::make_shared<SubsystemConfig>();
        subsystem->ListUnlockFeature = {
            {ShortcutType::MainMenu, 1, Tutorial::NONE, Tutorial::NONE},
            {ShortcutType::Shop, 3, Tutorial::NONE, Tutorial::NONE},
            {ShortcutType::Mail, 5, Tutorial::DroneTut, Tutorial::NONE},
            {ShortcutType::Academy, 5, Tutorial::NONE, Tutorial::HireTut},
        };
        config->SubsystemCfg = subsystem;
        NewProfile().Campaign = std::make_shared<CampaignData>();
        profile->TutData = std::make_shared<TutorialData>();
    }
    State At(ShortcutType feature, int level) {
        profile->Campaign->HighestStageAllZone = 10 * (level - 1) + 1;
        profile->TutData->Data.clear();  // the tutorials of `done` saved as finished
        for (Tutorial t : done) profile->TutData->Data[t] = 1000;
        return profile->CheckUnlockedFeature(feature);
    }

    std::set<Tutorial> done;
};

}  // namespace

TEST_F(FeatureUnlockTest, TheStateFollowsTheLevelAndTheTutorials) {
    struct Case {
        ShortcutType feature;
        int level;
        std::set<Tutorial> done;
        State want;
    };
    using S = ShortcutType;
    const std::vector<Case> cases = {
        {S::Checkin, 1, {}, State::Available},            // no row
        {S::MainMenu, 1, {}, State::Available},           // the lowest group
        {S::Shop, 1, {}, State::Lock},                    // below its level, at the group before
        {S::Shop, 3, {}, State::Available},               //
        {S::Mail, 1, {}, State::Hide},                    // below the group before
        {S::Mail, 3, {}, State::Hide},                    // its lock needs DroneTut
        {S::Mail, 3, {Tutorial::DroneTut}, State::Lock},  //
        {S::Mail, 5, {}, State::Available},               //
        {S::Academy, 5, {}, State::Lock},                 // the level is there, HireTut is not
        {S::Academy, 5, {Tutorial::HireTut}, State::Available},
    };
    for (const Case& c : cases) {
        done = c.done;
        EXPECT_EQ(At(c.feature, c.level), c.want) << EnumName(c.feature) << " at level " << c.level;
    }
}

TEST_F(FeatureUnlockTest, TheSocialLoginHidesWhileAnAccountIsLoggedIn) {
    EXPECT_EQ(At(ShortcutType::LoginFacebook, 1), State::Available);
    UserDataLinks::SocialLoggedIn = [] { return true; };
    EXPECT_EQ(At(ShortcutType::LoginFacebook, 1), State::Hide);
}

// Every feature of the shipped unlock table: hidden or locked for a new
// player when it opens later, open to one past every level and tutorial.
TEST_F(ProfileTest, EveryShippedFeatureOpensOnceItsLevelAndTutorialsAreThere) {
    NewProfile().Campaign = std::make_shared<CampaignData>();
    profile->TutData = std::make_shared<TutorialData>();
    const SubsystemConfig& subsystem = *config->SubsystemCfg;
    // Every tutorial saved as finished, or none.
    auto setDone = [this](bool done) {
        profile->TutData->Data.clear();
        if (done)
            for (Tutorial t : EnumValuesBeforeTotal<Tutorial>()) profile->TutData->Data[t] = 1000;
    };
    int rows = 0;
    for (ShortcutType feature : EnumValuesBeforeTotal<ShortcutType>()) {
        const UnlockFeatureConfig* row = nullptr;
        for (const UnlockFeatureConfig& r : subsystem.ListUnlockFeature)
            if (r.Shortcut == feature) row = &r;
        setDone(false);
        profile->Campaign->HighestStageAllZone = 1;
        State fresh = profile->CheckUnlockedFeature(feature);
        if (!row) {
            EXPECT_EQ(fresh, State::Available) << EnumName(feature);
            continue;
        }
        ++rows;
        if (row->PlayerLevelRequire > 1 && row->TutRequireToShowUnlock == Tutorial::NONE) {
            EXPECT_NE(fresh, State::Available) << EnumName(feature);
        }
        setDone(true);
        profile->Campaign->HighestStageAllZone = 10 * row->PlayerLevelRequire + 1;
        EXPECT_EQ(profile->CheckUnlockedFeature(feature), State::Available) << EnumName(feature);
    }
    EXPECT_GT(rows, 10);
}
