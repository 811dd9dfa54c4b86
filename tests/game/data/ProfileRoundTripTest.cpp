/*
 * Checks that a filled profile survives a restart: its fields read back, an unchanged save writes
 * nothing, key names stay fixed and damaged values fall back one by one. The tests are driven by
 * SavedPartCase entries, each of which locates, fills and compares one part. Filled() builds and
 * saves the first profile, then LoadedAgain() reopens the store and loads a second one beside it.
 * That order matters, because the second profile sees only what the first has saved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ProfileFixture.h"
#include "game/data/HeroesData.h"
#include "game/data/ResourceData.h"
#include "support/LogCapture.h"

using engine::DateTime;

namespace {

// One saved part in the profile round trip; every part adds its case to
// SavedParts().
struct SavedPartCase {
    // Must equal the prefix of the part's stored keys, since the damage test matches keys against
    // this name plus an underscore.
    std::string name;
    // The part as a profile holds it (null while not loaded).
    std::function<BaseUserData*(UserProfile&)> part;
    // Gives every saved field of the loaded part a value other than its
    // default (and other than a fresh part's), then saves it.
    std::function<void(UserProfile&)> fill;
    // Every saved field of `loaded` equals that of `saved`.
    std::function<void(const UserProfile& saved, const UserProfile& loaded)> expectSame;
    // Stored keys, read back by name, with the value fill stored under them.
    std::vector<std::pair<std::string, StoredValue>> keys;
};

// ---- ResourceData ------------------------------------------------------------------

// Low half with its top bit set, so the lower key holds a negative number.
constexpr std::int64_t kGold = (std::int64_t{3} << 32) | 0x80000001;

SavedPartCase ResourcesCase() {
    SavedPartCase c;
    c.name = "ResourceData";
    c.part = [](UserProfile& p) -> BaseUserData* { return p.Resources.get(); };
    c.fill = [](UserProfile& p) {
        ResourceData& r = *p.Resources;
        r.Data[RESOURCE::GOLD] = {RESOURCE::GOLD, kGold, DateTime(2023, 3, 4, 5, 6, 7), true};
        r.Data[RESOURCE::GEM] = {RESOURCE::GEM, 123, DateTime(2022, 12, 31, 23, 59, 59), false};
        r.Data[RESOURCE::ELEMENT_POINT_SELECT_100K] = {RESOURCE::ELEMENT_POINT_SELECT_100K, 1,
                                                       DateTime(2024, 2, 29, 0, 0, 1), true};
        r.Save(true);
    };
    c.expectSame = [](const UserProfile& saved, const UserProfile& loaded) {
        EXPECT_EQ(loaded.Resources->Data, saved.Resources->Data);
    };
    // The quantity is stored as two 32-bit keys: 15032385537 splits into 3 and 0x80000001, which
    // an int holds as -2147483647. Joining the halves with a sign-extended low part would lose the
    // 3. The time is stored day first, so 4 March 2023 becomes 04/03/2023.
    c.keys = {{"ResourceData_GOLD_Quantity_lowBits", static_cast<int>(0x80000001u)},
              {"ResourceData_GOLD_Quantity_highBits", 3},
              {"ResourceData_GOLD_ReceivedTime", "04/03/2023 05:06:07"},
              {"ResourceData_GOLD_IsNew", 1},
              {"ResourceData_GEM_IsNew", 0}};
    return c;
}

// ---- HeroesData --------------------------------------------------------------------

void ExpectSameHero(const Hero& a, const Hero& b) {
    // Comparing field by field makes a failure name the field as well as the hero; a field added
    // to Hero goes unchecked until it has a line here.
    SCOPED_TRACE(std::string(EnumName(a.CodeName)));
    EXPECT_EQ(a.CodeName, b.CodeName);
    EXPECT_EQ(a.Level, b.Level);
    EXPECT_EQ(a.UpgradeLevel, b.UpgradeLevel);
    EXPECT_EQ(a.Upgrade2Level, b.Upgrade2Level);
    EXPECT_EQ(a.Star, b.Star);
    EXPECT_EQ(a.ListChannel, b.ListChannel);
    EXPECT_EQ(a.ListChannelLevel, b.ListChannelLevel);
    EXPECT_EQ(a.IsChanneledByOther, b.IsChanneledByOther);
    EXPECT_EQ(a.InfoChecked, b.InfoChecked);
    EXPECT_EQ(a.Materials, b.Materials);
    EXPECT_EQ(a.EvolveRewards, b.EvolveRewards);
}

SavedPartCase HeroesCase() {
    SavedPartCase c;
    c.name = "HeroesData";
    c.part = [](UserProfile& p) -> BaseUserData* { return p.Heroes.get(); };
    c.fill = [](UserProfile& p) {
        HeroesData& h = *p.Heroes;
        int i = 0;
        for (HERO code : HeroesData::LoadableHeroes()) {
            Hero hero(code);
            // Values depend on i so that two heroes with swapped records would not compare equal.
            hero.Level = 10 + i;
            hero.UpgradeLevel = {i, 1, 2, 3, 4, 5, 6, 7, 8, 9};
            hero.Upgrade2Level = {9, 8, 7, 6, 5, 4, 3, 2, 1, i};
            hero.Star = 5 + i % 20;
            hero.ListChannel = {HERO::GON, i % 2 ? HERO::NONE : HERO::TUYU};
            hero.ListChannelLevel = {i, 2};
            hero.IsChanneledByOther = i % 2 == 0;
            hero.InfoChecked = i % 3 != 0;
            hero.Materials = {2, i, 0, 5};
            hero.EvolveRewards = {1, 0, 1, 0};
            // Appending assumes a freshly loaded profile; filling it twice would list each hero
            // twice.
            h.Heroes.push_back(hero);
            ++i;
        }
        // Sets the sign bit and bit 12, giving -2147479552, to show that a negative mask survives.
        h.FirstClaimReward = std::numeric_limits<int>::min() | (1 << 12);
        h.Save(true);
    };
    c.expectSame = [](const UserProfile& saved, const UserProfile& loaded) {
        // The loop walks the saved heroes only, so the size check is what catches an extra loaded
        // one.
        ASSERT_EQ(loaded.Heroes->Heroes.size(), saved.Heroes->Heroes.size());
        for (const Hero& h : saved.Heroes->Heroes) {
            const Hero* back = loaded.Heroes->GetHero(h.CodeName);
            ASSERT_NE(back, nullptr) << EnumName(h.CodeName);
            ExpectSameHero(h, *back);
        }
        EXPECT_EQ(loaded.Heroes->FirstClaimReward, saved.Heroes->FirstClaimReward);
    };
    // LISA comes first among the loadable heroes, so i is 0: level 10, star 5, channels GON and
    // TUYU stored as 13 and 41. Lists are stored as JSON text and flags as 0 or 1.
    c.keys = {{"HeroesData_LISA_Level", 10},
              {"HeroesData_LISA_Star", 5},
              {"HeroesData_LISA_UpgradeLevel", "[0,1,2,3,4,5,6,7,8,9]"},
              {"HeroesData_LISA_ListChannel", "[13,41]"},
              {"HeroesData_LISA_IsChanneledByOther", 1},
              {"HeroesData_LISA_EvolveRewards", "[1,0,1,0]"},
              {"HeroesData_FirstClaimReward", std::numeric_limits<int>::min() | (1 << 12)}};
    return c;
}

// Every saved part that exists, in the profile's order.
std::vector<SavedPartCase> SavedParts() {
    return {ResourcesCase(), HeroesCase()};
}

class ProfileRoundTripTest : public ProfileTest {
  protected:
    // A first launch with every part filled and saved.
    UserProfile& Filled() {
        UserProfile& p = NewProfile();
        p.LoadData();
        for (const SavedPartCase& c : SavedParts()) {
            SCOPED_TRACE(c.name);
            c.fill(p);
        }
        return p;
    }
    // A second profile over the reopened store, loaded; the first stays alive to compare with.
    UserProfile& LoadedAgain() {
        prefs.Reopen();
        second = engine::GameObject::Create("NextLaunch")->AddComponent<UserProfile>();
        second->LoadData();
        return *second;
    }
    std::size_t Queued() {
        return Services().PrivateDataQueue().Size() + Services().PrivateDataCacheQueue().Size();
    }

    engine::Ref<UserProfile> second;
};

TEST_F(ProfileRoundTripTest, EveryFieldOfEveryPartReadsBackAndAnUnchangedSaveWritesNothing) {
    UserProfile& saved = Filled();
    // Taken after the fill, whose own saves must not count.
    int changes = UserDataServices::DataChangeCount();
    std::size_t queued = Queued();

    UserProfile& loaded = LoadedAgain();
    ASSERT_TRUE(loaded.Loaded);
    // Loading an intact save repairs nothing, so it writes and queues nothing.
    EXPECT_EQ(UserDataServices::DataChangeCount(), changes);
    EXPECT_EQ(Queued(), queued);
    for (const SavedPartCase& c : SavedParts()) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.part(loaded), nullptr);
        c.expectSame(saved, loaded);
    }

    // A second save of either profile writes no key and queues no change.
    for (const SavedPartCase& c : SavedParts()) Tamper(std::string(c.part(loaded)->TypeName()) + "_");
    // With no tampered key, Rewritten() would be empty whatever the saves did.
    ASSERT_FALSE(tampered.empty());
    // One profile knows its stored values from writing them and the other from reading them;
    // neither may write again.
    for (const SavedPartCase& c : SavedParts()) {
        c.part(saved)->Save(true);
        c.part(loaded)->Save(true);
    }
    EXPECT_EQ(Rewritten(), std::vector<std::string>{});
    EXPECT_EQ(UserDataServices::DataChangeCount(), changes);
    EXPECT_EQ(Queued(), queued);
}

TEST_F(ProfileRoundTripTest, TheStoredKeysAreNamedByPartEntityAndField) {
    // The key names are spelled out as literals because a consistent rename would still pass the
    // round trip while existing saves lost their values.
    Filled();
    for (const SavedPartCase& c : SavedParts())
        for (const auto& [key, value] : c.keys) EXPECT_EQ(ReadStored(key), value) << key;
}

TEST_F(ProfileRoundTripTest, DamagedValuesFallBackAloneAndAreKeptInTheStore) {
    struct Damage {
        std::string key;
        std::string text;
        std::function<void(const UserProfile&)> isDefault;
    };
    // The four texts fail in different ways: broken JSON, an array cut short, valid JSON that is a
    // string instead of a list, and a date not in the stored day-first form with seconds.
    const std::vector<Damage> damages = {
        {"HeroesData_LISA_UpgradeLevel", "{not json",
         [](const UserProfile& p) {
             EXPECT_EQ(p.Heroes->GetHero(HERO::LISA)->UpgradeLevel, Hero::EmptyUpgrades());
         }},
        {"HeroesData_GON_Materials", "[2,1,0",  // cut short
         [](const UserProfile& p) {
             // The default is {1}; the numbers 2, 1, 0 before the cut are dropped rather than kept
             // as a partial list.
             EXPECT_EQ(p.Heroes->GetHero(HERO::GON)->Materials, std::vector<int>{1});
         }},
        {"HeroesData_AGENT_K_ListChannel", "\"GON\"",
         [](const UserProfile& p) {
             EXPECT_EQ(p.Heroes->GetHero(HERO::AGENT_K)->ListChannel,
                       (std::vector<HERO>{HERO::NONE, HERO::NONE}));
         }},
        {"ResourceData_GEM_ReceivedTime", "2023-12-31 23:59",
         [this](const UserProfile& p) {
             // An unreadable time becomes the current time, which equals Now() here as the clock
             // has not moved since the load.
             EXPECT_EQ(p.Resources->Data.at(RESOURCE::GEM).ReceivedTime, app.clock().Now());
         }},
    };
    UserProfile& saved = Filled();
    // Written straight to the store after the fill, whose save would otherwise replace the damaged
    // texts with good values.
    for (const Damage& d : damages) engine::Prefs::Protected().SetString(d.key, d.text);

    // Must exist before the load that emits the warnings.
    testing_support::LogCapture log;
    UserProfile& loaded = LoadedAgain();
    ASSERT_TRUE(loaded.Loaded);
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.key);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, d.key));
        d.isDefault(loaded);
    }

    // Every other value is intact.
    const Hero* lisa = loaded.Heroes->GetHero(HERO::LISA);
    EXPECT_EQ(lisa->Level, saved.Heroes->GetHero(HERO::LISA)->Level);
    EXPECT_EQ(lisa->Upgrade2Level, saved.Heroes->GetHero(HERO::LISA)->Upgrade2Level);
    EXPECT_EQ(loaded.Heroes->GetHero(HERO::GON)->Star, saved.Heroes->GetHero(HERO::GON)->Star);
    // GEM keeps its quantity of 123 although its time is damaged: the fallback is per key, not per
    // entity.
    EXPECT_EQ(loaded.GetResouces(RESOURCE::GEM), 123);
    EXPECT_EQ(loaded.GetResouces(RESOURCE::GOLD), kGold);
    for (const SavedPartCase& c : SavedParts()) {
        bool damaged = false;
        // A match at position 0 is a prefix test: HeroesData_LISA_UpgradeLevel marks HeroesData as
        // damaged, and only parts with no such key are compared in full.
        for (const Damage& d : damages) damaged |= d.key.rfind(c.name + "_", 0) == 0;
        if (!damaged) c.expectSame(saved, loaded);
    }

    // The damaged texts survive the load's own saves and later saves of other fields.
    loaded.Heroes->GetHero(HERO::LISA)->Level += 1;
    loaded.Resources->UpdateResource(RESOURCE::GEM, 1, false);
    loaded.Heroes->Save(true);
    loaded.Resources->Save(true);
    for (const Damage& d : damages)
        EXPECT_EQ(engine::Prefs::Protected().GetString(d.key, ""), d.text) << d.key;
}

}  // namespace
