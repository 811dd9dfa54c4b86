/*
 * Declares and loads the campaign's saved progress and answers questions about it. Load reads the
 * zones and fields, brings the alphabet list to its fixed length and only then raises the stage
 * events, so listeners find complete data. Zone lookups search the list built by that load.
 */
#include "game/data/CampaignData.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"

CampaignData::CampaignData() : BaseUserData(DATA_KEY::CAMPAIGN_DATA, ::TypeName<CampaignData>()) {}

void CampaignData::Fields(SavedFields& f) {
    f.Records(ListZone, &ZoneData::CodeName, EnumValuesBeforeTotal<ZONE>());
    f.Field("CountClaimRewardZone", CountClaimRewardZone, 0);
    f.Field("CurrentZone", CurrentZone, ZONE::THUNDER);
    f.Field("HighestStageAllZone", HighestStageAllZone, 1);
    f.Field("AlphabetClaimedCount", AlphabetClaimedCount, 0);
    // Defaults that build a list are made only when the key is loaded, not at every save.
    f.Field("AlphabetCharacterIndexes", AlphabetCharacterIndexes,
            [] { return std::vector<bool>(kAlphabetLetters, false); });
    // A month in the past, so without a stored date the season counts as over.
    f.Field("TimeEndRanking", TimeEndRanking,
            [] { return engine::Clock::Current()->UtcNow().AddMonths(-1); });
    f.Field("MaxStageRanking", MaxStageRanking, 0);
    f.Field("isNeedUpdate", isNeedUpdate, true);
}

void CampaignData::Load() {
    BaseUserData::Load();
    // The alphabet screens address all seven letters.
    if (AlphabetCharacterIndexes.size() != kAlphabetLetters) {
        engine::LogWarning("[CampaignData] " + GetDataKey("AlphabetCharacterIndexes") + " holds " +
                           std::to_string(AlphabetCharacterIndexes.size()) + " letters; kept to " +
                           std::to_string(kAlphabetLetters));
        // Five stored letters gain two missing ones; nine lose the last two. The shadow keeps the
        // list as loaded, so the next Save writes the corrected one.
        AlphabetCharacterIndexes.resize(kAlphabetLetters, false);
    }
    // Raised after the base load because ListZone gives the number of rounds; without a hub the
    // data is loaded silently.
    if (auto* hub = EventGlobalManager::Instance()) {
        for (std::size_t i = 0; i < ListZone.size(); ++i) {
            hub->OnCurrentStageChange.Raise();
            hub->OnMaxStageChange.Raise();
        }
    }
}

// Taking 1 off first keeps each tenth stage in its own level: 20 gives 2, and 21 gives 3.
int CampaignData::PlayerLevel() const {
    return (HighestStageAllZone - 1) / 10 + 1;
}

ELEMENT CampaignData::GetElementByZone() const {
    int zone = EnumToInt(CurrentZone);
    // The cast relies on ZONE and ELEMENT using the same numbers from 1 to 4; renumbering either
    // one changes the result.
    return zone >= 1 && zone <= 4 ? static_cast<ELEMENT>(zone) : ELEMENT::NONE;
}

ZoneData* CampaignData::GetCurrentZone() {
    return GetZoneByCodeName(CurrentZone);
}

// Searches from the end, so a later duplicate wins. The pointer goes into ListZone and must not be
// kept across a change to that list, such as another Load.
ZoneData* CampaignData::GetZoneByCodeName(ZONE zone) {
    for (auto it = ListZone.rbegin(); it != ListZone.rend(); ++it)
        if (it->CodeName == zone) return &*it;
    return nullptr;
}
