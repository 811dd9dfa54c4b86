/*
 * Checks the queues that hold changed values until the backend has accepted them. A pushed change
 * goes to the main queue and starts an upload a frame later; an unpushed one waits in the cache
 * queue and travels with the next upload. Before sending, older changes of a key are dropped in
 * favour of the highest number, and a successful answer removes what was sent. The tests drive
 * this with saves, frame steps, a fake backend whose answers they give by hand, and reopened
 * stores that stand for a restart.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DataTestFixture.h"
#include "engine/storage/Prefs.h"
#include "game/data/Database.h"
#include "game/data/ProtectedPrefs.h"
#include "game/online/KorvaObservable.h"
#include "support/LogCapture.h"
#include "support/MainThreadAllocations.h"

using engine::Prefs;
using nlohmann::json;
using Keys = std::map<std::string, std::string>;

namespace {

// number -> key of an upload's Data.
Keys SentKeys(const FakeBackend::Sent& s) {
    Keys out;
    for (const auto& [n, f] : s.envelope["Body"]["Data"].items()) out[n] = f["Key"].get<std::string>();
    return out;
}

// Status 1 is the answer on which the sent entries leave the queues; Refused below, with status 0,
// leaves them there.
json Ok() {
    return {{"Status", 1}, {"Body", nullptr}};
}
json Refused() {
    return {{"Status", 0}, {"Error", {{"Error", 1}, {"ErrorMessage", "no"}}}};
}

}  // namespace

// Tests that need the running app and the fake backend use this fixture; the text tests use a bare
// ChangeQueue and need neither.
class ChangeQueueTest : public DataTest {};

// The stored text of an entry is byte for byte what the JSON writer makes
// of the whole queue, whatever the key and the value hold.
TEST(ChangeQueueText, AnEntryIsWrittenAsTheJsonWriterWritesIt) {
    // The values cover the integer limits, each kind of escape, control characters, valid UTF-8
    // beyond ASCII and a byte that is not valid UTF-8.
    const json values[] = {
        json(7),
        json(-2147483648LL),
        json(std::uint64_t{18446744073709551615ULL}),
        json(1.5),
        json(nullptr),
        json("plain"),
        json("q\"uote \\ back"),
        json("\b\f\n\r\t\x01\x1f\x7f"),
        json("caf\xc3\xa9"),
        json("bad \xff byte"),
        json(R"([{"id":"m1","status":0}])"),
        json::array({1, 2}),
    };
    for (const json& value : values) {
        for (const std::string& key :
             {std::string("Gold"), std::string("K\"ey\n"), std::string("Cl\xc3\xa9")}) {
            ChangeQueue queue;
            const std::string& text = queue.Add("12", DataField{key, value});
            json whole = {{"12", DataField{key, value}}};
            // The arguments ask for no indentation and no ASCII escaping. The replace handler
            // turns the invalid byte into the replacement character; the default handler would
            // throw on it.
            std::string expected = whole.dump(-1, ' ', false, json::error_handler_t::replace);
            // Add returns the bare member, number and field without the outer braces, so they are
            // put around it to compare it with a whole object.
            EXPECT_EQ("{" + text + "}", expected) << value.dump();
        }
    }
}

// Removed entries lend their memory to the next ones: nothing of the old
// key, value or text may show through.
TEST(ChangeQueueText, AnEntryMadeInARemovedOnesMemoryHoldsOnlyItsOwnKeyAndValue) {
    ChangeQueue queue;
    // The first entry is much longer than those that follow, so any tail left in its reused memory
    // would show in their text.
    queue.Add("1", "FormationData_CampaignNovices", json(std::string(300, 'x')));
    queue.Add("2", "ResourceData_GOLD_Quantity_lowBits", json(5));
    EXPECT_TRUE(queue.Remove("1"));
    EXPECT_TRUE(queue.Remove("2"));
    // Removing a number that is already gone reports false and changes nothing.
    EXPECT_FALSE(queue.Remove("2"));
    EXPECT_EQ(queue.Add("3", "G", json(7)), R"("3":{"Key":"G","Val":7})");
    EXPECT_EQ(queue.Add("4", "Name", json("ab")), R"("4":{"Key":"Name","Val":"ab"})");
    EXPECT_EQ(*queue.Find("3"), (DataField{"G", 7}));
    EXPECT_EQ(*queue.Find("4"), (DataField{"Name", "ab"}));
    EXPECT_EQ(queue.ToJson(), R"({"3":{"Key":"G","Val":7},"4":{"Key":"Name","Val":"ab"}})");
    queue.Add("4", "Name", json(nullptr));  // replaced in place
    EXPECT_EQ(queue.ToJson(), R"({"3":{"Key":"G","Val":7},"4":{"Key":"Name","Val":null}})");
    // The copy owns its entries: clearing the original below leaves both of them in it.
    ChangeQueue copy = queue;
    EXPECT_EQ(copy.Snapshot(), queue.Snapshot());
    queue.Clear();
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(copy.Size(), 2u);
}

// Offline every pushed change starts an upload attempt a frame later, which
// keeps only the newest value per key of each queue: the queues stay as
// long as the keys played, and once warm a save and its compaction
// allocate nothing. After login the newest values go out.
TEST_F(ChangeQueueTest, OfflineTheQueuesKeepTheNewestValuePerKeyAndASaveAllocatesNothingOnceWarm) {
    // The test's own texts are made before counting.
    const std::string gold = "ResourceData_GOLD_Quantity", quest = "QuestData_NewbieQuest1_CurrentValue",
                      formation = "FormationData_CampaignNovices";
    std::vector<std::string> texts;
    // Neighbouring texts differ in letter, so every round really changes the value; an equal one
    // would not be queued and would test nothing.
    for (int i = 0; i < 26; ++i) texts.emplace_back(200 + i % 10, static_cast<char>('a' + i));
    auto novices = [&](int i) -> const std::string& { return texts[i % 26]; };
    // One round queues changes in both queues, the formation text going to the cache because it is
    // not pushed. The frame step then runs the upload attempt that compacts the main queue.
    auto play = [&](int i) {
        Database::SetLong(gold, 1000 + i, true);
        ProtectedPrefs::SetInt(quest, i, true);
        ProtectedPrefs::SetString(formation, novices(i), false);
        app.Step();
    };
    // Ten rounds go through every text length from 200 to 209, so the buffers have met the longest
    // text before counting starts.
    for (int i = 0; i < 10; ++i) play(i);
    EXPECT_EQ(testing_support::MainThreadAllocations::During([&] {
                  for (int i = 10; i < 200; ++i) play(i);
              }),
              0);

    app.Step();
    Keys main;
    for (const auto& [n, key] : MainKeys()) main[key] = n;
    // The three keys are the low and high halves of the gold value and the quest value.
    EXPECT_EQ(main.size(), 3u);
    ASSERT_EQ(CacheKeys().size(), 1u);
    LogIn();
    auto uploads = backend->Requests("UPDATE_PRIVATE_DATA_V1");
    ASSERT_EQ(uploads.size(), 1u);
    std::map<std::string, json> sent;
    for (const auto& [n, f] : uploads[0].envelope["Body"]["Data"].items()) sent[f["Key"]] = f["Val"];
    EXPECT_EQ(sent.size(), 4u);
    // The last round has i = 199, so gold is 1000 + 199 = 1199. That fits in the low half and
    // leaves the high half 0.
    EXPECT_EQ(sent["ResourceData_GOLD_Quantity_lowBits"], 1199);
    EXPECT_EQ(sent["ResourceData_GOLD_Quantity_highBits"], 0);
    EXPECT_EQ(sent["QuestData_NewbieQuest1_CurrentValue"], 199);
    EXPECT_EQ(sent["FormationData_CampaignNovices"], novices(199));
    // The stored queues say the same after a restart.
    prefs.Reopen();
    // Three main entries and one cache entry remain, because the upload has not been answered.
    EXPECT_EQ(Services().PrivateDataQueue().Size() + Services().PrivateDataCacheQueue().Size(), 4u);
}

TEST_F(ChangeQueueTest, BothQueuesShareOneCounterAndKeepNumbersInTextOrder) {
    // Every third change is not pushed, so 3, 6 and 9 go to the cache queue and the other seven to
    // the main one. As text, "10" sorts between "1" and "2".
    for (int i = 1; i <= 10; ++i) ProtectedPrefs::SetInt("K" + std::to_string(i), i, i % 3 != 0);
    EXPECT_EQ(UserDataServices::DataChangeCount(), 10);
    EXPECT_EQ(
        MainKeys(),
        (Keys{{"1", "K1"}, {"10", "K10"}, {"2", "K2"}, {"4", "K4"}, {"5", "K5"}, {"7", "K7"}, {"8", "K8"}}));
    EXPECT_EQ(CacheKeys(), (Keys{{"3", "K3"}, {"6", "K6"}, {"9", "K9"}}));
    // The entries a commit adds are stored in one row of their own, named
    // by the first entry's number; the whole queue is written again only
    // after removals.
    EXPECT_EQ(Prefs::Protected().GetString(std::string(UserDataServices::kCacheQueueKey) + ".9"),
              R"({"9":{"Key":"K9","Val":9}})");
    // Each of the three cache writes was a commit of its own, so there are three rows.
    EXPECT_EQ(Prefs::Protected().KeysWithPrefix(std::string(UserDataServices::kCacheQueueKey) + ".").size(),
              3u);
    // Unpushed changes never start an upload.
    backend->autoReply = true;
    LogIn();
    // The login has already uploaded what was queued; clearing the record leaves only what the
    // next change might cause.
    backend->sent.clear();
    ProtectedPrefs::SetInt("K3", 33, false);
    app.StepFrames(3);
    EXPECT_TRUE(backend->Requests("UPDATE_PRIVATE_DATA_V1").empty());
}

TEST_F(ChangeQueueTest, OneUploadOneFrameAfterABurstCarriesTheNewestValuePerKey) {
    LogIn();
    Database::SetLong("ResourceData_GOLD_Quantity", 100, true);  // 1 low, 2 high
    // Both 100 and 250 have a high half of 0, so the second save queues one change instead of two.
    Database::SetLong("ResourceData_GOLD_Quantity", 250, true);  // 3 low (high unchanged)
    ProtectedPrefs::SetInt("Other", 1, true);                    // 4
    EXPECT_EQ(MainKeys().size(), 4u);
    EXPECT_TRUE(backend->Requests("UPDATE_PRIVATE_DATA_V1").empty());  // not in the same frame

    app.Step();
    auto uploads = backend->Requests("UPDATE_PRIVATE_DATA_V1");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(SentKeys(uploads[0]), (Keys{{"2", "ResourceData_GOLD_Quantity_highBits"},
                                          {"3", "ResourceData_GOLD_Quantity_lowBits"},
                                          {"4", "Other"}}));
    EXPECT_EQ(uploads[0].envelope["Body"]["Data"]["3"]["Val"], 250);
    EXPECT_EQ(uploads[0].envelope["Log"], false);
    EXPECT_EQ(uploads[0].envelope["Body"]["Name"], "UPDATE_PRIVATE_DATA_V1");
    EXPECT_EQ(uploads[0].envelope["Body"]["Log"], true);
    EXPECT_FALSE(Services().PrivateDataQueue().Contains("1"));  // superseded, removed before sending
    // ... and from the stored queue with the next commit, even before a reply.
    ProtectedPrefs::SetInt("Another", 1, false);
    EXPECT_EQ(Prefs::Protected().GetString(UserDataServices::kQueueKey).find("\"1\""), std::string::npos);
    // The row named by number 1 held the first commit's entries; once the whole queue is written
    // again it must go, or a restart would bring the dropped change back.
    EXPECT_FALSE(Prefs::Protected().HasKey(std::string(UserDataServices::kQueueKey) + ".1"));

    uploads[0].ack(Ok());
    EXPECT_TRUE(Services().PrivateDataQueue().Empty());
    // With the queue empty, further frames send nothing, so the count stays at one.
    app.StepFrames(3);
    EXPECT_EQ(backend->Requests("UPDATE_PRIVATE_DATA_V1").size(), 1u);
}

TEST_F(ChangeQueueTest, CompactionComparesNumbersAsIntegersAcrossBothQueues) {
    // 9 and 10 for one key sit as "10", "9"; the higher number wins.
    for (int i = 1; i <= 8; ++i) ProtectedPrefs::SetInt("Filler" + std::to_string(i), i, true);
    ProtectedPrefs::SetInt("Gold", 9, true);    // 9
    ProtectedPrefs::SetInt("Gold", 10, true);   // 10
    ProtectedPrefs::SetInt("Gems", 1, true);    // 11
    ProtectedPrefs::SetInt("Gems", 2, false);   // 12, cache: newer than the main entry
    ProtectedPrefs::SetInt("Stars", 5, false);  // 13, cache
    ProtectedPrefs::SetInt("Stars", 6, true);   // 14, main: newer than the cache entry

    // Logged out: the main queue alone is compacted and saved, nothing sent.
    app.Step();
    EXPECT_TRUE(backend->sent.empty());
    // Compared as text, "9" would beat "10" and the older value would survive.
    EXPECT_FALSE(Services().PrivateDataQueue().Contains("9"));
    EXPECT_TRUE(Services().PrivateDataQueue().Contains("10"));
    // Entry 13 is already outdated by 14 in the main queue, but the two queues are compared with
    // each other only when an upload is really made.
    EXPECT_TRUE(Services().PrivateDataCacheQueue().Contains("13"));
    EXPECT_EQ(Prefs::Protected().GetString(UserDataServices::kQueueKey).find("\"9\""), std::string::npos);

    LogIn();
    auto uploads = backend->Requests("UPDATE_PRIVATE_DATA_V1");
    ASSERT_EQ(uploads.size(), 1u);
    Keys sent = SentKeys(uploads[0]);
    EXPECT_EQ(sent["10"], "Gold");
    EXPECT_EQ(sent["12"], "Gems");
    EXPECT_EQ(sent["14"], "Stars");
    // Eight fillers and one entry each for Gold, Gems and Stars make 11.
    EXPECT_EQ(sent.size(), 11u);
    // The newest change wins whichever queue it is in: 12 in the cache drops 11 from the main
    // queue, and 14 in the main queue drops 13 from the cache.
    EXPECT_FALSE(Services().PrivateDataQueue().Contains("11"));
    EXPECT_FALSE(Services().PrivateDataCacheQueue().Contains("13"));
    uploads[0].ack(Ok());
    EXPECT_TRUE(Services().PrivateDataQueue().Empty());
    EXPECT_TRUE(Services().PrivateDataCacheQueue().Empty());
}

TEST_F(ChangeQueueTest, ASuccessRemovesExactlyTheSentEntriesAndAFailureKeepsThem) {
    LogIn();
    ProtectedPrefs::SetInt("A", 1, true);
    ProtectedPrefs::SetInt("B", 1, false);
    app.Step();
    auto first = backend->Requests("UPDATE_PRIVATE_DATA_V1");
    ASSERT_EQ(first.size(), 1u);
    // B was not pushed, yet it goes along with the upload that A started.
    EXPECT_EQ(SentKeys(first[0]), (Keys{{"1", "A"}, {"2", "B"}}));

    // Changes made while the request is on its way stay queued.
    ProtectedPrefs::SetInt("A", 2, true);  // 3
    ProtectedPrefs::SetInt("C", 1, true);  // 4
    first[0].ack(Refused());
    EXPECT_EQ(MainKeys(), (Keys{{"1", "A"}, {"3", "A"}, {"4", "C"}}));
    EXPECT_EQ(CacheKeys(), (Keys{{"2", "B"}}));

    first[0].ack(Ok());  // a second answer to one request: it has reported already
    EXPECT_EQ(MainKeys(), (Keys{{"1", "A"}, {"3", "A"}, {"4", "C"}}));
    EXPECT_EQ(CacheKeys(), (Keys{{"2", "B"}}));

    app.Step();
    auto second = backend->Requests("UPDATE_PRIVATE_DATA_V1");
    ASSERT_EQ(second.size(), 2u);
    // Entries 1 and 3 are both for A, so 1 is dropped before sending, while B from the refused
    // upload is sent again.
    EXPECT_EQ(SentKeys(second[1]), (Keys{{"2", "B"}, {"3", "A"}, {"4", "C"}}));

    // No answer: kept for the next upload.
    ProtectedPrefs::SetInt("D", 1, true);
    app.Step();
    EXPECT_EQ(MainKeys(), (Keys{{"3", "A"}, {"4", "C"}, {"5", "D"}}));
    auto third = backend->Requests("UPDATE_PRIVATE_DATA_V1");
    ASSERT_EQ(third.size(), 3u);
    EXPECT_EQ(SentKeys(third[2]), (Keys{{"2", "B"}, {"3", "A"}, {"4", "C"}, {"5", "D"}}));
    // The second request was never answered, but the third carried its entries as well, so this
    // one answer empties both queues.
    third[2].ack(Ok());
    EXPECT_TRUE(MainKeys().empty());
    EXPECT_TRUE(CacheKeys().empty());
}

TEST_F(ChangeQueueTest, ACacheEntryAloneSendsNothingUntilTheNextPushedChange) {
    LogIn();
    ProtectedPrefs::SetInt("Quiet", 1, false);
    // Even a direct call sends nothing while the main queue is empty; the cache alone is no reason
    // to upload.
    Services().UploadPrivateData();
    app.StepFrames(2);
    EXPECT_TRUE(backend->Requests("UPDATE_PRIVATE_DATA_V1").empty());
    ProtectedPrefs::SetInt("Loud", 1, true);
    app.Step();
    auto uploads = backend->Requests("UPDATE_PRIVATE_DATA_V1");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(SentKeys(uploads[0]), (Keys{{"1", "Quiet"}, {"2", "Loud"}}));
}

TEST_F(ChangeQueueTest, BothQueuesAndTheCounterSurviveARestart) {
    ProtectedPrefs::SetString("Name", "Ann", true);
    ProtectedPrefs::SetFloat("Volume", 0.1f, false);
    app.Step();  // these two are now in the whole stored queues, the next ones added beside them
    ProtectedPrefs::SetInt("Gold", 7, true);
    // The event takes a number from its own counter, and saving that counter is a pushed change,
    // which becomes number 4.
    Services().EventStream("level_up", {{"level", 3}});
    auto main = Services().PrivateDataQueue().Snapshot();
    auto cache = Services().PrivateDataCacheQueue().Snapshot();

    prefs.Reopen();
    EXPECT_EQ(Services().PrivateDataQueue().Snapshot(), main);
    EXPECT_EQ(Services().PrivateDataCacheQueue().Snapshot(), cache);
    // The float is compared exactly: 0.1f has to come back from the stored text without losing
    // precision.
    EXPECT_EQ(Services().PrivateDataCacheQueue().Find("2")->Val.get<float>(), 0.1f);
    ASSERT_EQ(Services().EventQueue().size(), 1u);
    EXPECT_EQ(Services().EventQueue().at("1").Data["level"], 3);
    // Permission to upload is not kept across a restart; a new login has to give it.
    EXPECT_FALSE(Services().UploadAllowed());

    ProtectedPrefs::SetInt("Gold", 8, true);
    EXPECT_TRUE(Services().PrivateDataQueue().Contains("5"));  // 4 went to DATA_EVENT_COUNT
    LogIn();
    auto uploads = backend->Requests("UPDATE_PRIVATE_DATA_V1");
    ASSERT_EQ(uploads.size(), 1u);
    // Number 3, the Gold value 7 saved before the restart, is missing because number 5 replaced
    // it.
    EXPECT_EQ(SentKeys(uploads[0]),
              (Keys{{"1", "Name"}, {"2", "Volume"}, {"4", "DATA_EVENT_COUNT"}, {"5", "Gold"}}));
}

TEST_F(ChangeQueueTest, LosingTheNetworkClosesUploadingUntilItIsOpenedAgain) {
    LogIn();
    EXPECT_TRUE(KorvaObservable::LoginSuccess());
    engine::DeviceInfo::SetReachability(engine::NetworkReachability::NotReachable);
    ProtectedPrefs::SetInt("Offline", 1, true);
    EXPECT_FALSE(Services().UploadAllowed());
    EXPECT_FALSE(KorvaObservable::LoginSuccess());
    engine::DeviceInfo::SetReachability(engine::NetworkReachability::ViaCarrier);
    // The returning network does not reopen uploading by itself, so the queued change is still
    // held after two frames.
    app.StepFrames(2);
    EXPECT_TRUE(backend->Requests("UPDATE_PRIVATE_DATA_V1").empty());
    Services().AllowUpload(true, "reconnected");
    // Opening uploads at once, without waiting for a frame.
    EXPECT_EQ(backend->Requests("UPDATE_PRIVATE_DATA_V1").size(), 1u);
    EXPECT_EQ(backend->Requests("GET_REMOTE_CONFIG").size(), 0u);  // sent without acknowledgement
    int async = 0;
    for (const auto& s : backend->sent)
        async += s.event == "msgAsync" && s.envelope["Name"] == "GET_REMOTE_CONFIG";
    // The count covers the whole test, the login included.
    EXPECT_EQ(async, 2);
}

TEST_F(ChangeQueueTest, EventsWaitOfflineThenGoOneAtATimeInTextOrder) {
    for (int i = 1; i <= 20; ++i) Services().EventStream("event" + std::to_string(i), {{"i", i}});
    EXPECT_EQ(UserDataServices::DataEventCount(), 20);
    // Each event number is itself a pushed change of DATA_EVENT_COUNT.
    EXPECT_EQ(Services().PrivateDataQueue().Size(), 20u);
    // The twenty counter changes share one key but were all still queued, since no frame had run
    // to compact them. These frames show that events do not leave while logged out.
    app.StepFrames(3);
    EXPECT_TRUE(backend->sent.empty());

    backend->autoReply = true;
    LogIn();
    std::vector<std::string> order;
    // The list is rebuilt from all requests so far on each pass. The limit of 30 frames lets the
    // test fail rather than hang if events stop coming.
    for (int frame = 0; frame < 30 && order.size() < 20; ++frame) {
        auto events = backend->Requests("EVENT_STREAM_REQUEST");
        order.clear();
        for (const auto& e : events) order.push_back(e.envelope["Body"]["Event_ID"].get<std::string>());
        app.Step();
    }
    ASSERT_EQ(order.size(), 20u);
    EXPECT_EQ(order[0], "1");
    EXPECT_EQ(order[1], "10");
    EXPECT_EQ(order[2], "11");
    // In text order "1" is followed by "10" to "19" at indexes 1 to 10, so "2" comes at 11 and
    // "20" at 12.
    EXPECT_EQ(order[11], "2");
    EXPECT_EQ(order[12], "20");
    EXPECT_TRUE(Services().EventQueue().empty());
    auto first = backend->Requests("EVENT_STREAM_REQUEST")[0].envelope["Body"];
    EXPECT_EQ(first["Event_Name"], "event1");
    EXPECT_EQ(first["Data"]["i"], 1);
}

TEST_F(ChangeQueueTest, AStoredQueueThatCannotBeReadIsKeptAsideAndTheQueueStartsEmpty) {
    Prefs::Protected().SetString(UserDataServices::kQueueKey, "{not json");
    // Only "5" has a numeric name, a Key and a Val. "x" is no number and lacks a Val, "6" lacks a
    // Key, so these two are dropped and counted in the warning while the good entry stays.
    Prefs::Protected().SetString(UserDataServices::kCacheQueueKey,
                                 R"({"5":{"Key":"Fine","Val":1},"x":{"Key":"Bad"},"6":{"Val":2}})");
    // Capturing starts before the store is reopened, because the messages come from reading the
    // queues.
    testing_support::LogCapture log;
    prefs.Reopen();
    EXPECT_TRUE(Services().PrivateDataQueue().Empty());
    EXPECT_EQ(CacheKeys(), (Keys{{"5", "Fine"}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, UserDataServices::kQueueKey));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "2 entries"));
    EXPECT_EQ(Prefs::Protected().GetString(std::string(UserDataServices::kQueueKey) + ".unreadable"),
              "{not json");
}
