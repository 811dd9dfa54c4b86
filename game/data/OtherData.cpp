/*
 * Keeps the player's general data and answers questions about it, such as whether a check-in event
 * is running. Fields names each stored value with its default and serves loading as well as
 * saving. Load wraps the base load so that values made on the first start are stored at once. The
 * check-in states are sized by the configuration and drive both IsNewbie and IsReturnedUser.
 */
#include "game/data/OtherData.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Random.h"
#include "game/config/CheckinRewardConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/SubsystemConfig.h"
#include "game/core/GameClock.h"
#include "game/core/TypeName.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/SavedFields.h"

namespace {

// Without a check-in configuration the count is 0, which leaves the state list empty and the event
// off.
std::size_t NewbieDays() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->CheckinRewardCfg ? cfg->CheckinRewardCfg->NewbieCodeName.size() : 0;
}

std::size_t ReturnedDays() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->CheckinRewardCfg ? cfg->CheckinRewardCfg->ReturnPlayerCodeName.size() : 0;
}

int BaseRushCount() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->SubsystemCfg ? cfg->SubsystemCfg->BaseRushCount : 0;
}

// One key per day: "<name><i>".
void States(SavedFields& f, const char* name, std::vector<CLAIM_STATE>& states, std::size_t days) {
    // Sized before reading, since the loop below runs over the list's own length. Days added to
    // the configuration get an entry this way and start as UNCLAIMABLE; a save writes the days the
    // list holds.
    if (f.Loading()) states.assign(days, CLAIM_STATE::UNCLAIMABLE);
    static std::string key;  // kept: a save builds these names without allocating
    for (std::size_t i = 0; i < states.size(); ++i) {
        key.assign(name);
        // 24 characters hold any 64-bit index, which has at most 20 digits, so the conversion
        // cannot run out of room.
        char digits[24];
        key.append(digits, std::to_chars(digits, digits + sizeof digits, i).ptr);
        f.Field(key, states[i], CLAIM_STATE::UNCLAIMABLE);
    }
}

}  // namespace

OtherData::OtherData()
    : BaseUserData(DATA_KEY::OTHER_DATA, ::TypeName<OtherData>()),
      NewbieRewardStates(NewbieDays(), CLAIM_STATE::UNCLAIMABLE),
      ReturnedRewardStates(ReturnedDays(), CLAIM_STATE::UNCLAIMABLE),
      LastTimeLogoff(GameClock::Now()),
      RegisterTime(GameClock::Now()) {}

std::string OtherData::DefaultNickname(const std::string& deviceId) {
    // FNV-1a: stable across builds and platforms, unlike std::hash.
    std::uint64_t hash = 14695981039346656037ull;
    // The bytes are taken as unsigned: where char is signed, a byte above 127 would be
    // sign-extended and change the hash from one platform to another.
    for (unsigned char c : deviceId) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // FNV alone barely moves the high bits for a change in the last bytes.
    hash ^= hash >> 33;
    // A multiplication carries low bits upward and each shift folds high bits back down, so a
    // change in any byte can reach the top bits used below. Changing a constant changes the
    // default name of every device.
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ull;
    hash ^= hash >> 33;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name = "Hero#";
    // Takes the top 20 bits, four at a time, with shifts 60, 56, 52, 48 and 44. A hash beginning
    // 3fa0c gives Hero#3fa0c. There are 16^5 = 1,048,576 such names, so two devices can share one.
    for (int i = 0; i < 5; ++i) name += kDigits[(hash >> (60 - 4 * i)) & 0xF];
    return name;
}

void OtherData::Fields(SavedFields& f) {
    // The number lives in a 32-bit key (see ID).
    int id = static_cast<int>(ID);
    f.Field("ID", id, [] { return engine::Random::Range(0, 100'000'000); });
    // Copied back only on a load; a save reads ID and leaves it alone.
    if (f.Loading()) ID = id;
    f.Field("Nickname", Nickname, [] { return DefaultNickname(engine::DeviceInfo::UniqueIdentifier()); });
    f.Field("LevelUpRewardIndex", LevelUpRewardIndex, 3);
    f.Field("LevelUpRewardHintShowed", LevelUpRewardHintShowed, false);
    f.Field("FreebieIndex", FreebieIndex, 0);
    f.Field("DiamonsAdsIndex", DiamonsAdsIndex, 0);
    f.Field("DiamonsAdsTime", DiamonsAdsTime, [] { return GameClock::Now(); });
    f.Field("DailyRewardIndex", DailyRewardIndex, 0);
    f.Field("DailyRewardLeft", DailyRewardLeft, 0);
    f.Field("NewbieEventCheckinIndex", NewbieEventCheckinIndex, 0);
    // The day count matters only on a load; a save goes by the list itself.
    States(f, "NewbieRewardStates", NewbieRewardStates, NewbieDays());
    States(f, "ReturnedRewardStates", ReturnedRewardStates, ReturnedDays());
    f.Field("LastTimeLogin", LastTimeLogin, [] { return GameClock::Now().AddDays(-100); });
    f.Field("LastTimeLogoff", LastTimeLogoff, [] { return GameClock::Now().AddDays(-10); });
    f.Field("RegisterTime", RegisterTime, [] { return GameClock::Now(); });
    f.Field("FirstTimeLogin", FirstTimeLogin, [] { return GameClock::Now(); });
    f.Field("RushRemain", RushRemain, [] { return BaseRushCount(); });
    f.Field("RushBought", RushBought, 0);
    f.Field("LastRushTime", LastRushTime, [] { return GameClock::Now().AddSeconds(-5); });
    f.Field("countReturnInDay", countReturnInDay, 0);
    f.Field("LastReturnTime", LastReturnTime, [] { return GameClock::Now().AddDays(-10); });
    f.Field("suppliesBoxCount", suppliesBoxCount, 0);
    f.Field("LocalInvited", LocalInvited, 0);
    f.Field("LocalInviteClaimIndex", LocalInviteClaimIndex, 0);
    f.Field("NextLocalInvite", NextLocalInvite, [] { return GameClock::Now(); });
    f.Field("TimeEndWeeklyPack", TimeEndWeeklyPack, [] { return GameClock::Now(); });
    f.Field("TimeEndMonthPack", TimeEndMonthPack, [] { return GameClock::Now(); });
    f.Field("listMail", listMail, {}, SaveRule::OnChange | SaveRule::Upload);
    f.Field("isUnlockRush", isUnlockRush, false);
    f.Field("typeScaleHero", typeScaleHero, 0);
    f.Field("RatedGame", RatedGame, -1);
    f.Field("Merge10Count", Merge10Count, 0);
    f.Field("Merge11Count", Merge11Count, 0);
    f.Field("LastTimeLogoffUtc", LastTimeLogoffUtc, [] { return engine::DateTime(); });
    f.Field("OfflineSettledUtc", OfflineSettledUtc, [] { return engine::DateTime(); });
}

void OtherData::Load() {
    // The player number and the first-start times are fixed by the first
    // load: a value made now is stored at once (without its shadow the save
    // writes it), so every later launch reads the same one.
    static constexpr const char* kFixedAtFirstLoad[] = {"ID", "RegisterTime", "FirstTimeLogin"};
    // Collected before the base load: afterwards the members are filled either way, and their
    // values do not show whether they were stored or just made.
    std::vector<const char*> absent;
    for (const char* name : kFixedAtFirstLoad)
        if (!ProtectedPrefs::HasKey(GetDataKey(name))) absent.push_back(name);
    BaseUserData::Load();
    // The usual launch ends here, with all three keys present and nothing to save.
    if (absent.empty()) return;
    // Has to come before the save, and only for the absent keys.
    for (const char* name : absent) ForgetShadow(name);
    Save(true);
}

bool OtherData::IsNewbie() const {
    // The empty check comes first because back() on an empty list is undefined. Only the last day
    // counts: earlier days left unclaimed do not prolong the event.
    return !NewbieRewardStates.empty() && NewbieRewardStates.back() != CLAIM_STATE::CLAIMED;
}

bool OtherData::IsReturnedUser() const {
    // Also guards the access to day 0 and the begin() + 1 below.
    if (ReturnedRewardStates.empty()) return false;
    // Exactly 7.0 days away is not enough, 7 days and an hour is. Once day 0 has been opened, the
    // time away no longer matters, so the event goes on while the player logs in daily.
    if (ReturnedRewardStates[0] == CLAIM_STATE::UNCLAIMABLE &&
        (GameClock::Now() - LastTimeLogoff).TotalDays() <= 7.0)
        return false;
    // Asks whether a later day is still to be opened, not whether one is unclaimed: CLAIMED,
    // CLAIMABLE, UNCLAIMABLE gives true, and opening the third day makes it false. A list of one
    // day has no later day and gives false.
    return std::any_of(ReturnedRewardStates.begin() + 1, ReturnedRewardStates.end(),
                       [](CLAIM_STATE s) { return s == CLAIM_STATE::UNCLAIMABLE; });
}

void OtherData::RemoveExpiredMail() {
    if (listMail.empty()) return;
    // Read once, so all mails are judged against the same moment.
    engine::DateTime now = GameClock::Now();
    std::erase_if(listMail, [now](const MailData& mail) { return mail.timeEnd <= now; });
}

int OtherData::GetDayIndex() const {
    // Subtracts dates, not times: a player who registered at 23:50 is on day 1 at 00:10. The
    // result is negative if the clock now stands on a date before the registration.
    return (GameClock::Now().Date() - RegisterTime.Date()).Days();
}
