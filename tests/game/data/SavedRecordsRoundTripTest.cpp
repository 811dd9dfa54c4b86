/*
 * Checks that the record-like parts of a player profile survive saving and loading, with lists,
 * maps and nested records among their fields. Fill writes known values through the first profile,
 * LoadedAgain reads them into a second one over the reopened store, and ExpectSame compares the
 * two. Parts supplies the same set of parts for tampering and for saving again. Further tests pin
 * down the stored keys and JSON, and require that a damaged value falls back alone, logs a warning
 * and stays in the store as it was.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ProfileFixture.h"
#include "game/data/BattlePassData.h"
#include "game/data/DroneSearchData.h"
#include "game/data/ElementTeamData.h"
#include "game/data/HireHeroData.h"
#include "game/data/IAPData.h"
#include "game/data/MissionData.h"
#include "game/data/PushNotiData.h"
#include "game/data/RecruitmentData.h"
#include "game/data/TrainingTeamData.h"
#include "support/LogCapture.h"

using engine::DateTime;
using engine::Prefs;
using engine::Vector3;

// The profile round trip of the shop, drone, hire, mission, battle-pass,
// training, notification, element and recruitment parts.
namespace {

// Relies on profiles named loaded and saved in the calling function; the member path passed in is
// also appended to the failure message.
#define EXPECT_SAME(field) EXPECT_EQ(loaded.field, saved.field) << #field

const DateTime kWhen(2023, 12, 30, 9, 10, 11);  // two days before the test clock's now

// Builds a placed unit in one expression, so formations can be written as lists; z is fixed at 0.
FormationUnit Unit(HERO code, float x, float y) {
    FormationUnit u(code);
    u.Position = Vector3(x, y, 0.0f);
    return u;
}

// Builds a record with two nested records. Heroes are listed for a running mission only, so the
// pair used in Fill covers both a filled and an empty hero list.
MissionActive Mission(int slot, bool running, bool locked) {
    MissionActive m;
    m.Slot = slot;
    m.missionRewardConfig = {7, "Mission_GoldConvoy", 2, 1800, "GOLD", 10000, 20, 1, 45};
    // Stored by member name with enumerations as numbers: slotHero 2, starRequire 5,
    // elementRequire 4 for WATER and rarityRequire 2 for EPIC, as the key test spells out.
    m.missionRequire = {2, 5, ELEMENT::WATER, RARITY::EPIC};
    m.isRunning = running;
    m.timeOpen = kWhen;
    m.isLock = locked;
    if (running) m.listHeroUse = {HERO::LISA, HERO::TUYU};
    return m;
}

// Works on a loaded profile and ends each part with a write to the store. The literals reappear in
// the key test and in the damage test, so they have to change together.
void Fill(UserProfile& p) {
    IAPData& iap = *p.IAP;
    iap.ListData = {PackData(SHOP_PACK::DiamondPack1, kWhen, 2),
                    PackData(SHOP_PACK::Token_Pack4, kWhen.AddHours(5), 9)};
    // Drone3 appears twice, with another pack between, so a container that dropped duplicates or
    // sorted its entries would fail the comparison.
    iap.BlackMarketPacks = {SHOP_PACK::BlackMarket_Drone3, SHOP_PACK::BlackMarket_Epic2,
                            SHOP_PACK::BlackMarket_Drone3};
    iap.RandomLegendCodeName = HERO::TUYU;
    iap.RandomEpicCodeName = HERO::GON;
    iap.RefreshBlackMarketCount = 2;
    // The sign bit plus bits 0 and 2, so the index has to be kept as a full 32-bit pattern and
    // come back negative.
    iap.BlackMarketItemRevealedIndex = INT_MIN | 5;
    iap.isBuyDailyBonus = true;
    iap.PurchasedAnyPack = true;
    iap.listActivePowerUpPack = {{4, 2}, {7, 10}};
    iap.dicUnlockSaleLegend = {{HERO::LISA, 1}, {HERO::TUYU, 0}};
    iap.listActiveSaleLegend = {{SHOP_PACK::Sale_Legend2, kWhen, HERO::LISA, ELEMENT::FIRE}};
    // Sale_Levelup60 is given first, but the stored JSON object lists Sale_Levelup40_2 first,
    // since its members are ordered by name.
    iap.dicActiveSaleLevelup = {{SHOP_PACK::Sale_Levelup60, kWhen.AddHours(1)},
                                {SHOP_PACK::Sale_Levelup40_2, kWhen.AddHours(2)}};
    iap.Save(true);

    DroneSearchData& drones = *p.DroneSearch;
    drones.countUnlockSlot = 3;
    drones.countWatchAds = 7;
    DroneData d0;
    d0.slot = 0;
    d0.CodeName = DRONE::DRONE2;
    d0.countOpen = 1;
    d0.countMax = 4;
    d0.timeOpen = kWhen;
    d0.timeTotal = 3600;
    d0.dataReward = {{Reward("GOLD", 500), true}, {Reward("LISA", 1, 4), false}};
    // Slot 2 directly follows slot 0 in the list. Keys are built from the slot and not from the
    // position, so this drone is found under DroneSearchData_2_ although its index is 1. The
    // fields not set here test that defaults survive as well.
    DroneData d2;
    d2.slot = 2;
    d2.CodeName = DRONE::DRONE3;
    d2.timeOpen = kWhen.AddMinutes(3);
    drones.listDroneActive = {d0, d2};
    drones.Save(true);

    HireHeroData& hire = *p.HireData;
    // The leading number of each record names it in the key: the second entry is stored under
    // HireHeroData_5_, and its last value, 90, is expMax.
    hire.listHireInfo = {{0, HERO::LISA, 1, 3, 40}, {5, HERO::GON, 0, 2, 90}};
    hire.selectedHero = 5;
    hire.scoreHire = 33;
    hire.timeStart = kWhen;
    hire.Save(true);

    MissionData& missions = *p.Mission;
    missions.listDataMission = {Mission(0, true, false), Mission(3, false, true)};
    missions.countWatchAds = 9;
    missions.Save(true);

    BattlePassData& pass = *p.BattlePass;
    pass.CurrentSeasonIndex = 2;
    pass.CurrentLevel = 7;
    pass.CurrentExp = 55;
    // Sets the two outermost bits of a 64-bit mask, which is stored as two 32-bit numbers. Level 0
    // gives lowBits 1; level 63 is bit 31 of the upper half, which as a signed number is INT_MIN.
    // Losing either half, or the sign, would show.
    pass.NormalRewardIndex = BattlePassData::LevelBit(0) | BattlePassData::LevelBit(63);
    pass.PremiumRewardIndex = BattlePassData::LevelBit(5);
    pass.IsPremium = true;
    // Differs from the fallback for an unreadable end time, which is 28 days after the clock's 1
    // January, that is 29 January. A value lost on the way could therefore not pass for the saved
    // one.
    pass.EndTime = DateTime(2024, 1, 20, 12, 0, 0);
    pass.Save(true);

    TrainingTeamData& training = *p.Training;
    training.TrainingFormation = {Unit(HERO::LISA, 1.5f, -2.0f), Unit(HERO::GON, 0.0f, 3.25f)};
    training.Speed = 2;
    training.Floor = 6;
    training.Save(true);

    PushNotiData& notes = *p.Notifications;
    // Drops whatever the load left in the schedule, so that the positions checked later are known:
    // the note with index 3 is the second one under Drone.
    notes.ScheduledNotifications.clear();
    // There is no Save after these calls, yet the key test reads the notifications from the store,
    // so Add has to write them itself. The quotes in the second text must be escaped inside the
    // JSON.
    notes.Add(PushNotificationType::Drone, 0, DateTime(2024, 1, 2, 8, 0, 0), "0", "Drone back");
    notes.Add(PushNotificationType::Drone, 3, DateTime(2024, 1, 3, 8, 0, 0), "2", "Drone \"3\" back");
    notes.Add(PushNotificationType::Mission, 1, DateTime(2024, 1, 1, 1, 0, 0), "7", "Mission done");

    ElementTeamData& element = *p.ElementMode;
    element.ElementFormation[ZONE::FIRE] = {Unit(HERO::TUYU, -1.0f, 1.0f)};
    element.ElementFormation[ZONE::WATER] = {Unit(HERO::LISA, 2.0f, 0.5f), Unit(HERO::GON, 3.0f, 0.5f)};
    element.StageUnlock = {{ZONE::THUNDER, 4}, {ZONE::WOOD, 0}, {ZONE::FIRE, 12}, {ZONE::WATER, 1}};
    // Makes WOOD differ from the other zones: it gets true, true, false and they get false, true,
    // false, so values stored under the wrong zone are noticed.
    for (ZONE z : ElementTeamData::Zones()) element.X2Reward[z] = {z == ZONE::WOOD, true, false};
    element.countBuy = 2;
    element.countFight = 1;
    element.timeLastFight = kWhen;
    element.Save(true);

    RecruitmentData& recruit = *p.RecruitmentData;
    recruit.AdsWatched = 2;
    recruit.CurrentRefreshCount = 1;
    recruit.NextRefresh = kWhen.AddMinutes(30);
    // The three lists have one entry per hero offered, and a time of 0 and false flags sit among
    // the other values to show that zeros are stored too.
    recruit.CurrentHeroes = {HERO::LISA, HERO::GON, HERO::TUYU};
    recruit.CurrentRecruitTime = {3, 0, 2};
    recruit.RecruitSuccess = {false, true, false};
    recruit.Save(false);
}

// A failed ASSERT leaves this function but not the test that called it, so the later checks of the
// test still run.
void ExpectSame(const UserProfile& saved, const UserProfile& loaded) {
    ASSERT_EQ(loaded.IAP->ListData.size(), saved.IAP->ListData.size());
    // Packs are looked up by code name, so their order in the list is not part of the comparison.
    // The size check before the loop catches an additional pack, which the lookup alone would
    // miss.
    for (const PackData& pack : saved.IAP->ListData) {
        const PackData* back = loaded.IAP->GetPack(pack.CodeName);
        // Stops before the pointer is used if the pack did not come back.
        ASSERT_NE(back, nullptr) << EnumName(pack.CodeName);
        EXPECT_EQ(back->BuyCount, pack.BuyCount);
        EXPECT_EQ(back->LastBuy, pack.LastBuy);
    }
    EXPECT_SAME(IAP->BlackMarketPacks);
    EXPECT_SAME(IAP->RandomLegendCodeName);
    EXPECT_SAME(IAP->RandomEpicCodeName);
    EXPECT_SAME(IAP->RefreshBlackMarketCount);
    EXPECT_SAME(IAP->BlackMarketItemRevealedIndex);
    EXPECT_SAME(IAP->isBuyDailyBonus);
    EXPECT_SAME(IAP->PurchasedAnyPack);
    EXPECT_SAME(IAP->listActivePowerUpPack);
    EXPECT_SAME(IAP->dicUnlockSaleLegend);
    EXPECT_SAME(IAP->listActiveSaleLegend);
    EXPECT_SAME(IAP->dicActiveSaleLevelup);

    EXPECT_SAME(DroneSearch->countUnlockSlot);
    EXPECT_SAME(DroneSearch->countWatchAds);
    EXPECT_SAME(DroneSearch->listDroneActive);

    EXPECT_SAME(HireData->listHireInfo);
    EXPECT_SAME(HireData->selectedHero);
    EXPECT_SAME(HireData->scoreHire);
    EXPECT_SAME(HireData->timeStart);

    EXPECT_SAME(Mission->listDataMission);
    // Fill does not set this field; the two profiles must still agree on it, and the key test
    // expects it in the store as 0.
    EXPECT_SAME(Mission->isFirstPlay);
    EXPECT_SAME(Mission->countWatchAds);

    EXPECT_SAME(BattlePass->CurrentSeasonIndex);
    EXPECT_SAME(BattlePass->CurrentLevel);
    EXPECT_SAME(BattlePass->CurrentExp);
    EXPECT_SAME(BattlePass->NormalRewardIndex);
    EXPECT_SAME(BattlePass->PremiumRewardIndex);
    EXPECT_SAME(BattlePass->IsPremium);
    EXPECT_SAME(BattlePass->EndTime);

    EXPECT_SAME(Training->TrainingFormation);
    EXPECT_SAME(Training->Speed);
    EXPECT_SAME(Training->Floor);

    EXPECT_SAME(Notifications->ScheduledNotifications);

    EXPECT_SAME(ElementMode->ElementFormation);
    EXPECT_SAME(ElementMode->StageUnlock);
    EXPECT_SAME(ElementMode->X2Reward);
    EXPECT_SAME(ElementMode->countBuy);
    EXPECT_SAME(ElementMode->countFight);
    EXPECT_SAME(ElementMode->timeLastFight);

    EXPECT_SAME(RecruitmentData->AdsWatched);
    EXPECT_SAME(RecruitmentData->CurrentRefreshCount);
    EXPECT_SAME(RecruitmentData->NextRefresh);
    EXPECT_SAME(RecruitmentData->CurrentHeroes);
    EXPECT_SAME(RecruitmentData->CurrentRecruitTime);
    EXPECT_SAME(RecruitmentData->RecruitSuccess);
}

// The pointers stay owned by the profile and are valid while it lives. A part left out here is
// neither tampered with nor saved again, so the test for unchanged saves would not cover it.
std::vector<BaseUserData*> Parts(UserProfile& p) {
    return {p.IAP.get(),           p.DroneSearch.get(), p.HireData.get(),
            p.Mission.get(),       p.BattlePass.get(),  p.Training.get(),
            p.Notifications.get(), p.ElementMode.get(), p.RecruitmentData.get()};
}

// Keeps the second profile for the length of a test and offers the total queue size as a simple
// measure of whether something was queued.
class SavedRecordsRoundTripTest : public ProfileTest {
  protected:
    UserProfile& Filled() {
        UserProfile& p = NewProfile();
        p.LoadData();
        Fill(p);
        return p;
    }
    // A second profile over the reopened store; the first stays to compare with.
    UserProfile& LoadedAgain() {
        // Done before the second profile exists, so that it loads from the reopened store.
        prefs.Reopen();
        second = engine::GameObject::Create("NextLaunch")->AddComponent<UserProfile>();
        second->LoadData();
        return *second;
    }
    // Adds up both queues for the whole profile and does not filter by part, so an entry queued by
    // another part during the load would fail the test too.
    std::size_t Queued() {
        return Services().PrivateDataQueue().Size() + Services().PrivateDataCacheQueue().Size();
    }

    engine::Ref<UserProfile> second;
};

TEST_F(SavedRecordsRoundTripTest, EveryFieldReadsBackAndAnUnchangedSaveWritesAndQueuesNothing) {
    UserProfile& saved = Filled();
    // Both baselines are read after Filled, because filling itself saves and so changes the store.
    int changes = UserDataServices::DataChangeCount();
    std::size_t queued = Queued();

    UserProfile& loaded = LoadedAgain();
    ASSERT_TRUE(loaded.Loaded);
    // An intact save needs no repair: the load writes nothing.
    EXPECT_EQ(UserDataServices::DataChangeCount(), changes);
    EXPECT_EQ(Queued(), queued);
    ExpectSame(saved, loaded);

    // The prefix is the type name plus an underscore, such as IAPData_, which keeps one type's
    // keys apart from those of a type whose name merely begins the same way.
    for (BaseUserData* part : Parts(loaded)) Tamper(std::string(part->TypeName()) + "_");
    // Guards against an empty success: if the prefixes matched no keys, Rewritten would have
    // nothing to report and the check below would pass without testing the saves.
    ASSERT_GT(tampered.size(), 40u);
    // The first profile knows its values from assigning them and the second from reading them;
    // neither may take an equal value for a change.
    for (BaseUserData* part : Parts(saved)) part->Save(true);
    for (BaseUserData* part : Parts(loaded)) part->Save(true);
    EXPECT_EQ(Rewritten(), std::vector<std::string>{});
    EXPECT_EQ(UserDataServices::DataChangeCount(), changes);
    EXPECT_EQ(Queued(), queued);
}

TEST_F(SavedRecordsRoundTripTest, TheStoredKeysAreNamedByPartEntityAndField) {
    Filled();
    // Round trips alone would accept a renamed key, so the names and formats are fixed here as
    // literals. A date with its own key is day/month/year, while a date inside JSON is in the
    // year-first form: kWhen plus five hours is 30/12/2023 14:10:11, and plus one hour inside the
    // level-up map it is 2023-12-30T10:10:11.
    const std::vector<std::pair<std::string, StoredValue>> keys = {
        {"IAPData_DiamondPack1_BuyCount", 2},
        {"IAPData_Token_Pack4_LastBuy", "30/12/2023 14:10:11"},
        {"IAPData_BlackMarketPacks", "[" + std::to_string(EnumToInt(SHOP_PACK::BlackMarket_Drone3)) + "," +
                                         std::to_string(EnumToInt(SHOP_PACK::BlackMarket_Epic2)) + "," +
                                         std::to_string(EnumToInt(SHOP_PACK::BlackMarket_Drone3)) + "]"},
        {"IAPData_RandomEpicCodeName", EnumToInt(HERO::GON)},
        {"IAPData_isBuyDailyBonus", 1},
        {"IAPData_listActivePowerUpPack", "[[4,2],[7,10]]"},
        {"IAPData_dicUnlockSaleLegend", R"({"LISA":1,"TUYU":0})"},
        {"IAPData_dicActiveSaleLevelup",
         R"({"Sale_Levelup40_2":"2023-12-30T11:10:11","Sale_Levelup60":"2023-12-30T10:10:11"})"},
        {"DroneSearchData_countUnlockSlot", 3},
        {"DroneSearchData_2_CodeName", 3},
        {"DroneSearchData_0_timeOpen", "30/12/2023 09:10:11"},
        {"DroneSearchData_0_timeTotal", 3600},
        {"HireHeroData_5_codeName", EnumToInt(HERO::GON)},
        {"HireHeroData_5_expMax", 90},
        {"HireHeroData_selectedHero", 5},
        {"MissionData_isFirstPlay", 0},
        {"BattlePassData_NormalRewardIndex_lowBits", 1},
        {"BattlePassData_NormalRewardIndex_highBits", INT_MIN},
        {"BattlePassData_EndTime", "20/01/2024 12:00:00"},
        {"BattlePassData_IsPremium", 1},
        {"TrainingTeamData_Speed", 2},
        {"ElementTeamData_ElementFormation_FIRE", R"([{"CodeName":)" + std::to_string(EnumToInt(HERO::TUYU)) +
                                                      R"(,"Position":{"x":-1.0,"y":1.0,"z":0.0}}])"},
        {"ElementTeamData_StageUnlock_FIRE", 12},
        {"ElementTeamData_X2Reward_WOOD", "[true,true,false]"},
        {"ElementTeamData_countFight", 1},
        {"RecruitmentData_CurrentRecruitTime", "[3,0,2]"},
        {"RecruitmentData_RecruitSuccess", "[false,true,false]"},
        {"RecruitmentData_NextRefresh", "30/12/2023 09:40:11"},
    };
    for (const auto& [key, value] : keys) EXPECT_EQ(ReadStored(key), value) << key;

    // Records inside JSON: members by name, enumerations as numbers, dates in the JSON date-time text.
    nlohmann::json sale =
        nlohmann::json::parse(std::get<std::string>(ReadStored("IAPData_listActiveSaleLegend")));
    // Parsed values are compared instead of texts, so the order of members and the spacing do not
    // matter. A stored value that is not text, or not JSON, throws and fails the test.
    EXPECT_EQ(sale,
              nlohmann::json::parse(R"([{"packName":)" + std::to_string(EnumToInt(SHOP_PACK::Sale_Legend2)) +
                                    R"(,"timeBegin":"2023-12-30T09:10:11","heroName":)" +
                                    std::to_string(EnumToInt(HERO::LISA)) + R"(,"heroElement":3}])"));
    nlohmann::json notes =
        nlohmann::json::parse(std::get<std::string>(ReadStored("PushNotiData_ScheduledNotifications")));
    // Notifications are grouped under the name of their type, while the record inside also carries
    // that type as the number 2.
    EXPECT_EQ(notes["Drone"][1],
              nlohmann::json::parse(R"({"Index":3,"FireTime":"2024-01-03T08:00:00","Param":"2",
                                                           "Type":2,"Content":"Drone \"3\" back"})"));
    nlohmann::json mission =
        nlohmann::json::parse(std::get<std::string>(ReadStored("MissionData_listDataMission")));
    EXPECT_EQ(mission[0]["missionRequire"], nlohmann::json::parse(R"({"slotHero":2,"starRequire":5,
                                                                      "elementRequire":4,"rarityRequire":2})"));
    EXPECT_EQ(mission[0]["missionRewardConfig"]["ChanceCalculate"], 45);
    EXPECT_EQ(mission[0]["timeOpen"], "2023-12-30T09:10:11");
    nlohmann::json rewards =
        nlohmann::json::parse(std::get<std::string>(ReadStored("DroneSearchData_0_dataReward")));
    EXPECT_EQ(rewards[1]["reward"]["CodeName"], "LISA");
    EXPECT_EQ(rewards[1]["reward"]["Param"], 4);
    EXPECT_EQ(rewards[0]["isClaimed"], true);
}

TEST_F(SavedRecordsRoundTripTest, DamagedValuesFallBackAloneAndAreKeptInTheStore) {
    // The stored value may be a number or a text, since enumerations with a key of their own are
    // damaged with a number that has no enumerator.
    struct Damage {
        std::string key;
        StoredValue stored;
        std::function<void(const UserProfile&)> isDefault;
    };
    // The damage ranges from cut-off JSON to valid JSON of the wrong shape, such as a list where a
    // map belongs. One bad member is enough to reject a whole list: hero 99999 empties the sale
    // list, and element 77 empties the mission list. A number stored under its own key falls back
    // alone, so HireHeroData_0_codeName at -5 gives HERO::NONE and the rest of the record stays.
    const std::vector<Damage> damages = {
        {"IAPData_listActiveSaleLegend", R"([{"packName":210,"heroName":99999}])",
         [](const UserProfile& p) { EXPECT_TRUE(p.IAP->listActiveSaleLegend.empty()); }},
        {"IAPData_dicUnlockSaleLegend", "[12]",
         [](const UserProfile& p) { EXPECT_TRUE(p.IAP->dicUnlockSaleLegend.empty()); }},
        {"IAPData_RandomEpicCodeName", 99999,
         [](const UserProfile& p) { EXPECT_EQ(p.IAP->RandomEpicCodeName, HERO::NONE); }},
        {"DroneSearchData_0_dataReward", R"([{"reward":{"CodeName":"GOLD",)",
         [](const UserProfile& p) { EXPECT_TRUE(p.DroneSearch->listDroneActive.at(0).dataReward.empty()); }},
        {"DroneSearchData_0_timeOpen", "30/12/2023",
         [this](const UserProfile& p) {
             // Compared with the clock at the time of the check, so the test clock must stand
             // still after the load.
             EXPECT_EQ(p.DroneSearch->listDroneActive.at(0).timeOpen, app.clock().Now());
         }},
        {"HireHeroData_0_codeName", -5,
         [](const UserProfile& p) { EXPECT_EQ(p.HireData->listHireInfo.at(0).codeName, HERO::NONE); }},
        {"MissionData_listDataMission", R"([{"Slot":1,"missionRequire":{"elementRequire":77}}])",
         [](const UserProfile& p) { EXPECT_TRUE(p.Mission->listDataMission.empty()); }},
        {"BattlePassData_EndTime", "2024-01-20",
         [this](const UserProfile& p) { EXPECT_EQ(p.BattlePass->EndTime, app.clock().Now().AddDays(28)); }},
        {"TrainingTeamData_TrainingFormation", "[{\"CodeName\":12",
         [](const UserProfile& p) { EXPECT_TRUE(p.Training->TrainingFormation.empty()); }},
        {"PushNotiData_ScheduledNotifications", R"({"Drone":[{"Index":"zero"}]})",
         [](const UserProfile& p) { EXPECT_TRUE(p.Notifications->ScheduledNotifications.empty()); }},
        {"ElementTeamData_ElementFormation_WATER", "{}",
         [](const UserProfile& p) { EXPECT_TRUE(p.ElementMode->ElementFormation.at(ZONE::WATER).empty()); }},
    };
    UserProfile& saved = Filled();
    for (const Damage& d : damages) {
        // Writes with the setter that fits the type, so a number replaces a number and the case
        // tests a bad value and not a changed type.
        if (const int* i = std::get_if<int>(&d.stored))
            Prefs::Protected().SetInt(d.key, *i);
        else
            Prefs::Protected().SetString(d.key, std::get<std::string>(d.stored));
    }

    // Has to be in place before the load, which is when the warnings are logged.
    testing_support::LogCapture log;
    UserProfile& loaded = LoadedAgain();
    ASSERT_TRUE(loaded.Loaded);
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.key);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, d.key));
        d.isDefault(loaded);
        // Reading the bad value must leave it in the store; the default exists in memory only.
        EXPECT_EQ(ReadStored(d.key), d.stored);
    }

    // Every other value is intact.
    EXPECT_EQ(loaded.IAP->dicActiveSaleLevelup, saved.IAP->dicActiveSaleLevelup);
    EXPECT_EQ(loaded.IAP->BlackMarketPacks, saved.IAP->BlackMarketPacks);
    // Two other fields of this same drone are damaged, so this shows that the fallback works per
    // field and not per record. The next check does the same for the neighbouring drone.
    EXPECT_EQ(loaded.DroneSearch->listDroneActive.at(0).countMax, 4);
    EXPECT_EQ(loaded.DroneSearch->listDroneActive.at(1), saved.DroneSearch->listDroneActive.at(1));
    // The hero's code name was replaced by NONE, but its record and its expMax of 40 remain.
    EXPECT_EQ(loaded.HireData->listHireInfo.at(0).expMax, 40);
    EXPECT_EQ(loaded.Mission->countWatchAds, 9);
    EXPECT_EQ(loaded.BattlePass->CurrentLevel, 7);
    EXPECT_EQ(loaded.Training->Floor, 6);
    // FIRE has its own key, so the damage to WATER must not reach it.
    EXPECT_EQ(loaded.ElementMode->ElementFormation.at(ZONE::FIRE),
              saved.ElementMode->ElementFormation.at(ZONE::FIRE));
    EXPECT_EQ(loaded.RecruitmentData->CurrentHeroes, saved.RecruitmentData->CurrentHeroes);
}

}  // namespace
