/*
 * Each test sets up local values, pushes a sync message through the test backend and compares the
 * two Prefs namespaces, the change queue and the change counter afterwards. A push is handled
 * before Push returns, so the results can be read on the next line. The login state has to be
 * LOGINED first, or the message is refused. Setup writes go through ProtectedPrefs, which caches
 * and queues, while many checks read Prefs directly to see what the store itself holds. The later
 * fixture adds what the player notices: tap-to-start, the popup and the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestFixture.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/Time.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/TrackedPrefs.h"
#include "game/data/UserProfile.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UIPanel.h"
#include "support/LogCapture.h"

using engine::Prefs;
using nlohmann::json;
using testing_support::LogCapture;

namespace {

// Entries of protectedKey have the form "TAG|name", with INT, STR or FLO as the tag; allKey holds
// bare names for the plain namespace. After a successful download the version becomes the local
// change counter.
json Body(json data, std::vector<std::string> protectedKey, std::vector<std::string> allKey, int version) {
    return {{"Message", "synced"},
            {"Data", std::move(data)},
            {"ProtectedKey", protectedKey},
            {"AllKey", allKey},
            {"DataVersion", version}};
}

}  // namespace

class ServerDataTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // The handler captures this and must not outlive the fixture, so TearDown clears the event
        // before the base class shuts down.
        Services().OnServerDataApplied.Connect([this](const ServerDataResult& r) { results.push_back(r); });
    }
    void TearDown() override {
        Services().OnServerDataApplied.Clear();
        DataTest::TearDown();
    }
    // Holds one entry for a download that was applied or that failed while writing. A push refused
    // before login adds none.
    std::vector<ServerDataResult> results;
};

// Listed keys present in Data are overwritten, and listed keys absent from Data are deleted, in
// both namespaces.
TEST_F(ServerDataTest, APushOverwritesTheListedKeysOfBothNamespaces) {
    // What the device held before.
    ProtectedPrefs::SetInt("ResourceData_GOLD_Quantity_lowBits", 3, true);
    ProtectedPrefs::SetString("OtherData_Nickname", "local", true);
    ProtectedPrefs::SetInt("OnlyLocal", 1, true);
    Prefs::Plain().SetString("Language", "English");
    Prefs::Plain().SetInt("PlainGone", 4);
    // This read fills the cache with "local", so the later read of "server" proves that the
    // download empties it.
    EXPECT_EQ(ProtectedPrefs::GetString("OtherData_Nickname", ""), "local");  // cached

    KorvaIO::Instance().SetLoginState(KorvaIO::ELoginState::LOGINED);
    // 4294967295 is 2^32 - 1. It fits 32 bits when read as unsigned, so it is accepted and stored
    // as the int with the same bits, -1.
    backend->Push("DATA_CHANGED_RESPONSE",
                  Body({{"ResourceData_GOLD_Quantity_lowBits", 500},
                        {"ResourceData_GEM_Quantity_lowBits", 4294967295LL},  // the unsigned reading of -1
                        {"OtherData_Nickname", "server"},
                        {"OtherData_Rate", 0.1},
                        {"Language", "Japanese"},
                        {"ReadFromProtectedButUnlisted", 7}},
                       {"INT|ResourceData_GOLD_Quantity_lowBits", "INT|ResourceData_GEM_Quantity_lowBits",
                        "STR|OtherData_Nickname", "FLO|OtherData_Rate", "INT|OnlyLocal"},
                       {"Language", "PlainGone"}, 41));

    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].applied) << results[0].error;
    // All six Data entries count as written. The deletions of OnlyLocal and PlainGone are not part
    // of the number.
    EXPECT_EQ(results[0].written, 6);
    EXPECT_EQ(results[0].skipped, 0);
    Prefs& p = Prefs::Protected();
    EXPECT_EQ(p.GetInt("ResourceData_GOLD_Quantity_lowBits", 0), 500);
    EXPECT_EQ(p.GetInt("ResourceData_GEM_Quantity_lowBits", 0), -1);
    EXPECT_EQ(p.GetString("OtherData_Nickname"), "server");
    // The JSON double 0.1 is narrowed to float on the way in, so exact equality with 0.1f holds.
    EXPECT_EQ(p.GetFloat("OtherData_Rate", 0), 0.1f);
    EXPECT_FALSE(p.HasKey("OnlyLocal"));  // listed, not in Data: deleted
    EXPECT_EQ(Prefs::Plain().GetString("Language"), "Japanese");
    EXPECT_FALSE(Prefs::Plain().HasKey("PlainGone"));
    // A Data key that neither list names still gets stored, and it goes to the plain namespace.
    EXPECT_EQ(Prefs::Plain().GetInt("ReadFromProtectedButUnlisted", 0), 7);
    EXPECT_FALSE(p.HasKey("ReadFromProtectedButUnlisted"));
    // Caches and queues start over; the writes themselves report nothing.
    EXPECT_EQ(ProtectedPrefs::GetString("OtherData_Nickname", ""), "server");
    // The three protected writes made before the push were queued; the server's state replaces
    // them, so they are dropped.
    EXPECT_TRUE(Services().PrivateDataQueue().Empty());
    EXPECT_EQ(UserDataServices::DataChangeCount(), 41);
    EXPECT_TRUE(Services().UploadAllowed());
    // The counter now stands at the pushed version 41, so the next local change gets number 42.
    ProtectedPrefs::SetInt("Next", 1, true);
    EXPECT_TRUE(Services().PrivateDataQueue().Contains("42"));
}

// A bad entry costs just itself: it is logged and counted, and the download still ends as applied.
TEST_F(ServerDataTest, UnknownTagsAndMalformedValuesAreSkippedAndTheRestApplied) {
    KorvaIO::Instance().SetLoginState(KorvaIO::ELoginState::LOGINED);
    // Values that contradict their tag, or do not fit it, leave the local value.
    ProtectedPrefs::SetInt("GoldText", 11, true);
    ProtectedPrefs::SetInt("GoldFloat", 12, true);
    ProtectedPrefs::SetInt("GoldWide", 13, true);
    ProtectedPrefs::SetString("NameNumber", "mine", true);
    ProtectedPrefs::SetFloat("RateText", 0.5f, true);
    LogCapture log;
    // The wide numbers sit just past a limit: 4294967296 is one above the largest unsigned 32-bit
    // value, and -2147483649 is one below the smallest int. 18446744073709551615 is 2^64 - 1. The
    // queue's own key is in the list too, since a download must not replace the queue.
    backend->Push("DATA_CHANGED_RESPONSE",
                  Body({{"Good", 1},
                        {"Odd", 2},
                        {"NoTag", 3},
                        {"Flag", true},
                        {"Obj", {{"a", 1}}},
                        {"Huge", 1e300},
                        {"TooBig", 18446744073709551615ULL},
                        {"PlainWide", 4294967296LL},
                        {"Nothing", nullptr},
                        {UserDataServices::kQueueKey, "{}"},
                        {"GoldText", "text"},
                        {"GoldFloat", 1.5e10},
                        {"GoldWide", -2147483649LL},
                        {"NameNumber", 5},
                        {"RateText", "fast"},
                        {"RateWhole", 2},
                        {"AlsoGood", "text"}},
                       {"INT|Good", "XYZ|Odd", "NoTag", "INT|GoldText", "INT|GoldFloat", "INT|GoldWide",
                        "STR|NameNumber", "FLO|RateText", "FLO|RateWhole", "STR|AlsoGood"},
                       {}, 9));
    ASSERT_EQ(results.size(), 1u);
    const ServerDataResult& r = results[0];
    EXPECT_TRUE(r.applied) << r.error;
    // Good, AlsoGood and RateWhole. With 13 skipped that makes 16 of the 17 entries; the null
    // under "Nothing" counts as neither written nor skipped.
    EXPECT_EQ(r.written, 3);
    // The names are spelled as the log shows them: an unknown tag is reported with its whole list
    // entry, "XYZ|Odd", the others by the bare key.
    const std::vector<std::string> skipped = {
        "XYZ|Odd",  "NoTag",     "Flag",      "Obj",
        "Huge",     "TooBig",    "PlainWide", UserDataServices::kQueueKey,
        "GoldText", "GoldFloat", "GoldWide",  "NameNumber",
        "RateText"};
    EXPECT_EQ(r.skipped, static_cast<int>(skipped.size()));
    for (const std::string& named : skipped)
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"" + named + "\" skipped")) << named;
    EXPECT_EQ(Prefs::Protected().GetInt("Good", 0), 1);
    EXPECT_EQ(Prefs::Protected().GetString("AlsoGood"), "text");
    // A whole number is a valid value for FLO, whereas a number under STR is refused.
    EXPECT_EQ(Prefs::Protected().GetFloat("RateWhole", 0), 2.0f);
    // A key refused for the protected namespace must not slip into the plain one instead, so both
    // are checked.
    for (const char* gone : {"Odd", "NoTag", "Flag", "Obj", "Huge", "TooBig", "PlainWide", "Nothing"}) {
        EXPECT_FALSE(Prefs::Protected().HasKey(gone)) << gone;
        EXPECT_FALSE(Prefs::Plain().HasKey(gone)) << gone;
    }
    // Every later read finds the local values undamaged.
    EXPECT_EQ(ProtectedPrefs::GetInt("GoldText", 0), 11);
    EXPECT_EQ(ProtectedPrefs::GetInt("GoldFloat", 0), 12);
    EXPECT_EQ(ProtectedPrefs::GetInt("GoldWide", 0), 13);
    EXPECT_EQ(ProtectedPrefs::GetString("NameNumber", ""), "mine");
    EXPECT_EQ(ProtectedPrefs::GetFloat("RateText", 0), 0.5f);
    // The version is taken over even though entries were skipped.
    EXPECT_EQ(UserDataServices::DataChangeCount(), 9);
}

// The download is all or nothing: a write that fails in the middle has to undo the earlier ones
// and restore the counter and the queue.
TEST_F(ServerDataTest, ADownloadThatFailsPartWayLeavesTheStoreAsItWas) {
    ProtectedPrefs::SetString("Kept", "before", true);
    Prefs::Plain().SetString("PlainKept", "before");
    int count = UserDataServices::DataChangeCount();

    KorvaIO::Instance().SetLoginState(KorvaIO::ELoginState::LOGINED);
    json data = json::object();
    std::vector<std::string> protectedKey{"STR|Kept"};
    // 200 values of 4000 characters make 800000 in all, far beyond the 40000 bytes of room granted
    // below, so the store fills up after a few of them.
    for (int i = 0; i < 200; ++i) {
        std::string key = "Big" + std::to_string(i);
        data[key] = std::string(4000, 'a' + i % 26);
        protectedKey.push_back("STR|" + key);
    }
    // The value returned for this tiny limit serves as the base size, to which the next call adds
    // the room.
    std::uint64_t size = prefs.Store().LimitSize(1);
    prefs.Store().LimitSize(size + 40000);  // the disk fills up part-way
    LogCapture log;
    backend->Push("DATA_CHANGED_RESPONSE", Body(data, protectedKey, {"PlainKept"}, 99));
    prefs.Store().LimitSize(0);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].applied);
    // Some values went in before the store filled up; none of them stayed.
    EXPECT_EQ(results[0].error.rfind("writing Big", 0), 0u) << results[0].error;
    // Keys of a json object are sorted, so Big0 is written first. An error that names another key
    // shows that at least one write had succeeded before the failure.
    EXPECT_NE(results[0].error, "writing Big0 failed");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not applied"));
    EXPECT_FALSE(Services().UploadAllowed());  // not opened as after a download
    // This empties the caches, not the store, as the next check shows.
    ProtectedPrefs::DeleteAll();
    EXPECT_EQ(Prefs::Protected().GetString("Kept"), "before");
    EXPECT_EQ(Prefs::Plain().GetString("PlainKept"), "before");
    EXPECT_FALSE(Prefs::Protected().HasKey("Big0"));
    EXPECT_EQ(UserDataServices::DataChangeCount(), count);
    // The queues were cleared before the download and come back when it fails.
    EXPECT_EQ(Services().PrivateDataQueue().Size(), 1u);
}

// Before login a push is turned away with a warning and no result is raised, unlike a failed
// download, which reports applied as false.
TEST_F(ServerDataTest, OnlyTheLoggedInConnectionCanOverwriteLocalData) {
    ProtectedPrefs::SetString("Kept", "before", true);
    LogCapture log;
    backend->Push("DATA_CHANGED_RESPONSE", Body({{"Kept", "server"}}, {"STR|Kept"}, {}, 5));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refused"));
    EXPECT_EQ(Prefs::Protected().GetString("Kept"), "before");
    EXPECT_EQ(Services().PrivateDataQueue().Size(), 1u);

    // A push that cannot be read changes nothing either.
    KorvaIO::Instance().SetLoginState(KorvaIO::ELoginState::LOGINED);
    // Data is a text here where a map is needed. The handler's error is caught and logged, so it
    // does not escape from Push.
    backend->Push("DATA_CHANGED_RESPONSE", {{"Data", "not a map"}});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error when handler for message: "));
    EXPECT_EQ(Prefs::Protected().GetString("Kept"), "before");
}

// Numbers run on from the plain list into the protected one. A missing value uses up its number,
// while an entry without exactly one bar does not: after P_Float at 5 come Gold 6, Missing 7 and
// Name 8, with NoBar and A|B|C passed over.
TEST_F(ServerDataTest, TheDeviceDumpNumbersListedKeysAndLeavesOutMissingValues) {
    Prefs& plain = Prefs::Plain();
    plain.SetString("P_Text", "hello");
    plain.SetString("P_Empty", "");
    // -9999 stands for "no value" in the dump, as an int and as a float, so a key that really
    // holds it is left out. An empty text is left out as well.
    plain.SetInt("P_Sentinel", -9999);
    plain.SetFloat("P_Float", 0.5f);
    ProtectedPrefs::SetInt("Gold", 12, true);
    ProtectedPrefs::SetString("Name", "Ann", true);
    ProtectedPrefs::SetFloat("Rate", -9999.0f, true);

    auto dump = Services().AllDeviceData(
        {"P_Text", "P_Missing", "P_Empty", "P_Sentinel", "P_Float"},
        {"INT|Gold", "NoBar", "STR|Missing", "A|B|C", "STR|Name", "FLO|Rate", "XYZ|Gold"});
    std::map<std::string, DataField> expected{
        {"1", {"P_Text", "hello"}},
        {"5", {"P_Float", 0.5}},
        {"6", {"Gold", 12}},
        {"8", {"Name", "Ann"}},
    };
    EXPECT_EQ(dump, expected);

    // Without a key list, TrackedPrefs::AllKey stands in.
    TrackedPrefs::AllKey = {"P_Text"};
    auto fallback = Services().AllDeviceData({}, {});
    // AllKey is static and would leak into later tests if it stayed filled.
    TrackedPrefs::AllKey.clear();
    EXPECT_EQ(fallback, (std::map<std::string, DataField>{{"1", {"P_Text", "hello"}}}));

    // The full upload sends it with the change counter as the version.
    KorvaIO::Instance().SetLoginState(KorvaIO::ELoginState::LOGINED);
    backend->autoReply = true;
    KorvaIO::Instance().UploadAllData({"P_Text"}, {"INT|Gold"}, "test");
    auto sent = backend->Requests("DEVICE_UPLOAD_REQUEST");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].envelope["Body"]["DataVersion"], UserDataServices::DataChangeCount());
    // P_Text takes number 1, so the first protected key is number 2.
    EXPECT_EQ(sent[0].envelope["Body"]["Data"]["2"]["Val"], 12);
    // A completed full upload opens the upload gate without any download.
    EXPECT_TRUE(Services().UploadAllowed());
}

// Runs logged in and records each tap-to-start signal, so the tests can check both the values and
// their order.
class ServerDataOutcomeTest : public ServerDataTest {
  protected:
    void SetUp() override {
        ServerDataTest::SetUp();
        EventGlobalManager::Instance()->OnActiveTapToStart.AddListener(
            this, 1, [this](bool on) { tapToStart.push_back(on); });
        KorvaIO::Instance().SetLoginState(KorvaIO::ELoginState::LOGINED);
    }
    void TearDown() override {
        // The time scale is global, and one test here brings it to 0; later tests would stand
        // still without this.
        engine::Time::SetTimeScale(1);
        ServerDataTest::TearDown();
    }
    void PushSmallDownload() { backend->Push("DATA_CHANGED_RESPONSE", Body({{"K", 1}}, {"INT|K"}, {}, 5)); }
    std::vector<bool> tapToStart;
};

TEST_F(ServerDataOutcomeTest, BeforeTheModelIsLoadedTapToStartComesOnASecondLater) {
    PushSmallDownload();
    ASSERT_TRUE(results.at(0).applied);
    EXPECT_EQ(tapToStart, std::vector<bool>{false});  // off while the data changes
    // The extra tenth puts the step clearly past the one-second delay.
    app.StepSeconds(1.1);
    EXPECT_EQ(tapToStart, (std::vector<bool>{false, true}));
}

TEST_F(ServerDataOutcomeTest, WithTheModelInMemoryTheGameStopsAndAsksForARestart) {
    // Setting the flag is enough to take the "model in memory" path; no profile is loaded.
    UserProfile::Instance()->Loaded = true;
    PushSmallDownload();
    ASSERT_TRUE(results.at(0).applied);
    UIPanel* confirm = GUIManager::Instance()->GetPanel(UI_PANEL::PopupConfirm);
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Two seconds exceed the delay of the other path, so tap-to-start is shown to stay off rather
    // than to come late.
    app.StepSeconds(2);
    EXPECT_EQ(tapToStart, std::vector<bool>{false});
    // The profile is a shared instance, so the flag must not stay set for the next test.
    UserProfile::Instance()->Loaded = false;
}

TEST_F(ServerDataOutcomeTest, ARefusedDownloadLetsThePlayerGoOnWithTheLocalData) {
    std::uint64_t size = prefs.Store().LimitSize(1);
    // No room is added to the returned size, so the 100000 characters cannot fit.
    prefs.Store().LimitSize(size);
    LogCapture log;
    backend->Push("DATA_CHANGED_RESPONSE", Body({{"Big", std::string(100000, 'a')}}, {"STR|Big"}, {}, 5));
    prefs.Store().LimitSize(0);
    ASSERT_FALSE(results.at(0).applied);
    // Both signals are there without a time step: after a failure tap-to-start comes back at once.
    EXPECT_EQ(tapToStart, (std::vector<bool>{false, true}));
    // Peek can return null, and no GUI manager also means no popup.
    EXPECT_EQ(GUIManager::Peek() ? GUIManager::Peek()->GetPanel(UI_PANEL::PopupConfirm) : nullptr, nullptr);
}
