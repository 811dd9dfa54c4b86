/*
 * Checks how campaign progress is derived, loaded and saved. The fixture counts the stage events
 * raised through the shared event manager, so a test can see what loading and the setters
 * announce. The save test reads its values back through a second CampaignData, which shows that
 * they come from the store and not from the first object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CampaignData.h"

using engine::Prefs;

namespace {

class CampaignDataTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        auto* hub = EventGlobalManager::Instance();
        hub->OnCurrentStageChange.AddListener(this, 1, [this] { ++stageEvents; });
        hub->OnMaxStageChange.AddListener(this, 2, [this] { ++maxStageEvents; });
    }
    // Both counts start at zero in each test, because googletest builds a new fixture object for
    // every one.
    int stageEvents = 0;
    int maxStageEvents = 0;
};

TEST_F(CampaignDataTest, PlayerLevelAndElementFollowTheProgress) {
    CampaignData c;
    // Ten stages make one level, as (stage - 1) / 10 + 1 in whole numbers: stage 10 gives 1, stage
    // 11 gives 2, and stage 341 gives 34 + 1 = 35.
    for (auto [stage, level] :
         std::vector<std::pair<int, int>>{{1, 1}, {10, 1}, {11, 2}, {20, 2}, {341, 35}}) {
        c.HighestStageAllZone = stage;
        EXPECT_EQ(c.PlayerLevel(), level) << stage;
    }
    // NONE and TOTAL stand for no single zone and therefore map to no element.
    for (auto [zone, element] : std::vector<std::pair<ZONE, ELEMENT>>{{ZONE::NONE, ELEMENT::NONE},
                                                                      {ZONE::THUNDER, ELEMENT::THUNDER},
                                                                      {ZONE::WATER, ELEMENT::WATER},
                                                                      {ZONE::TOTAL, ELEMENT::NONE}}) {
        c.CurrentZone = zone;
        EXPECT_EQ(c.GetElementByZone(), element) << EnumName(zone);
    }
}

TEST_F(CampaignDataTest, AFreshStoreGivesFourZonesAtStageOneAndAPastRankingSeason) {
    CampaignData c;
    c.Load();
    ASSERT_EQ(c.ListZone.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const ZoneData& z = c.ListZone[i];
        // The list follows the enum order from value 1, so index 0 holds the zone with value 1.
        EXPECT_EQ(EnumToInt(z.CodeName), static_cast<int>(i) + 1);
        EXPECT_EQ(z.CurrentStage(), 1);
        EXPECT_EQ(z.CurrentMaxStage(), 1);
        EXPECT_EQ(z.MaxStage, 1);
    }
    // Loading raises one event of each kind per zone, even when the store is empty and the stages
    // are just the defaults.
    EXPECT_EQ(stageEvents, 4);
    EXPECT_EQ(maxStageEvents, 4);
    EXPECT_EQ(c.CurrentZone, ZONE::THUNDER);
    // The addresses are compared: the current zone is the list's own element, so a change through
    // the pointer reaches what Save writes.
    EXPECT_EQ(c.GetCurrentZone(), &c.ListZone[0]);
    EXPECT_EQ(c.PlayerLevel(), 1);
    EXPECT_EQ(c.AlphabetCharacterIndexes, std::vector<bool>(7, false));
    EXPECT_EQ(c.TimeEndRanking, app.clock().UtcNow().AddMonths(-1));
    EXPECT_LT(c.TimeEndRanking, app.clock().UtcNow());
    EXPECT_TRUE(c.isNeedUpdate);

    // Saving right after loading writes nothing.
    int changes = UserDataServices::DataChangeCount();
    c.Save(true);
    EXPECT_EQ(UserDataServices::DataChangeCount(), changes);
    EXPECT_TRUE(Prefs::Protected().KeysWithPrefix("CampaignData_").empty());
}

TEST_F(CampaignDataTest, ZoneValuesLiveUnderTheZonesNameAndOnlyChangesAreWritten) {
    CampaignData c;
    c.Load();
    ZoneData* fire = c.GetZoneByCodeName(ZONE::FIRE);
    ASSERT_NE(fire, nullptr);
    fire->SetCurrentStage(57);
    fire->MaxStage = 80;
    c.AlphabetCharacterIndexes[2] = true;
    // Four events came from Load and the fifth from SetCurrentStage; assigning MaxStage directly
    // adds none to this count.
    EXPECT_EQ(stageEvents, 5);
    c.Save(true);
    // The three untouched zones leave no keys behind, since their values still equal what was
    // loaded.
    EXPECT_EQ(Prefs::Protected().KeysWithPrefix("CampaignData_"),
              (std::vector<std::string>{"CampaignData_AlphabetCharacterIndexes",
                                        "CampaignData_FIRE_CurrentStage", "CampaignData_FIRE_MaxStage"}));
    EXPECT_EQ(ReadStored("CampaignData_FIRE_CurrentStage"), StoredValue(57));
    EXPECT_EQ(ReadStored("CampaignData_AlphabetCharacterIndexes"),
              StoredValue("[false,false,true,false,false,false,false]"));

    CampaignData again;
    again.Load();
    EXPECT_EQ(again.GetZoneByCodeName(ZONE::FIRE)->CurrentStage(), 57);
    EXPECT_EQ(again.GetZoneByCodeName(ZONE::FIRE)->MaxStage, 80);
    EXPECT_TRUE(again.AlphabetCharacterIndexes[2]);
}

TEST_F(CampaignDataTest, AnAlphabetOfAnotherLengthIsKeptToSevenLetters) {
    // Two letters are stored; Load keeps them in place and fills the other five with false.
    Prefs::Protected().SetString("CampaignData_AlphabetCharacterIndexes", "[true,true]");
    CampaignData c;
    c.Load();
    EXPECT_EQ(c.AlphabetCharacterIndexes, (std::vector<bool>{true, true, false, false, false, false, false}));
}

}  // namespace
