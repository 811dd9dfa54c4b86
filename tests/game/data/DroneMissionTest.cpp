/*
 * Checks which drone searches and missions survive a save, a load and the daily renewal. The drone
 * tests write raw keys into the protected store or save a DroneSearchData, then load a new object
 * and compare its slots. The mission tests build a board by hand, call RenewBoard, and look at
 * both the object and the JSON left in the store. Raw keys have to be written before Load runs,
 * because the lists are filled there.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/data/DroneSearchData.h"
#include "game/data/MissionData.h"

namespace {

class DroneMissionTest : public ProfileTest {
  protected:
    // Writes the keys of one slot directly, bypassing Save, so that a test can create states such
    // as code 0 or a busy slot above the unlocked count. Slot 1 gets keys that start with
    // "DroneSearchData_1_".
    static void StoreSlot(int slot, int code) {
        const std::string key = "DroneSearchData_" + std::to_string(slot) + "_";
        engine::Prefs::Protected().SetInt(key + "CodeName", code);
        engine::Prefs::Protected().SetInt(key + "countMax", 4);
        engine::Prefs::Protected().SetString(key + "timeOpen", "31/12/2023 10:00:00");
    }
    static std::vector<int> Slots(const DroneSearchData& d) {
        std::vector<int> out;
        for (const DroneData& drone : d.listDroneActive) out.push_back(drone.slot);
        return out;
    }
    // The two flags decide whether the mission is really idle; the renewal must keep it when
    // either one is set.
    static MissionActive Idle(int slot, bool running, bool locked) {
        MissionActive m;
        m.Slot = slot;
        m.isRunning = running;
        m.isLock = locked;
        m.missionRewardConfig.STT = 900 + slot;  // no such row: marks the missions kept
        return m;
    }
};

TEST_F(DroneMissionTest, AFreshStoreHasOneFreeDroneSlotAndAFirstPlayMissionBoard) {
    DroneSearchData drones;
    drones.Load();
    EXPECT_EQ(drones.countUnlockSlot, 1);
    EXPECT_TRUE(drones.listDroneActive.empty());
    EXPECT_EQ(drones.countWatchAds, 20);
    MissionData missions;
    missions.Load();
    EXPECT_TRUE(missions.isFirstPlay);
    EXPECT_EQ(missions.countWatchAds, 20);
    EXPECT_TRUE(missions.listDataMission.empty());

    // The profile builds the first board once.
    UserProfile& p = NewProfile();
    p.LoadData();
    EXPECT_FALSE(p.Mission->isFirstPlay);
    EXPECT_EQ(p.Mission->listDataMission.size(), 5u);
    // The relaunch destroys the first profile: keep what it held.
    auto board = p.Mission->listDataMission;
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.Mission->listDataMission, board);
}

TEST_F(DroneMissionTest, OnlyBusyUnlockedSlotsAreLoaded) {
    // Two unlocked slots are numbers 0 and 1, so slot 3 is out of range even though its stored
    // code is not 0.
    engine::Prefs::Protected().SetInt("DroneSearchData_countUnlockSlot", 2);
    StoreSlot(0, 0);  // empty, though its other keys exist
    StoreSlot(1, 2);
    StoreSlot(3, 3);  // beyond the unlocked slots
    DroneSearchData drones;
    drones.Load();
    EXPECT_EQ(Slots(drones), std::vector<int>{1});
    EXPECT_EQ(drones.listDroneActive[0].CodeName, DRONE::DRONE2);
    EXPECT_EQ(drones.listDroneActive[0].countMax, 4);
    EXPECT_EQ(drones.listDroneActive[0].timeOpen, engine::DateTime(2023, 12, 31, 10, 0, 0));
}

TEST_F(DroneMissionTest, ASlotDroppedFromTheListDoesNotComeBack) {
    engine::Prefs::Protected().SetInt("DroneSearchData_countUnlockSlot", 3);
    StoreSlot(0, 1);
    StoreSlot(2, 3);
    DroneSearchData drones;
    drones.Load();
    ASSERT_EQ(Slots(drones), (std::vector<int>{0, 2}));
    drones.listDroneActive.erase(drones.listDroneActive.begin());  // collected
    // Slot 0 still has code 1 in the store here. A Save that wrote just the drones in the list
    // would leave that code behind, and the next Load would bring the collected search back.
    drones.Save(true);

    prefs.Reopen();
    DroneSearchData next;
    next.Load();
    EXPECT_EQ(Slots(next), std::vector<int>{2});

    // The slot searches again later: it is loaded again.
    DroneData again;
    again.slot = 0;
    again.CodeName = DRONE::DRONE3;
    next.listDroneActive.push_back(again);
    next.Save(true);
    prefs.Reopen();
    DroneSearchData last;
    last.Load();
    // Slot 0 was appended after slot 2, yet it comes first here: loading gives slot order, not the
    // order in which the list was saved.
    EXPECT_EQ(Slots(last), (std::vector<int>{0, 2}));
}

TEST_F(DroneMissionTest, TheDailyRenewalKeepsRunningAndLockedMissionsAndFillsTheFreeSlots) {
    struct Case {
        std::string name;
        std::vector<MissionActive> board;
        std::size_t kept;
        std::size_t added;
    };
    // In each case the number added is five less the locked missions; running ones are kept on top
    // of that. "mixed" keeps 0 and 3 (running) and 1 (locked), then adds 5 - 1 = 4, so the board
    // ends with seven missions.
    const std::vector<Case> cases = {
        {"mixed",
         {Idle(0, true, false), Idle(1, false, true), Idle(2, false, false), Idle(3, true, false),
          Idle(4, false, false)},
         3,
         4},
        {"all locked",
         {Idle(0, false, true), Idle(1, false, true), Idle(2, false, true), Idle(3, false, true),
          Idle(4, false, true)},
         5,
         0},
        {"empty", {}, 0, 5},
        {"all idle", {Idle(0, false, false), Idle(1, false, false)}, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionData missions;
        missions.Load();
        missions.listDataMission = c.board;
        // Any value other than 20 would do, so that the reset checked below is visible.
        missions.countWatchAds = 3;
        missions.RenewBoard();

        std::size_t kept = 0;
        std::set<int> slots;
        for (const MissionActive& m : missions.listDataMission) {
            slots.insert(m.Slot);
            if (m.missionRewardConfig.STT >= 900) {
                ++kept;
                EXPECT_TRUE(m.isRunning || m.isLock);
            } else {
                EXPECT_FALSE(m.isRunning || m.isLock);
                EXPECT_GT(m.missionRewardConfig.Time, 0) << "a copy of a configured row";
                EXPECT_GT(m.missionRequire.slotHero, 0) << "the row's star has a requirement";
            }
        }
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(missions.listDataMission.size(), c.kept + c.added);
        // The set drops duplicates, so it is as large as the list only when no two missions share
        // a slot.
        EXPECT_EQ(slots.size(), missions.listDataMission.size()) << "every mission has its own slot";
        EXPECT_EQ(missions.countWatchAds, 20);
        // The test never calls Save, so RenewBoard has to store the new board itself.
        const StoredValue stored = ReadStored("MissionData_listDataMission");
        ASSERT_TRUE(std::holds_alternative<std::string>(stored));
        EXPECT_EQ(nlohmann::json::parse(std::get<std::string>(stored)).size(),
                  missions.listDataMission.size())
            << "saved";
    }
}

}  // namespace
