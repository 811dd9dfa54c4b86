#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/config/enums/CLAIM_STATE.h"
#include "game/data/BaseUserData.h"
#include "game/data/MailData.h"

// Everything about the player that belongs to no single feature: identity,
// login times, check-in states, daily counters, invites, pack periods, the
// rating and the mails. Keys "OtherData_<field>"; the check-in states one
// key per day, "OtherData_NewbieRewardStates<i>" and
// "OtherData_ReturnedRewardStates<i>".
class OtherData : public BaseUserData {
  public:
    // The player number. Stored under the 32-bit key "OtherData_ID" (numbers
    // are drawn below 100,000,000); drawn once when the key is absent and
    // saved at once, so it stays the same on every launch.
    std::int64_t ID = 0;
    std::string Nickname;
    int LevelUpRewardIndex = 0;  // the last player level whose level-up reward was granted
    bool LevelUpRewardHintShowed = false;
    int FreebieIndex = 0;
    int DiamonsAdsIndex = 0;  // diamond-for-ads views left today
    engine::DateTime DiamonsAdsTime;
    int DailyRewardIndex = 0;
    std::uint8_t DailyRewardLeft = 0;
    int NewbieEventCheckinIndex = 0;  // bit (item index mod 32): claimed
    std::vector<CLAIM_STATE> NewbieRewardStates;
    std::vector<CLAIM_STATE> ReturnedRewardStates;
    engine::DateTime LastTimeLogin;
    engine::DateTime LastTimeLogoff;
    engine::DateTime RegisterTime;    // stored by the first load
    engine::DateTime FirstTimeLogin;  // kept in the saved format, no rule reads it
    int RushRemain = 0;
    int RushBought = 0;
    engine::DateTime LastRushTime;
    int countReturnInDay = 0;
    engine::DateTime LastReturnTime;
    int suppliesBoxCount = 0;  // kept in the saved format, no rule reads it
    int LocalInvited = 0;
    int LocalInviteClaimIndex = 0;  // bit flags: local-invite rewards claimed
    engine::DateTime NextLocalInvite;
    engine::DateTime TimeEndWeeklyPack;
    engine::DateTime TimeEndMonthPack;
    std::vector<MailData> listMail;  // always saved with upload
    bool isUnlockRush = false;
    int typeScaleHero = 0;
    int RatedGame = -1;  // stars given; -1 while not rated
    int Merge10Count = 0;
    int Merge11Count = 0;
    // UTC twins of the logoff, kept fresh while playing, and the end of the
    // last absence the offline reward paid: an absence runs from the later
    // of the two, so no second is paid twice. Unset (the minimum) in saves
    // made before them: the local logoff stands in.
    engine::DateTime LastTimeLogoffUtc;
    engine::DateTime OfflineSettledUtc;

    // Sizes the check-in states from the check-in configuration;
    // LastTimeLogoff and RegisterTime now.
    OtherData();

    // Reads every field; a player number, RegisterTime or FirstTimeLogin
    // the store lacks is made now and stored at once (with upload).
    void Load() override;

    // The last newbie day is not CLAIMED (false without newbie days).
    bool IsNewbie() const;
    // Before the returned-player event starts (day 0 UNCLAIMABLE): only after
    // more than 7 days away; then while some later day is UNCLAIMABLE.
    bool IsReturnedUser() const;
    // Removes every mail whose timeEnd is at or before now. Does not save.
    void RemoveExpiredMail();
    // Whole days from the date of RegisterTime to today's date.
    int GetDayIndex() const;

    // "Hero#" and five characters of a hash of the device identifier: the
    // public name never carries the identifier itself.
    static std::string DefaultNickname(const std::string& deviceId);

  protected:
    void Fields(SavedFields& f) override;
};
