/*
 * Counts, sums, saves and loads the campaign's heroes and novices. FormationData is driven
 * directly in most tests, with results read from its counters, the stored prefs and the upload
 * queue. Around a save, Tamper and then Rewritten tell which keys that save wrote. One test loads
 * a whole profile to see the derived values set, and the last compares two JSON writers without
 * any profile.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/Database.h"
#include "game/data/FormationData.h"
#include "support/LogCapture.h"

using engine::Prefs;
using engine::Vector3;

namespace {

class FormationDataTest : public ProfileTest {
  protected:
    // The base setup has to come first. The test framework makes a new fixture for each test, so
    // noviceEvents counts the events of one test alone.
    void SetUp() override {
        ProfileTest::SetUp();
        EventGlobalManager::Instance()->OnNumberNoviceChange.AddListener(this, 1, [this] { ++noviceEvents; });
    }
    static NoviceUnit Novice(HERO code) {
        NoviceUnit u;
        u.CodeName = code;
        u.Position = Vector3(1.0f, 2.0f);
        return u;
    }

    int noviceEvents = 0;
};

TEST_F(FormationDataTest, NovicesAreCountedAsAddedAndRecounted) {
    FormationData f;
    f.AddNovice(Novice(HERO::NOVICE9));
    EXPECT_EQ(noviceEvents, 1);  // raised for any novice
    EXPECT_EQ(f.GetNovice10(), 0);
    EXPECT_EQ(f.GetNovice11(), 0);
    f.AddNovice(Novice(HERO::NOVICE10));
    f.AddNovice(Novice(HERO::NOVICE11));
    f.AddNovice(Novice(HERO::NOVICE11));
    EXPECT_EQ(noviceEvents, 4);
    EXPECT_EQ(f.GetNovice10(), 1);
    EXPECT_EQ(f.GetNovice11(), 2);
    EXPECT_EQ(f.CampaignNovices.size(), 4u);

    // The reset clears the counters but not the list. Pushing straight into the list bypasses the
    // counters too, so the recount finds NOVICE10 twice: the one added earlier and the one pushed
    // here.
    f.ResetNoviceNumber();
    EXPECT_EQ(f.GetNovice10() + f.GetNovice11(), 0);
    f.CampaignNovices.push_back(Novice(HERO::NOVICE10));
    f.CalculateNoviceNumber();
    EXPECT_EQ(f.GetNovice10(), 2);
    EXPECT_EQ(f.GetNovice11(), 2);
}

TEST_F(FormationDataTest, TotalCombatPointSumsTheUnitsHeroes) {
    EXPECT_EQ(FormationData::GetTotalCP(nullptr), 0.0);
    EXPECT_EQ(FormationData::GetTotalCP(std::vector<FormationUnit>{}), 0.0);
    // Combat points come through this hook, so the sum does not depend on hero data: 100.5 for
    // LISA plus 20.0 for GON makes 120.5, with the fraction kept.
    UserDataLinks::HeroCombatPoint = [](HERO h) { return h == HERO::LISA ? 100.5 : 20.0; };
    std::vector<FormationUnit> team{FormationUnit(HERO::LISA), FormationUnit(HERO::GON)};
    EXPECT_DOUBLE_EQ(FormationData::GetTotalCP(team), 120.5);

    FormationData f;
    f.CampaignFormation = team;
    EXPECT_TRUE(f.CheckCampaignFormationContainHero(HERO::GON));
    EXPECT_FALSE(f.CheckCampaignFormationContainHero(HERO::TUYU));
}

TEST_F(FormationDataTest, ListsAreWrittenOnlyWhenTheirContentChanged) {
    FormationData f;
    f.Load();
    EXPECT_EQ(f.HighestNovice, 1);
    EXPECT_TRUE(f.CampaignFormation.empty());
    f.CampaignFormation.push_back(FormationUnit(HERO::LISA));
    f.CampaignFormation.back().Position = Vector3(1.5f, -2.0f, 0.0f);
    f.CampaignNovices.push_back(Novice(HERO::NOVICE3));
    f.Save(true);
    // The exact text pins the stored layout: the hero is written as its number and the position as
    // three named floats. A change here would make lists already saved by players unreadable or
    // different.
    EXPECT_EQ(Prefs::Protected().GetString("FormationData_CampaignFormation", ""),
              R"([{"CodeName":12,"Position":{"x":1.5,"y":-2.0,"z":0.0}}])");
    EXPECT_FALSE(Prefs::Protected().HasKey("FormationData_HighestNovice"));  // unchanged from its default

    // Both counts are taken after the first save, so the checks below measure the second one
    // alone.
    int changes = UserDataServices::DataChangeCount();
    std::size_t queued = Services().PrivateDataQueue().Size();
    Tamper("FormationData_");
    // The stored text no longer matches the list, yet nothing is written: a change is judged
    // against what the object last loaded or saved, not against the store's present content.
    f.Save(true);
    EXPECT_EQ(Rewritten(), std::vector<std::string>{});
    EXPECT_EQ(UserDataServices::DataChangeCount(), changes);
    EXPECT_EQ(Services().PrivateDataQueue().Size(), queued);

    // The field code moves units in place: that change is written and queued.
    f.CampaignFormation.back().Position.x = 3.0f;
    f.Save(true);
    // The novice list goes through the same Save but did not change, so just one key is written
    // and one entry queued.
    EXPECT_EQ(Rewritten(), std::vector<std::string>{"FormationData_CampaignFormation"});
    EXPECT_EQ(Services().PrivateDataQueue().Size(), queued + 1);
}

TEST_F(FormationDataTest, AListWithAnUnknownHeroFallsBackWithAWarning) {
    // No hero has the number 9999. The fallback works key by key: the bad list loads as empty
    // while HighestNovice, stored beside it, still comes back as 7.
    Prefs::Protected().SetString("FormationData_CampaignFormation", R"([{"CodeName":9999,"Position":{}}])");
    Prefs::Protected().SetInt("FormationData_HighestNovice", 7);
    testing_support::LogCapture log;
    FormationData f;
    f.Load();
    EXPECT_TRUE(f.CampaignFormation.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "FormationData_CampaignFormation"));
    EXPECT_EQ(f.HighestNovice, 7);
}

TEST_F(FormationDataTest, LoadingTheProfileCountsNovicesAndBlursBulletsAboveThreeHeroes) {
    struct Case {
        int heroes;
        bool blurred;
    };
    // The two cases sit on either side of the limit: three heroes leave the bullets sharp, four
    // blur them.
    for (Case c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.heroes);
        std::vector<FormationUnit> team;
        // The heroes are consecutive enum values from LISA on, which is stored as 12, so a team of
        // four takes 12 to 15 and has no duplicates.
        for (int i = 0; i < c.heroes; ++i) team.emplace_back(static_cast<HERO>(EnumToInt(HERO::LISA) + i));
        Database::SetCustomData("FormationData_CampaignFormation", team, false);
        Database::SetCustomData("FormationData_CampaignNovices",
                                std::vector<NoviceUnit>{Novice(HERO::NOVICE11)}, false);
        UserDataLinks::HeroCombatPoint = [](HERO) { return 10.0; };
        // The flag is shared by the whole program. Clearing it before each load means that a true
        // value can come from this load alone, and clearing it at the end keeps it out of later
        // tests.
        Context::isBlurNoviceBullet = false;

        UserProfile& p = NewProfile();
        p.LoadData();
        EXPECT_EQ(Context::isBlurNoviceBullet, c.blurred);
        EXPECT_EQ(p.Formation->GetNovice11(), 1);
        EXPECT_DOUBLE_EQ(p.Formation->LastShowCP, 10.0 * c.heroes);
    }
    Context::isBlurNoviceBullet = false;
}

// The field's list has a direct writer: it must give the JSON writer's very
// text, so stored lists and uploads read as before.
TEST(NoviceListText, TheDirectWriterWritesWhatTheJsonWriterWrites) {
    const float inf = std::numeric_limits<float>::infinity();
    // These values are where two float writers are likely to differ: negative zero, fractions that
    // binary cannot hold exactly, very small and very large exponents, and infinities and NaN, for
    // which JSON has no number.
    const std::vector<Vector3> positions = {{0.0f, -0.0f, 1.0f},
                                            {0.1f, -2.75f, 3.3333333f},
                                            {1e-7f, 123456.78f, 3e30f},
                                            {inf, -inf, std::nanf("")}};
    std::vector<NoviceUnit> units;
    // The bound is inclusive because a unit is added after the comparison: lists of 0 to 4 units
    // are compared, which covers the empty list and the separators. The direct writer appends, so
    // each pass needs a new string.
    for (std::size_t n = 0; n <= positions.size(); ++n) {
        std::string direct;
        AppendSavedJson(direct, units);
        EXPECT_EQ(direct, Database::ToJsonText(nlohmann::json(units))) << n;
        if (n < positions.size()) units.push_back({n % 2 ? HERO::NOVICE11 : HERO::NOVICE1, positions[n]});
    }
}

}  // namespace
