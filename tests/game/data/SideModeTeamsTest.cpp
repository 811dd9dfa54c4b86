/*
 * Checks the saved teams of the element and training modes: their defaults, team power, what a
 * save reports, and how the X2 reward flags are rolled and kept. Teams are loaded from the store,
 * changed in memory and saved; the change queue then shows which keys were written. The calendar
 * tests depend on the controllable test clock, and the number of flags per zone comes from the
 * stage list in the config.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/config/ElementModeConfig.h"
#include "game/data/ElementTeamData.h"
#include "game/data/TrainingTeamData.h"

namespace {

class SideModeTeamsTest : public ProfileTest {
  protected:
    std::size_t Stages() const { return config->configElement->listData.size(); }
    // The keys of the main queue in change order.
    std::vector<std::string> QueuedKeys() {
        // The queue numbers are texts, in which "10" sorts before "2", so they are turned into
        // numbers to get the true order.
        std::map<long, std::string> byNumber;
        for (const auto& [n, key] : MainKeys()) byNumber[std::stol(n)] = key;
        std::vector<std::string> out;
        for (const auto& [n, key] : byNumber) out.push_back(key);
        return out;
    }
};

TEST_F(SideModeTeamsTest, AFreshStoreGivesEmptyTeamsAndTheDefaults) {
    ElementTeamData element;
    element.Load();
    for (ZONE z : ElementTeamData::Zones()) {
        SCOPED_TRACE(std::string(EnumName(z)));
        EXPECT_TRUE(element.ElementFormation.at(z).empty());
        EXPECT_EQ(element.StageUnlock.at(z), 0);
        EXPECT_TRUE(element.X2Reward.at(z).empty());
    }
    EXPECT_EQ(element.ElementFormation.size(), 4u);
    EXPECT_EQ(element.countBuy, 0);
    EXPECT_EQ(element.countFight, 3);
    EXPECT_EQ(element.timeLastFight, app.clock().Now());
    // An empty flag list marks a zone that still has to be rolled; loading the team data alone
    // does not roll it.
    EXPECT_TRUE(element.HasEmptyX2Reward());

    TrainingTeamData training;
    training.Load();
    EXPECT_TRUE(training.TrainingFormation.empty());
    EXPECT_EQ(training.Speed, 1);
    EXPECT_EQ(training.Floor, 0);
}

TEST_F(SideModeTeamsTest, TheTeamPowerSumsItsHeroesElementModePower) {
    ElementTeamData element;
    element.Load();
    // Any hero but LISA is worth 20 here, NONE included. Counting the empty slot would give 140.5,
    // so the expected 120.5 proves that it is passed over.
    UserDataLinks::HeroElementCombatPoint = [](HERO h) { return h == HERO::LISA ? 100.5 : 20.0; };
    EXPECT_EQ(element.GetTotalCP(ZONE::FIRE), 0.0) << "an empty team";
    EXPECT_EQ(element.GetTotalCP(ZONE::NONE), 0.0) << "no team";
    element.ElementFormation[ZONE::FIRE] = {FormationUnit(HERO::LISA), FormationUnit(HERO::NONE),
                                            FormationUnit(HERO::GON)};
    EXPECT_DOUBLE_EQ(element.GetTotalCP(ZONE::FIRE), 120.5);
}

TEST_F(SideModeTeamsTest, MovingOneUnitWritesOnlyItsZonesTeam) {
    ElementTeamData element;
    element.Load();
    element.ElementFormation[ZONE::FIRE] = {FormationUnit(HERO::LISA), FormationUnit(HERO::GON)};
    element.ElementFormation[ZONE::WOOD] = {FormationUnit(HERO::TUYU)};
    element.Save(true);
    const std::size_t before = QueuedKeys().size();

    // A small change inside one unit is enough to make the saved text of FIRE differ, while WOOD
    // stays the same.
    element.ElementFormation[ZONE::FIRE][1].Position.x = 2.5f;
    element.Save(true);
    std::vector<std::string> keys = QueuedKeys();
    // FIRE was queued by the first save already. The second change is added under a new number, so
    // the queue grows by one.
    ASSERT_EQ(keys.size(), before + 1);
    EXPECT_EQ(keys.back(), "ElementTeamData_ElementFormation_FIRE");
}

TEST_F(SideModeTeamsTest, TheLoadRollsMissingX2FlagsOnceAndTodaysZonesAreRolledAgainEachDay) {
    ASSERT_GT(Stages(), 0u);
    UserProfile& p = NewProfile();
    p.LoadData();
    for (ZONE z : ElementTeamData::Zones()) EXPECT_EQ(p.ElementMode->X2Reward.at(z).size(), Stages());

    // A restart finds every list and rolls nothing again.
    const auto rolled = p.ElementMode->X2Reward;
    const int changes = UserDataServices::DataChangeCount();
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.ElementMode->X2Reward, rolled);
    // An unchanged counter shows that the relaunch reported no new value at all.
    EXPECT_EQ(UserDataServices::DataChangeCount(), changes);

    // The test clock's day is a Monday: only THUNDER is open.
    for (ZONE z : ElementTeamData::Zones()) next.ElementMode->X2Reward[z].assign(Stages(), true);
    next.RefreshX2Reward();
    for (ZONE z : ElementTeamData::Zones()) {
        bool untouched = next.ElementMode->X2Reward.at(z) == std::vector<bool>(Stages(), true);
        EXPECT_EQ(untouched, z != ZONE::THUNDER) << EnumName(z);
    }
}

TEST_F(SideModeTeamsTest, TheElementCalendarOpensZonesByWeekday) {
    using Z = ZONE;
    // The index is the weekday with Sunday as 0. Vectors compare in order, so the order of the
    // zones counts as well.
    const std::vector<std::vector<ZONE>> byDay = {{Z::THUNDER, Z::WOOD, Z::FIRE, Z::WATER},  // Sunday
                                                  {Z::THUNDER},
                                                  {Z::WOOD},
                                                  {Z::FIRE},
                                                  {Z::WATER},
                                                  {Z::THUNDER, Z::FIRE},
                                                  {Z::WOOD, Z::WATER}};
    for (int day = 0; day < 7; ++day) {
        // 2023-12-31 is a Sunday.
        app.clock().SetLocal(engine::DateTime(2023, 12, 31, 23, 59, 0).AddDays(day));
        EXPECT_EQ(Context::GetZoneUnlockElementMode(), byDay[static_cast<std::size_t>(day)])
            << "weekday " << day;
    }
}

TEST_F(SideModeTeamsTest, AboutOneX2FlagInTenIsOn) {
    int on = 0;
    int all = 0;
    for (int roll = 0; roll < 200; ++roll)
        for (bool flag : ElementTeamData::GetX2RewardElementMode(ZONE::FIRE)) {
            on += flag;
            ++all;
        }
    ASSERT_EQ(all, 200 * static_cast<int>(Stages()));
    // The expected spread is sqrt(0.09 / all). For 2000 flags that is about 0.0067, which makes
    // 0.02 three times the spread.
    EXPECT_NEAR(static_cast<double>(on) / all, 0.1, 0.02);
}

}  // namespace
