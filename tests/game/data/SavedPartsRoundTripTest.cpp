/*
 * Saves a filled player profile, loads a second profile from the reopened store and checks that
 * the two agree. Fill gives the parts known values, LoadedAgain builds the second profile while
 * the first stays in memory, and ExpectSame compares them field by field. The tests cover an
 * undisturbed round trip, the exact keys and texts in the store, and damaged values that must fall
 * back without being overwritten. kParts and SaveAll have to name the same parts, because the
 * queue checks look at the prefixes in kParts while SaveAll decides what is saved again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ProfileFixture.h"
#include "game/data/AcademyData.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/CommanderData.h"
#include "game/data/FormationData.h"
#include "game/data/LocalSettingData.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/TutorialData.h"
#include "support/LogCapture.h"

using engine::DateTime;
using engine::Prefs;
using engine::Vector3;
using S = CLAIM_STATE;

// The profile round trip of the formation, campaign, identity, production,
// buff, academy, commander, settings and tutorial parts.
namespace {

// Needs two profiles named loaded and saved in the calling scope. The argument is a member path:
// Other->ID becomes loaded.Other->ID against saved.Other->ID, and the same path is added to the
// failure text.
#define EXPECT_SAME(field) EXPECT_EQ(loaded.field, saved.field) << #field

// The components are six different numbers, so a date whose day and month, or hour and minute,
// were exchanged on one side of the round trip would not compare equal.
const DateTime kWhen(2023, 7, 8, 9, 10, 11);

// Expects a profile that has been through LoadData: it changes Commanders[0], the zones in
// ListZone and the research entries in place instead of creating them. The numbers are repeated as
// literals in the key test, so a change here has to be made there too.
void Fill(UserProfile& p) {
    OtherData& o = *p.Other;
    o.ID = 12'345'678;
    o.Nickname = "Tester";
    o.LevelUpRewardIndex = 7;
    o.LevelUpRewardHintShowed = true;
    o.FreebieIndex = 2;
    o.DiamonsAdsIndex = 4;
    o.DiamonsAdsTime = kWhen;
    o.DailyRewardIndex = 5;
    o.DailyRewardLeft = 250;
    // Sets the sign bit together with bits 0 and 2, which gives -2147483643. The field has to
    // survive as a full 32-bit pattern, including a negative value.
    o.NewbieEventCheckinIndex = INT_MIN | 5;
    // Index 3 holds LOCKED_CLAIMABLE, which the key test looks up as the number 2 under
    // OtherData_NewbieRewardStates3: this list is stored with one key per element.
    o.NewbieRewardStates = {S::CLAIMED,     S::CLAIMED,     S::CLAIMABLE,  S::LOCKED_CLAIMABLE,
                            S::UNCLAIMABLE, S::UNCLAIMABLE, S::UNCLAIMABLE};
    o.ReturnedRewardStates = {S::CLAIMABLE,   S::UNCLAIMABLE, S::UNCLAIMABLE, S::UNCLAIMABLE,
                              S::UNCLAIMABLE, S::UNCLAIMABLE, S::CLAIMED};
    o.LastTimeLogin = kWhen.AddDays(1);
    o.LastTimeLogoff = kWhen.AddDays(2);
    o.RegisterTime = kWhen.AddDays(-30);
    o.FirstTimeLogin = kWhen.AddDays(-29);
    o.RushRemain = 9;
    o.RushBought = 2;
    o.LastRushTime = kWhen.AddSeconds(3);
    o.countReturnInDay = 3;
    o.LastReturnTime = kWhen.AddHours(-5);
    o.suppliesBoxCount = 11;
    o.LocalInvited = 6;
    o.LocalInviteClaimIndex = 0b1011;
    o.NextLocalInvite = DateTime(2024, 1, 1, 2, 0, 0);  // an invite sent now
    o.TimeEndWeeklyPack = kWhen.AddDays(7);
    o.TimeEndMonthPack = kWhen.AddMonths(1);
    // The first mail carries an amount above the 32-bit range, plus quotes and a line break that
    // must be escaped in the stored text. The second has empty lists and empty strings, which must
    // come back as empty and not make the record unreadable.
    o.listMail = {MailData("m1", {"GOLD", "LISA"}, {5'000'000'000, 1}, "Hello \"you\"", "Line 1\nLine 2",
                           kWhen.AddDays(3), 1, false),
                  MailData("m2", {}, {}, "", "", kWhen.AddDays(4), 0, true)};
    o.isUnlockRush = true;
    o.typeScaleHero = 2;
    o.RatedGame = 5;
    o.Merge10Count = 8;
    o.Merge11Count = 1;
    o.Save(true);

    FormationData& f = *p.Formation;
    f.CampaignFormation = {FormationUnit(HERO::LISA), FormationUnit(HERO::TUYU)};
    // 1.25 and -3.5 are exact in binary but 0.1f is not, so the short text 0.1 in the store has to
    // read back to the identical float for the comparison to hold.
    f.CampaignFormation[0].Position = Vector3(1.25f, -3.5f, 0.1f);
    // One NOVICE10 and one NOVICE11 are added, which is where the two counts of 1 in ExpectSame
    // come from.
    for (HERO code : {HERO::NOVICE2, HERO::NOVICE10, HERO::NOVICE11}) {
        NoviceUnit u;
        u.CodeName = code;
        u.Position = Vector3(-0.3f, 2.0f);
        f.CampaignNovices.push_back(u);
    }
    f.HighestNovice = 9;
    f.Save(true);

    CampaignData& c = *p.Campaign;
    // Derives the stages from the zone's number so that no two zones share a value and a mix-up
    // between zones shows. FIRE is 3 and gets 31, 32 and 33; WATER is 4 and gets 41, 42 and 43.
    for (ZoneData& z : c.ListZone) {
        z.SetCurrentStage(EnumToInt(z.CodeName) * 10 + 1);
        z.SetCurrentMaxStage(EnumToInt(z.CodeName) * 10 + 2);
        z.MaxStage = EnumToInt(z.CodeName) * 10 + 3;
    }
    c.CountClaimRewardZone = 2;
    c.CurrentZone = ZONE::FIRE;
    c.HighestStageAllZone = 345;
    c.AlphabetCharacterIndexes = {true, false, true, true, false, false, true};
    c.AlphabetClaimedCount = 1;
    c.TimeEndRanking = kWhen.AddDays(200);
    c.MaxStageRanking = 300;
    c.isNeedUpdate = false;
    c.Save(true);

    ProductData& d = *p.Production;
    d.NoviceProductedForExpert = 17;
    d.CurrentTier = 3;
    d.SuppliesReceived = 4;
    d.CurrentTierNoviceReceived = 25;
    d.ProductionBoostEndTime = kWhen.AddMinutes(30);
    d.BoostType = PRODUCT_BOOST_TYPE::TICKET;
    d.AdsAutoPlayRemain = 2;
    d.AdsAutoPlayTime = kWhen.AddMinutes(1);
    d.AutoPlayEndTime = kWhen.AddMinutes(90);
    d.AutoPlayState = false;
    d.Save(true);

    BuffData& b = *p.BuffData;
    // The second argument is a number of days: 30 leads to the stored expiry 31/01/2024, counted
    // from the test clock's 1 January 2024. With -1 the buff is permanent instead, stored as
    // IsPermanent 1.
    b.AddBuff(BUFF::AUTO_MERGE, 30);
    b.AddBuff(BUFF::INCREASE_BATTLE_SLOT, -1);
    b.AddBuff(BUFF::PREMIUM_RETURN_REWARD, 2);
    b.GetBuff(BUFF::AUTO_MERGE)->IsNew = false;
    b.Save(true);

    AcademyData& a = *p.Academy;
    a.Level = 5;
    a.Exp = 77;
    a.GetResearch(ACADEMY_RESEARCH::ADD_MAX_NOVICE_IN_BATTLE)->Level = 3;
    a.GetResearch(ACADEMY_RESEARCH::SKIP_LEVEL_AFTER_RETURN)->Level = 1;
    a.Save(true);

    CommanderData& m = *p.Commander;
    m.Commanders[0].Level = 4;
    m.Commanders[0].CurrentExp = 30;
    m.Commanders[0].BonusPercents = {10, 20, 30, 40, 50, 60, 70, 80};
    // Adds a second commander, so the part holds two entities whose fields are told apart by name
    // in the key, as in CommanderData_Zero_BonusPercents and CommanderData_Two_Level.
    m.Commanders.emplace_back(COMMANDER::Two, 2);
    m.CurrentCommander = COMMANDER::Two;
    m.Save(true);

    LocalSettingData& l = *p.LocalSetting;
    // Four settings are changed and the rest keep their loaded values; the key test therefore also
    // finds GRAPHIC, NOTIFY and NOVICE_BULLET at 1.0 in the one JSON object that holds the
    // settings.
    l.Data[SETTING::BGM] = 0;
    l.Data[SETTING::SFX] = 0.3f;
    l.Data[SETTING::AFK] = 5;
    l.Data[SETTING::LANGUAGE] = 1;
    l.Save(true);

    TutorialData& t = *p.TutData;
    // No Save follows these calls, yet the key test expects FirstHero at 4 and AlphabetTut at 3 in
    // the store, so the tutorial calls have to write their progress themselves.
    t.CheckpointTut(Tutorial::DispatchAndMerge, 16);
    t.CheckpointTut(Tutorial::FirstHero, 4);
    t.FinishTut(Tutorial::AlphabetTut);
}

// Uses EXPECT and not ASSERT, so one run reports each field that differs instead of stopping at
// the first. A field that is filled above but not listed here goes unchecked.
void ExpectSame(const UserProfile& saved, const UserProfile& loaded) {
    EXPECT_SAME(Other->ID);
    EXPECT_SAME(Other->Nickname);
    EXPECT_SAME(Other->LevelUpRewardIndex);
    EXPECT_SAME(Other->LevelUpRewardHintShowed);
    EXPECT_SAME(Other->FreebieIndex);
    EXPECT_SAME(Other->DiamonsAdsIndex);
    EXPECT_SAME(Other->DiamonsAdsTime);
    EXPECT_SAME(Other->DailyRewardIndex);
    EXPECT_SAME(Other->DailyRewardLeft);
    EXPECT_SAME(Other->NewbieEventCheckinIndex);
    EXPECT_SAME(Other->NewbieRewardStates);
    EXPECT_SAME(Other->ReturnedRewardStates);
    EXPECT_SAME(Other->LastTimeLogin);
    EXPECT_SAME(Other->LastTimeLogoff);
    EXPECT_SAME(Other->RegisterTime);
    EXPECT_SAME(Other->FirstTimeLogin);
    EXPECT_SAME(Other->RushRemain);
    EXPECT_SAME(Other->RushBought);
    EXPECT_SAME(Other->LastRushTime);
    EXPECT_SAME(Other->countReturnInDay);
    EXPECT_SAME(Other->LastReturnTime);
    EXPECT_SAME(Other->suppliesBoxCount);
    EXPECT_SAME(Other->LocalInvited);
    EXPECT_SAME(Other->LocalInviteClaimIndex);
    EXPECT_SAME(Other->NextLocalInvite);
    EXPECT_SAME(Other->TimeEndWeeklyPack);
    EXPECT_SAME(Other->TimeEndMonthPack);
    EXPECT_SAME(Other->listMail);
    EXPECT_SAME(Other->isUnlockRush);
    EXPECT_SAME(Other->typeScaleHero);
    EXPECT_SAME(Other->RatedGame);
    EXPECT_SAME(Other->Merge10Count);
    EXPECT_SAME(Other->Merge11Count);

    EXPECT_SAME(Formation->CampaignNovices);
    EXPECT_SAME(Formation->CampaignFormation);
    EXPECT_SAME(Formation->HighestNovice);
    EXPECT_EQ(loaded.Formation->GetNovice10(), 1);  // recounted at load
    EXPECT_EQ(loaded.Formation->GetNovice11(), 1);

    EXPECT_SAME(Campaign->ListZone);
    EXPECT_SAME(Campaign->CountClaimRewardZone);
    EXPECT_SAME(Campaign->CurrentZone);
    EXPECT_SAME(Campaign->HighestStageAllZone);
    EXPECT_SAME(Campaign->AlphabetCharacterIndexes);
    EXPECT_SAME(Campaign->AlphabetClaimedCount);
    EXPECT_SAME(Campaign->TimeEndRanking);
    EXPECT_SAME(Campaign->MaxStageRanking);
    EXPECT_SAME(Campaign->isNeedUpdate);

    EXPECT_SAME(Production->NoviceProductedForExpert);
    EXPECT_SAME(Production->CurrentTier);
    EXPECT_SAME(Production->SuppliesReceived);
    EXPECT_SAME(Production->CurrentTierNoviceReceived);
    EXPECT_SAME(Production->ProductionBoostEndTime);
    EXPECT_SAME(Production->BoostType);
    EXPECT_SAME(Production->AdsAutoPlayRemain);
    EXPECT_SAME(Production->AdsAutoPlayTime);
    EXPECT_SAME(Production->AutoPlayEndTime);
    EXPECT_SAME(Production->AutoPlayState);

    EXPECT_SAME(BuffData->Buffs);
    EXPECT_SAME(Academy->Level);
    EXPECT_SAME(Academy->Exp);
    EXPECT_SAME(Academy->ListResearch);
    EXPECT_SAME(Commander->Commanders);
    EXPECT_SAME(Commander->CurrentCommander);
    EXPECT_SAME(LocalSetting->Data);
    EXPECT_SAME(TutData->Data);
}

// The type names of the parts above: the prefixes of their keys.
const std::vector<std::string> kParts = {"OtherData_",     "FormationData_",    "CampaignData_",
                                         "ProductData_",   "BuffData_",         "AcademyData_",
                                         "CommanderData_", "LocalSettingData_", "TutorialData_"};

// Holds the second profile and narrows the queue checks to the parts under test. The tests share
// the order fill, optionally disturb the store, then load again.
class SavedPartsRoundTripTest : public ProfileTest {
  protected:
    // LoadData has to come before Fill, which edits entries that must already exist.
    UserProfile& Filled() {
        UserProfile& p = NewProfile();
        p.LoadData();
        Fill(p);
        return p;
    }
    // A second profile over the reopened store; the first stays to compare with.
    UserProfile& LoadedAgain() {
        // Reopening comes before the second profile is created, so its values come from what
        // reached the store and not from the state of the first profile.
        prefs.Reopen();
        second = engine::GameObject::Create("NextLaunch")->AddComponent<UserProfile>();
        second->LoadData();
        return *second;
    }
    // Both change queues, number -> key.
    using Queue = std::map<std::string, std::string>;
    Queue Snapshot() {
        Queue all = MainKeys();
        // The two queues number their entries separately, so the cache numbers get a prefix: entry
        // 5 of each becomes "5" and "cache 5", and neither hides the other in the merged map.
        for (const auto& [n, key] : CacheKeys()) all["cache " + n] = key;
        return all;
    }
    // Keys of the parts above queued since `before` (other parts may repair
    // themselves at every load).
    std::vector<std::string> QueuedSince(const Queue& before) {
        std::vector<std::string> out;
        for (const auto& entry : Snapshot()) {
            const std::string& n = entry.first;
            // A named reference and not a structured binding, because the lambda below captures it
            // and C++17 does not allow capturing a binding.
            const std::string& key = entry.second;
            // rfind with position 0 can match at the start only, so this is a prefix test:
            // OtherData_ID is ours, while a key that merely contains OtherData_ further on is not.
            bool ours = std::any_of(kParts.begin(), kParts.end(),
                                    [&](const std::string& prefix) { return key.rfind(prefix, 0) == 0; });
            // Entries are recognised as new by queue number and not by key. If 12 -> OtherData_ID
            // was in the earlier snapshot and 13 -> OtherData_ID has been added since, the key is
            // reported.
            if (ours && !before.count(n)) out.push_back(key);
        }
        return out;
    }
    // Covers the nine parts whose prefixes stand in kParts. A part added to one list but not the
    // other would be saved without its queue entries being looked at, or looked at without being
    // saved.
    static void SaveAll(UserProfile& p) {
        for (BaseUserData* part : std::vector<BaseUserData*>{
                 p.Other.get(), p.Formation.get(), p.Campaign.get(), p.Production.get(), p.BuffData.get(),
                 p.Academy.get(), p.Commander.get(), p.LocalSetting.get(), p.TutData.get()})
            part->Save(true);
    }

    engine::Ref<UserProfile> second;
};

TEST_F(SavedPartsRoundTripTest, EveryFieldReadsBackAndAnUnchangedSaveQueuesNothing) {
    UserProfile& saved = Filled();
    // Taken after filling, so the entries that filling itself queued are not counted against the
    // load.
    Queue before = Snapshot();

    UserProfile& loaded = LoadedAgain();
    ASSERT_TRUE(loaded.Loaded);
    // Compared with an empty vector instead of testing for emptiness, so that a failure prints the
    // offending keys.
    EXPECT_EQ(QueuedSince(before), std::vector<std::string>{});
    ExpectSame(saved, loaded);

    // A second save of either profile writes no key and queues no change.
    for (const std::string& prefix : kParts) Tamper(prefix);
    // The snapshot is renewed after Tamper, so the last check sees just what the two saves queue.
    // Both profiles are saved because they reached the same values differently, one by assignment
    // and one by reading.
    before = Snapshot();
    SaveAll(saved);
    SaveAll(loaded);
    EXPECT_EQ(Rewritten(), std::vector<std::string>{});
    EXPECT_EQ(QueuedSince(before), std::vector<std::string>{});
}

TEST_F(SavedPartsRoundTripTest, TheStoredKeysAreNamedByPartEntityAndField) {
    Filled();
    // Literals fix the stored format itself: a changed key or date layout could still round trip,
    // but it would lose existing saves. Keys read part_field or part_entity_field, booleans are 0
    // or 1, enumerations are numbers, and dates are day/month/year. For example, LastTimeLogoff is
    // 8 July plus two days, stored as 10/07/2023 09:10:11.
    const std::vector<std::pair<std::string, StoredValue>> keys = {
        {"OtherData_ID", 12'345'678},
        {"OtherData_DailyRewardLeft", 250},
        {"OtherData_NewbieRewardStates3", 2},
        {"OtherData_LastTimeLogoff", "10/07/2023 09:10:11"},
        {"OtherData_NextLocalInvite", "01/01/2024 02:00:00"},
        {"FormationData_HighestNovice", 9},
        {"FormationData_CampaignFormation",
         R"([{"CodeName":12,"Position":{"x":1.25,"y":-3.5,"z":0.1}},{"CodeName":41,"Position":{"x":0.0,"y":0.0,"z":0.0}}])"},
        {"CampaignData_FIRE_CurrentStage", 31},
        {"CampaignData_WATER_MaxStage", 43},
        {"CampaignData_CurrentZone", 3},
        {"CampaignData_isNeedUpdate", 0},
        {"CampaignData_AlphabetCharacterIndexes", "[true,false,true,true,false,false,true]"},
        {"ProductData_BoostType", 3},
        {"ProductData_AutoPlayEndTime", "08/07/2023 10:40:11"},
        {"BuffData_INCREASE_BATTLE_SLOT_IsPermanent", 1},
        {"BuffData_AUTO_MERGE_ExpiredDate", "31/01/2024 00:00:00"},
        {"AcademyData_ADD_MAX_NOVICE_IN_BATTLE", 3},
        {"AcademyData_Level", 5},
        {"CommanderData_Zero_BonusPercents", "[10,20,30,40,50,60,70,80]"},
        {"CommanderData_Two_Level", 2},
        {"CommanderData_CurrentCommander", 2},
        {"LocalSettingData_Data",
         R"({"AFK":5.0,"BGM":0.0,"GRAPHIC":1.0,"LANGUAGE":1.0,"NOTIFY":1.0,"NOVICE_BULLET":1.0,"SFX":0.3})"},
        {"TutorialData_FirstHero", 4},
        {"TutorialData_AlphabetTut", 3},
    };
    for (const auto& [key, value] : keys) EXPECT_EQ(ReadStored(key), value) << key;
}

TEST_F(SavedPartsRoundTripTest, DamagedValuesFallBackAloneAndAreKeptInTheStore) {
    // One case: the key to overwrite, the unusable text, and a check that the loaded field holds
    // its fallback.
    struct Damage {
        std::string key;
        std::string text;
        std::function<void(const UserProfile&)> isDefault;
    };
    // The texts fail in different ways: JSON cut short, a date in another layout, a date of the
    // right shape for a day that does not exist (31 February), and plain words. Each case damages
    // one key, so the fallback must stay within that field.
    const std::vector<Damage> damages = {
        {"FormationData_CampaignFormation", "[{\"CodeName\":13,",  // cut short
         [](const UserProfile& p) { EXPECT_TRUE(p.Formation->CampaignFormation.empty()); }},
        {"OtherData_LastTimeLogoff", "2023-07-10 09:10",
         [this](const UserProfile& p) {
             // The expected date is computed from the test clock when the check runs, so the clock
             // must not move between the load and this line.
             EXPECT_EQ(p.Other->LastTimeLogoff, app.clock().Now().AddDays(-10));
         }},
        {"OtherData_listMail", "[{\"id\":\"m1\",\"status\":\"read\"}]",
         [](const UserProfile& p) { EXPECT_TRUE(p.Other->listMail.empty()); }},
        {"CampaignData_TimeEndRanking", "31/02/2024 00:00:00",
         [this](const UserProfile& p) {
             EXPECT_EQ(p.Campaign->TimeEndRanking, app.clock().UtcNow().AddMonths(-1));
         }},
        {"CommanderData_Zero_BonusPercents", "{not json",
         [](const UserProfile& p) {
             EXPECT_EQ(p.Commander->Commanders[0].BonusPercents, std::vector<int>(8, 0));
         }},
        {"BuffData_AUTO_MERGE_ExpiredDate", "tomorrow",
         [](const UserProfile& p) { EXPECT_FALSE(p.BuffData->BuffAvailable(BUFF::AUTO_MERGE)); }},
        {"LocalSettingData_Data",
         "{\"BGM\":", [](const UserProfile& p) { EXPECT_EQ(p.LocalSetting->Data.at(SETTING::BGM), 1.0f); }},
    };
    UserProfile& saved = Filled();
    // Writes straight to the store, past the profile. It has to happen after Filled, whose saves
    // would replace the texts, and before LoadedAgain, which reads them.
    for (const Damage& d : damages) Prefs::Protected().SetString(d.key, d.text);

    // Must exist before the load, because the warnings checked below are logged while the second
    // profile reads the store.
    testing_support::LogCapture log;
    UserProfile& loaded = LoadedAgain();
    ASSERT_TRUE(loaded.Loaded);
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.key);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, d.key));
        d.isDefault(loaded);
        // Falling back in memory must not write the default: the stored text has to be the damaged
        // one still.
        EXPECT_EQ(Prefs::Protected().GetString(d.key, ""), d.text);
    }

    // Every other value is intact.
    EXPECT_EQ(loaded.Formation->CampaignNovices, saved.Formation->CampaignNovices);
    EXPECT_EQ(loaded.Other->LastTimeLogin, saved.Other->LastTimeLogin);
    EXPECT_EQ(loaded.Other->ID, saved.Other->ID);
    EXPECT_EQ(loaded.Campaign->ListZone, saved.Campaign->ListZone);
    EXPECT_EQ(loaded.Commander->Commanders[0].Level, 4);
    EXPECT_EQ(loaded.Commander->Commanders.size(), 2u);
    // The buff with the unreadable expiry keeps its entry, so three remain; it is merely no longer
    // available.
    EXPECT_EQ(loaded.BuffData->Buffs.size(), 3u);
    EXPECT_TRUE(loaded.BuffData->BuffAvailable(BUFF::PREMIUM_RETURN_REWARD));
    EXPECT_EQ(loaded.Academy->ListResearch, saved.Academy->ListResearch);
    EXPECT_EQ(loaded.TutData->Data, saved.TutData->Data);
    EXPECT_EQ(loaded.Production->BoostType, PRODUCT_BOOST_TYPE::TICKET);

    // Saves of other fields keep the damaged texts of the fields saved on change.
    loaded.Other->RushRemain += 1;
    loaded.Campaign->MaxStageRanking += 1;
    loaded.Commander->Commanders[0].Level += 1;
    loaded.BuffData->GetBuff(BUFF::PREMIUM_RETURN_REWARD)->IsNew = false;
    SaveAll(loaded);
    // Five of the seven damaged keys are checked; CampaignFormation and the settings object are
    // left out. Each key listed must also occur in damages, because the result of find_if is
    // dereferenced directly.
    for (const std::string key :
         {"OtherData_LastTimeLogoff", "OtherData_listMail", "CampaignData_TimeEndRanking",
          "CommanderData_Zero_BonusPercents", "BuffData_AUTO_MERGE_ExpiredDate"})
        EXPECT_EQ(
            Prefs::Protected().GetString(key, ""),
            std::find_if(damages.begin(), damages.end(), [&](const Damage& d) { return d.key == key; })->text)
            << key;
}

}  // namespace
