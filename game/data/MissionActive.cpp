/*
 * Converts a mission and its two parts, the reward row and the hero requirement, to and from JSON.
 * Writing a mission runs the writers of both parts as well, so the three formats nest. Each reader
 * fills a fresh local value and hands it over as its last step, so a read that throws leaves the
 * caller's object as it was.
 */
#include "game/data/MissionActive.h"

#include <nlohmann/json.hpp>
#include <string>

#include "game/data/RecordJson.h"

// These nine keys are the ones the reader below asks for. A field added to the row must go into
// both functions, or it comes back as its default after a load.
void to_json(nlohmann::json& j, const MissionRewardConfig& row) {
    j = {{"STT", row.STT},
         {"Content", row.Content},
         {"Star", row.Star},
         {"Time", row.Time},
         {"RewardType", row.RewardType},
         {"RewardCount", row.RewardCount},
         {"Chance", row.Chance},
         {"Type", row.Type},
         {"ChanceCalculate", row.ChanceCalculate}};
}

void from_json(const nlohmann::json& j, MissionRewardConfig& row) {
    record_json::RequireObject(j, "a mission reward row");
    // Starts from a default row, so a key the JSON lacks resets that field instead of keeping what
    // the caller's row held.
    MissionRewardConfig read;
    record_json::Member(j, "STT", read.STT);
    record_json::Member(j, "Content", read.Content);
    record_json::Member(j, "Star", read.Star);
    record_json::Member(j, "Time", read.Time);
    record_json::Member(j, "RewardType", read.RewardType);
    record_json::Member(j, "RewardCount", read.RewardCount);
    record_json::Member(j, "Chance", read.Chance);
    record_json::Member(j, "Type", read.Type);
    record_json::Member(j, "ChanceCalculate", read.ChanceCalculate);
    row = std::move(read);
}

void to_json(nlohmann::json& j, const MissionRequire& require) {
    j = {{"slotHero", require.slotHero},
         {"starRequire", require.starRequire},
         {"elementRequire", EnumToInt(require.elementRequire)},
         {"rarityRequire", EnumToInt(require.rarityRequire)}};
}

void from_json(const nlohmann::json& j, MissionRequire& require) {
    record_json::RequireObject(j, "a mission requirement");
    MissionRequire read;
    record_json::Member(j, "slotHero", read.slotHero);
    record_json::Member(j, "starRequire", read.starRequire);
    record_json::Member(j, "elementRequire", read.elementRequire);
    record_json::Member(j, "rarityRequire", read.rarityRequire);
    require = read;
}

void to_json(nlohmann::json& j, const MissionActive& mission) {
    // Made an array up front: a default json value is null, and a mission without heroes would
    // otherwise be written as null, not as [].
    nlohmann::json heroes = nlohmann::json::array();
    for (HERO h : mission.listHeroUse) heroes.push_back(EnumToInt(h));
    j = {{"Slot", mission.Slot},
         {"missionRewardConfig", mission.missionRewardConfig},
         {"missionRequire", mission.missionRequire},
         {"isRunning", mission.isRunning},
         {"timeOpen", mission.timeOpen},
         {"isLock", mission.isLock},
         {"listHeroUse", std::move(heroes)}};
}

void from_json(const nlohmann::json& j, MissionActive& mission) {
    record_json::RequireObject(j, "a mission");
    MissionActive read;
    record_json::Member(j, "Slot", read.Slot);
    record_json::Member(j, "missionRewardConfig", read.missionRewardConfig);
    record_json::Member(j, "missionRequire", read.missionRequire);
    record_json::Member(j, "isRunning", read.isRunning);
    record_json::Member(j, "timeOpen", read.timeOpen);
    record_json::Member(j, "isLock", read.isLock);
    // Looked up by hand so that each number can be checked. An absent or null list reads as no
    // heroes.
    auto heroes = j.find("listHeroUse");
    if (heroes != j.end() && !heroes->is_null()) {
        if (!heroes->is_array())
            throw nlohmann::json::type_error::create(302, "listHeroUse must be a list", &j);
        for (const nlohmann::json& h : *heroes) {
            // One number without a HERO member fails the whole mission; skipping it would silently
            // shorten the list of heroes sent.
            int code = h.get<int>();
            if (!EnumIsDefined<HERO>(code))
                throw nlohmann::json::other_error::create(501, std::to_string(code) + " names no HERO member",
                                                          &j);
            read.listHeroUse.push_back(static_cast<HERO>(code));
        }
    }
    mission = std::move(read);
}
