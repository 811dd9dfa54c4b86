/*
 * Exercises the preference store from single values up to whole files. Values go through the
 * Protected and Plain namespaces, often followed by a reopen, so that what is compared comes from
 * the file and not from memory. Transactions are checked by what survives them and by the store's
 * commit and rollback counters. Failures are provoked by a size limit, rows written with raw
 * SQLite, overwritten bytes and blocked paths, and are judged by return values, captured log lines
 * and the data left behind. The last tests run many commits beside checkpoints and fork right
 * after an open.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <variant>

#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/PrefsTransaction.h"
#include "support/LogCapture.h"
#include "support/PrefsFixture.h"
#include "support/TempDir.h"

using engine::Prefs;
using engine::PrefsStore;
using engine::PrefsTransaction;
using engine::PrefsType;
using testing_support::LogCapture;
using testing_support::PrefsFixture;
using testing_support::TempDir;

namespace {

// Binary mode keeps the bytes exact for comparing a moved file with its original. A file that
// cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

using Value = std::variant<std::int32_t, float, std::string>;
// The alternative held by the variant selects the setter, the expected PrefsType and the getter in
// Put and Expect, so a literal must have the exact type: 0 is an integer, 0.1f a float.
struct Case {
    std::string key;
    Value value;
};

// Exactly one get_if matches, so ok holds the result of a single write; it starts false so that a
// value matching no branch would fail.
void Put(Prefs& prefs, const Case& c) {
    bool ok = false;
    if (auto* i = std::get_if<std::int32_t>(&c.value)) ok = prefs.SetInt(c.key, *i);
    if (auto* f = std::get_if<float>(&c.value)) ok = prefs.SetFloat(c.key, *f);
    if (auto* s = std::get_if<std::string>(&c.value)) ok = prefs.SetString(c.key, *s);
    EXPECT_TRUE(ok) << c.key;
}

// The defaults passed to the getters (7, 7.0f, "default") occur in none of the cases, so a read
// that falls back to its default cannot pass for the stored value.
void Expect(Prefs& prefs, const Case& c) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(prefs.HasKey(c.key));
    if (auto* i = std::get_if<std::int32_t>(&c.value)) {
        EXPECT_EQ(prefs.TypeOf(c.key), PrefsType::Int);
        EXPECT_EQ(prefs.GetInt(c.key, 7), *i);
    }
    if (auto* f = std::get_if<float>(&c.value)) {
        EXPECT_EQ(prefs.TypeOf(c.key), PrefsType::Float);
        float got = prefs.GetFloat(c.key, 7.0f);
        // NaN equals nothing, itself included, so it is compared through isnan. The sign is
        // compared apart because -0.0f == 0.0f would hide a lost sign.
        EXPECT_EQ(std::isnan(got), std::isnan(*f));
        EXPECT_EQ(std::signbit(got), std::signbit(*f)) << got;
        if (!std::isnan(*f)) {
            EXPECT_EQ(got, *f);
        }
    }
    if (auto* s = std::get_if<std::string>(&c.value)) {
        EXPECT_EQ(prefs.TypeOf(c.key), PrefsType::String);
        EXPECT_EQ(prefs.GetString(c.key, "default"), *s);
    }
}

}  // namespace

TEST(PrefsStore, ValuesKeepTheirKindAndExactValueAcrossAReopen) {
    // Limits and odd values of each kind. The text with a NUL is built with its length, 3; without
    // it the string would end at "a".
    const Case cases[] = {
        {"int.min", std::numeric_limits<std::int32_t>::min()},
        {"int.max", std::numeric_limits<std::int32_t>::max()},
        {"int.zero", 0},
        {"float.tenth", 0.1f},
        {"float.negzero", -0.0f},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.denorm", std::numeric_limits<float>::denorm_min()},
        {"float.inf", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"text.empty", std::string()},
        {"text.unicode", std::string("Nh\xe1\xbb\xaft \xe6\x97\xa5\xe6\x9c\xac")},
        {"text.nul", std::string("a\0b", 3)},
        {"text.json", std::string(R"({"a":[1,2],"q":"'\""})")},
        // Keys are parameters, never SQL text.
        {"'; DROP TABLE protected; --", std::string("still here")},
    };
    PrefsFixture fixture;
    // Everything is written before anything is read, so a key that overwrote another would show.
    // The second round of reads, after the reopen, takes the values from the file.
    for (const Case& c : cases) Put(Prefs::Protected(), c);
    for (const Case& c : cases) Expect(Prefs::Protected(), c);
    fixture.Reopen();
    for (const Case& c : cases) Expect(Prefs::Protected(), c);
    EXPECT_FALSE(Prefs::Plain().HasKey("int.max"));
}

TEST(PrefsStore, NamespacesAreSeparateAndMissingOrMismatchedKeysGiveTheDefault) {
    PrefsFixture fixture;
    Prefs& p = Prefs::Protected();
    Prefs& q = Prefs::Plain();
    ASSERT_TRUE(p.SetInt("Same", 1));
    ASSERT_TRUE(q.SetString("Same", "plain"));
    EXPECT_EQ(p.GetInt("Same", 0), 1);
    EXPECT_EQ(q.GetString("Same"), "plain");

    EXPECT_FALSE(p.HasKey("Missing"));
    EXPECT_EQ(p.TypeOf("Missing"), std::nullopt);
    EXPECT_EQ(p.GetInt("Missing", -5), -5);
    EXPECT_EQ(p.GetFloat("Missing", 2.5f), 2.5f);
    EXPECT_EQ(p.GetString("Missing", "d"), "d");

    {
        LogCapture log;
        // The key exists but holds text, so the integer getter must give the caller's default and
        // log a warning rather than convert.
        EXPECT_EQ(q.GetInt("Same", 42), 42);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 "table plain, key \"Same\" holds a text where an integer is kept"));
    }
    // A key holds one value: writing another kind replaces it.
    ASSERT_TRUE(p.SetFloat("Same", 3.0f));
    EXPECT_EQ(p.TypeOf("Same"), PrefsType::Float);

    // The second delete finds no key and must still succeed: deleting means the key is absent
    // afterwards. The same key in the other namespace stays.
    ASSERT_TRUE(p.DeleteKey("Same"));
    ASSERT_TRUE(p.DeleteKey("Same"));
    EXPECT_FALSE(p.HasKey("Same"));
    EXPECT_TRUE(q.HasKey("Same"));
    ASSERT_TRUE(q.DeleteAll());
    EXPECT_FALSE(q.HasKey("Same"));
    EXPECT_TRUE(p.SetInt("Other", 1) && p.HasKey("Other"));
}

// A row whose value is not of its own kind (written by another program, a
// damaged download or an older build) reads as the default, with a warning
// naming the table, the key and what was found.
TEST(PrefsStore, AStoredValueOfTheWrongShapeIsDamagedAndGivesTheDefault) {
    struct Case {
        const char* sql;  // type tag and value of key "k"
        int asked;        // 1 int, 2 float, 3 text
        const char* found;
    };
    // The rows sit just outside what a kind allows: 1099511627776 is 2^40, too wide for 32 bits,
    // and -2147483649 is one below the smallest 32-bit integer. Tag 7 is asked for as an integer,
    // but the warning must name the unknown tag.
    const Case cases[] = {
        {"1, 'abc'", 1, "holds the text \"abc\" where an integer is kept"},
        {"1, 1099511627776", 1, "holds the integer 1099511627776 where an integer is kept"},
        {"1, -2147483649", 1, "holds the integer -2147483649"},
        {"1, 3.9", 1, "holds the number 3.9 where an integer is kept"},
        {"1, NULL", 1, "holds NULL where an integer is kept"},
        {"1, x'00ff'", 1, "holds a blob of 2 bytes"},
        {"2, 'x'", 2, "holds the text \"x\" where a float is kept"},
        {"3, NULL", 3, "holds NULL where a text is kept"},
        {"3, 5", 3, "holds the integer 5 where a text is kept"},
        {"7, 5", 1, "holds an unknown kind of value (7)"},
    };
    PrefsFixture fixture;
    // The store holds its file alone while open: the row is put in while it is closed.
    auto put = [&](const char* row) {
        // Close, write, close the raw handle, reopen: this order keeps two connections from
        // holding the file at once. The key stays "k", so INSERT OR REPLACE swaps out the row of
        // the case before. A failed ASSERT leaves just this lambda, not the test.
        fixture.Close();
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(fixture.File().c_str(), &raw), SQLITE_OK);
        std::string sql =
            std::string("INSERT OR REPLACE INTO protected(key, type, value) VALUES('k', ") + row + ")";
        EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        fixture.Reopen();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        put(c.sql);
        Prefs& p = Prefs::Protected();
        // Capturing starts after the reopen, so the warnings found below come from reading the
        // value.
        LogCapture log;
        switch (c.asked) {
            case 1:
                EXPECT_EQ(p.GetInt("k", 17), 17);
                // FindInt reports a damaged value as absent, where GetInt hides it behind the
                // default 17.
                EXPECT_EQ(p.FindInt("k"), std::nullopt);
                break;
            case 2:
                EXPECT_EQ(p.GetFloat("k", 1.5f), 1.5f);
                break;
            default:
                EXPECT_EQ(p.GetString("k", "d"), "d");
                break;
        }
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "table protected, key \"k\""));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.found));
    }
    // Sound values of each kind read without a word; a float kept as an
    // integer or as NULL (a NaN) is sound.
    for (const char* row : {"1, -2147483648", "2, 4", "2, NULL", "3, ''"}) {
        SCOPED_TRACE(row);
        put(row);
        Prefs& p = Prefs::Protected();
        LogCapture log;
        auto type = p.TypeOf("k");
        ASSERT_TRUE(type.has_value());
        if (*type == PrefsType::Int) {
            // -2147483648 is the smallest value that fits; the row one lower was refused above.
            EXPECT_EQ(p.GetInt("k", 0), std::numeric_limits<std::int32_t>::min());
        } else if (*type == PrefsType::Float) {
            // Two rows end up here, 4 and NULL, and they read as different numbers, so the check
            // is that a value is found at all.
            EXPECT_TRUE(p.FindFloat("k").has_value());
        } else {
            EXPECT_EQ(p.FindString("k"), std::optional<std::string>(""));
        }
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "damaged"));
    }
}

TEST(PrefsStore, KeysWithPrefixFindExactlyThatRange) {
    PrefsFixture fixture;
    Prefs& p = Prefs::Protected();
    for (const char* key : {"Q.1", "Q.10", "Q.2", "Q_1", "Q", "R.1", "P.9"}) p.SetInt(key, 1);
    p.SetInt(std::string("Q.\xff\xff"), 1);
    // The order is by bytes, so "Q.10" comes before "Q.2" and 0xff last. "Q_1" and "Q" lack the
    // dot and stay out. Prefixes with 0xff matter because a range end made by raising the last
    // byte has no higher byte to go to.
    EXPECT_EQ(p.KeysWithPrefix("Q."), (std::vector<std::string>{"Q.1", "Q.10", "Q.2", "Q.\xff\xff"}));
    EXPECT_EQ(p.KeysWithPrefix("Q.\xff"), (std::vector<std::string>{"Q.\xff\xff"}));
    // An empty prefix matches the whole namespace: seven keys from the loop and the one with 0xff
    // bytes.
    EXPECT_EQ(p.KeysWithPrefix("").size(), 8u);
    EXPECT_TRUE(Prefs::Plain().KeysWithPrefix("Q").empty());
}

TEST(PrefsStore, TransactionsCommitTogetherRollBackAndNest) {
    PrefsFixture fixture;
    Prefs& p = Prefs::Protected();
    {
        PrefsTransaction outer;
        p.SetInt("a", 1);
        {
            // A scope without arguments joins the outer one. Its Commit returns true, yet "b"
            // reaches the file with the outer commit.
            PrefsTransaction inner;
            p.SetInt("b", 2);
            EXPECT_TRUE(inner.Commit());
        }
        {
            // A savepoint can be undone alone: "c" vanishes and "a" goes from 100 back to 1, while
            // the outer transaction stays open and can still commit.
            PrefsTransaction inner(PrefsTransaction::Nesting::Savepoint);
            p.SetInt("c", 3);
            p.SetInt("a", 100);
            inner.Rollback();  // undoes only its own writes
        }
        EXPECT_TRUE(fixture.Store().InTransaction());
        EXPECT_EQ(p.GetInt("a", 0), 1);
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_FALSE(fixture.Store().InTransaction());
    {
        // No Commit is called on this scope, so its destructor must roll back, taking along the
        // writes of the joined scope that did commit.
        PrefsTransaction dropped;
        p.SetInt("d", 4);
        p.SetInt("a", 5);
        {
            PrefsTransaction inner;
            p.SetInt("e", 5);
            inner.Commit();  // joins the outer, which is then dropped
        }
    }  // never committed: rolled back
    // After the reopen "a" must be 1: neither the savepoint's 100 nor the dropped transaction's 5
    // may have reached the file.
    fixture.Reopen();
    Prefs& now = Prefs::Protected();
    EXPECT_EQ(now.GetInt("a", 0), 1);
    EXPECT_EQ(now.GetInt("b", 0), 2);
    for (const char* gone : {"c", "d", "e"}) EXPECT_FALSE(now.HasKey(gone)) << gone;
}

// A joined inner scope that is rolled back after writing, or whose write
// failed, takes the whole transaction with it: a save is all or nothing.
TEST(PrefsStore, AFailedJoinedScopeFailsTheWholeTransaction) {
    PrefsFixture fixture;
    Prefs& p = Prefs::Protected();
    std::uint64_t rollbacks = fixture.Store().Rollbacks();
    {
        PrefsTransaction outer;
        p.SetInt("a", 1);
        {
            PrefsTransaction nothing;
            nothing.Rollback();  // wrote nothing: no harm done
        }
        {
            PrefsTransaction inner;
            p.SetInt("b", 2);
            // This scope wrote "b" and has no savepoint of its own, so its rollback dooms the
            // outer transaction. "c" is written afterwards and is lost too.
            inner.Rollback();
        }
        p.SetInt("c", 3);
        LogCapture log;
        EXPECT_FALSE(outer.Commit());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nothing of it was stored"));
    }
    // Three scopes ended without storing anything, but they shared one transaction, so the counter
    // rises by one.
    EXPECT_EQ(fixture.Store().Rollbacks(), rollbacks + 1);
    for (const char* gone : {"a", "b", "c"}) EXPECT_FALSE(p.HasKey(gone)) << gone;

    {
        PrefsTransaction outer;
        p.SetString("kept?", "no");
        PrefsTransaction inner;
        fixture.Store().LimitSize(1);
        LogCapture log;
        EXPECT_FALSE(p.SetString("big", std::string(1 << 20, 'z')));
        // The limit is lifted before the commits, so their failure comes from the write that
        // failed earlier and not from a lack of room at commit time.
        fixture.Store().LimitSize(0);
        EXPECT_FALSE(inner.Commit());
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_FALSE(p.HasKey("kept?"));
    EXPECT_TRUE(p.SetInt("after", 1));
}

// Only a scope that writes reaches SQLite, and the outermost commits once
// however deep the nesting.
TEST(PrefsStore, NestedScopesCommitOnceAndEmptyOnesNotAtAll) {
    PrefsFixture fixture;
    Prefs& p = Prefs::Protected();
    std::uint64_t commits = fixture.Store().Commits();
    {
        PrefsTransaction empty;
        EXPECT_TRUE(empty.Commit());
    }
    EXPECT_EQ(fixture.Store().Commits(), commits);
    {
        PrefsTransaction outer;
        for (int i = 0; i < 3; ++i) {
            // Each round nests a and b inside outer, and they commit from the inside out. With
            // three rounds that makes seven scopes, yet the commit counter may rise by one.
            PrefsTransaction a;
            PrefsTransaction b;
            p.SetInt("k" + std::to_string(i), i);
            EXPECT_TRUE(b.Commit());
            EXPECT_TRUE(a.Commit());
        }
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(fixture.Store().Commits(), commits + 1);
    fixture.Reopen();
    EXPECT_EQ(Prefs::Protected().GetInt("k2", -1), 2);
}

// A hook writes its state once, inside the commit it joined, and hears of a
// rollback; joining outside a transaction joins the next one.
TEST(PrefsStore, CommitHooksWriteOnceInsideTheCommitAndHearOfRollbacks) {
    // Counts each callback. BeforeCommit writes through the store while the transaction is still
    // open, so the counter is stored together with the data that changed it, and its result tells
    // the store whether that write worked.
    struct Counter : engine::PrefsCommitHook {
        int value = 0, committed = 0, rolledBack = 0, writes = 0;
        bool BeforeCommit(engine::PrefsStore& store) override {
            ++writes;
            return store.Plain().SetInt("counter", value);
        }
        void AfterCommit(engine::PrefsStore&) override { ++committed; }
        void AfterRollback(engine::PrefsStore&) override { ++rolledBack; }
    };
    PrefsFixture fixture;
    Prefs& p = Prefs::Protected();
    // Declared after the fixture and therefore destroyed before it, while the store it joined
    // still exists.
    Counter counter;
    {
        PrefsTransaction tx;
        for (int i = 0; i < 5; ++i) {
            p.SetInt("v", i);
            ++counter.value;
            // Joining five times in one transaction counts as one: BeforeCommit runs once and
            // writes the value it finds then, 5, not the values in between.
            fixture.Store().Join(counter);
        }
        EXPECT_TRUE(tx.Commit());
    }
    EXPECT_EQ(counter.writes, 1);
    EXPECT_EQ(counter.committed, 1);
    EXPECT_EQ(Prefs::Plain().GetInt("counter", 0), 5);

    ++counter.value;
    fixture.Store().Join(counter);  // no transaction open: waits for the next
    // The member is now 6, but the file still says 5: joining alone writes nothing, and neither
    // does the rolled back transaction below.
    EXPECT_EQ(Prefs::Plain().GetInt("counter", 0), 5);
    {
        PrefsTransaction tx;
        p.SetInt("v", 10);
        tx.Rollback();
    }
    EXPECT_EQ(counter.rolledBack, 1);
    EXPECT_EQ(Prefs::Plain().GetInt("counter", 0), 5);
    {
        // The hook dies while joined. If the store still listed it, the next commit would call
        // into a destroyed object.
        Counter gone;
        fixture.Store().Join(gone);
    }  // a destroyed hook leaves the store
    fixture.Store().Join(counter);
    {
        PrefsTransaction tx;
        p.SetInt("v", 11);
        EXPECT_TRUE(tx.Commit());
    }
    // 6 is the value raised before the rollback: the hook kept it in memory, and joining again let
    // this commit store it.
    EXPECT_EQ(Prefs::Plain().GetInt("counter", 0), 6);
}

TEST(PrefsStore, FailedWritesAreReportedAndLeaveEarlierValues) {
    PrefsFixture fixture;
    Prefs& p = Prefs::Protected();
    ASSERT_TRUE(p.SetString("kept", "before"));
    fixture.Store().LimitSize(1);  // no room beyond what the file holds now
    LogCapture log;
    // One MiB cannot fit under the limit. The write must return false, and the log must name the
    // key and the file.
    EXPECT_FALSE(p.SetString("big", std::string(1 << 20, 'x')));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "writing protected key \"big\""));
    EXPECT_TRUE(log.Contains(fixture.File().string()));
    // The first Flush reports the failed write and clears it, so the second returns true although
    // "big" was not stored.
    EXPECT_FALSE(p.Flush());
    EXPECT_TRUE(p.Flush());  // reported once
    EXPECT_EQ(p.GetString("kept"), "before");
    EXPECT_FALSE(p.HasKey("big"));

    // Inside a transaction a failure ends nothing silently: nothing of it is kept.
    fixture.Store().LimitSize(0);
    {
        PrefsTransaction tx;
        ASSERT_TRUE(p.SetString("small", "1"));
        // The small write succeeds before the limit is set, so the rollback has something real to
        // undo. The limit is lifted again first, which keeps it from disturbing the rollback.
        fixture.Store().LimitSize(1);
        EXPECT_FALSE(p.SetString("big", std::string(1 << 20, 'y')));
        fixture.Store().LimitSize(0);
        tx.Rollback();
    }
    EXPECT_FALSE(p.HasKey("small"));
    EXPECT_TRUE(p.SetString("after", "ok"));
}

TEST(PrefsStore, ADamagedFileIsMovedAsideNamedAndReplacedByAFreshStore) {
    struct Damage {
        const char* name;
        bool keepHeader;  // true: a real store whose pages are overwritten
    };
    for (Damage damage : {Damage{"not a database", false}, Damage{"damaged pages", true}}) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        auto file = dir / "prefs.db";
        if (damage.keepHeader) {
            {
                auto store = PrefsStore::Open(file);
                ASSERT_TRUE(store);
                // 400 values of 200 bytes are 80,000 bytes, enough to spread over many pages. The
                // inner scope closes the store before its bytes are read.
                for (int i = 0; i < 400; ++i)
                    store->Protected().SetString("key" + std::to_string(i), std::string(200, 'v'));
            }
            std::string bytes = ReadFile(file);
            ASSERT_GT(bytes.size(), 8192u);
            // The first 4096 bytes stay as they are, SQLite's header among them, so the file still
            // looks like a database. Past them every seventh byte is overwritten.
            for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
            WriteFile(file, bytes);
        } else {
            WriteFile(file,
                      "These are the player's notes, not a database at all.\n" + std::string(5000, 'z'));
        }
        // Read after the damage is done: the file moved aside must match these bytes exactly, so
        // that nothing of the player's data is lost.
        std::string original = ReadFile(file);

        LogCapture log;
        std::string error;
        auto store = PrefsStore::Open(file, &error);
        ASSERT_TRUE(store) << error;
        const std::string& note = store->RecoveryNote();
        ASSERT_FALSE(note.empty());
        EXPECT_NE(note.find(file.string()), std::string::npos) << note;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, note));

        // The moved file has a suffix that is not known beforehand, so it is found by its prefix.
        // Companions ending in -wal or -shm could share that prefix and are skipped.
        std::filesystem::path moved;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            if (entry.path().filename().string().rfind("prefs.db.damaged-", 0) == 0 &&
                entry.path().string().find("-wal") == std::string::npos &&
                entry.path().string().find("-shm") == std::string::npos)
                moved = entry.path();
        ASSERT_FALSE(moved.empty());
        EXPECT_NE(note.find(moved.string()), std::string::npos) << note;
        EXPECT_EQ(ReadFile(moved), original);

        EXPECT_FALSE(store->Protected().HasKey("key1"));
        EXPECT_TRUE(store->Protected().SetInt("fresh", 1));
        // Closes the store before the path is opened again. The reference note came from this
        // store and must not be used from here on. The second open finds a sound file and so has
        // no recovery to tell of.
        store.reset();
        auto again = PrefsStore::Open(file);
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->RecoveryNote().empty());
        EXPECT_EQ(again->Protected().GetInt("fresh", 0), 1);
    }
}

TEST(PrefsStore, AFileThatCannotBeOpenedIsAnErrorNamingIt) {
    TempDir dir;
    // A regular file stands where the path needs a folder, so neither the folder nor the database
    // inside it can be created.
    WriteFile(dir / "blocker", "a file where a folder should be");
    auto file = dir / "blocker" / "prefs.db";
    LogCapture log;
    std::string error;
    EXPECT_EQ(PrefsStore::Open(file, &error), nullptr);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file.string()));

    // Here the path itself exists but is a folder, which must give an error and not set off the
    // recovery used for damaged files.
    std::filesystem::create_directories(dir / "folder.db");
    EXPECT_EQ(PrefsStore::Open(dir / "folder.db", &error), nullptr);
    EXPECT_NE(error.find("folder.db"), std::string::npos) << error;
    // Nothing was moved aside: the folder is not a damaged store.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.db"));
}

TEST(PrefsStore, DefaultFolderFollowsXdgThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // The values are copied at once, because setenv may invalidate the pointers from getenv.
    // Afterwards those pointers just tell whether a variable was set.
    std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(PrefsStore::DefaultDataDir(), "/data/xdg/mergesquad");
    // A relative XDG_DATA_HOME does not count, so the folder is built from HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(PrefsStore::DefaultDataDir(), "/home/player/.local/share/mergesquad");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PrefsStore::FileIn("/d"), "/d/prefs.db");
    if (savedXdg) setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    if (savedHome) setenv("HOME", home.c_str(), 1);

    TempDir dir;
    // Takes the current store out for the time of the test, as OpenDefault installs its own; the
    // last line puts the earlier one back.
    auto previous = PrefsStore::SetCurrent(nullptr);
    std::uint64_t generation = PrefsStore::Generation();
    ASSERT_TRUE(PrefsStore::OpenDefault(dir.Path()));
    EXPECT_GT(PrefsStore::Generation(), generation);
    EXPECT_EQ(PrefsStore::Current().Path(), dir / "prefs.db");
    PrefsStore::SetCurrent(previous);
}

namespace {

TEST(PrefsStore, ManyCommitsKeepTheLogBoundedWhileCheckpointsRunBesideThem) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    // The number at the end makes each commit's value different, so an old value left under a
    // reused key is noticed.
    auto value = [](int i) { return std::string(3000, static_cast<char>('a' + i % 26)) + std::to_string(i); };
    constexpr int kCommits = 3000;  // some 9,000 log pages: past every checkpoint size
    {
        auto store = PrefsStore::Open(file);
        ASSERT_NE(store, nullptr);
        for (int i = 0; i < kCommits; ++i)
            ASSERT_TRUE(store->Protected().SetString("k" + std::to_string(i % 200), value(i)));
        // The log is reused once copied back; a stuck checkpoint would let it grow with every commit.
        EXPECT_LT(std::filesystem::file_size(dir / "prefs.db-wal"), 4200u * 4096u);
    }
    auto again = PrefsStore::Open(file);
    ASSERT_NE(again, nullptr);
    for (int k = 0; k < 200; ++k) {
        // Key k was last written in the final 200 commits: for k = 5 that is commit 2805, as 2805
        // % 200 is 5.
        const int last = kCommits - 200 + k;
        EXPECT_EQ(again->Protected().GetString("k" + std::to_string(k), ""), value(last)) << k;
    }
}

// A test that kills a forked copy of the game mid-action forks right after
// a store opened, while its checkpoint thread is still inside SQLite.
TEST(PrefsStore, AForkRightAfterAnOpenHasAStoreThatWorks) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    // Whether the fork meets the thread inside SQLite is a matter of timing, so one round proves
    // little.
    for (int round = 0; round < 300; ++round) {
        auto store = PrefsStore::Open(file);
        ASSERT_NE(store, nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            // SIGALRM ends a child that hangs, and the parent then reports it as stuck instead of
            // waiting forever.
            alarm(10);  // a child stuck on a lock its parent's thread held
            const bool ok = store->Protected().SetInt("round", round);
            // _exit runs no destructors, so the store is closed by hand; closing must work in the
            // child too. _exit also keeps the child from running the exit handlers it shares with
            // the test program.
            store.reset();
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // WEXITSTATUS means something just for a child that exited by itself, so WIFEXITED is
        // tested first; a child ended by the alarm fails there.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "round " << round << ": status " << status
            << (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? " (stuck)" : "");
    }
}

}  // namespace
