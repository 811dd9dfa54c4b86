/*
 * Builds the closing text from the loaded profile, and adds a line of the player's counters when a
 * player is given. Without a loaded profile one fixed line is returned instead, and the counters
 * are left out too.
 */
#include "game/launch/RunSummary.h"

#include <fmt/format.h>

#include "game/config/enums/EnumTraits.h"
#include "game/data/CampaignData.h"
#include "game/data/HeroesData.h"
#include "game/data/ResourceData.h"
#include "game/data/UserProfile.h"
#include "game/data/ZoneData.h"
#include "game/launch/ScriptedPlayer.h"
#include "game/ui/TutorialHelper.h"

std::string RunSummary::Text(const ScriptedPlayer* player) {
    UserProfile* profile = UserProfile::Peek();
    if (!profile || !profile->Loaded) return "summary: the saved game was never loaded (no login)\n";
    int tutorials = 0;
    // NONE is skipped here, and the printed total is TOTAL less one, so both numbers leave it out.
    for (Tutorial t : EnumValuesBeforeTotal<Tutorial>())
        if (t != Tutorial::NONE && TutorialHelper::IsDone(t)) ++tutorials;
    CampaignData& campaign = *profile->Campaign;
    // May be null, in which case the stage prints as 0 while the other numbers are still read.
    const ZoneData* zone = campaign.GetCurrentZone();
    std::string text = fmt::format(
        "summary: stage {} (highest {}), level {}, gold {}, gems {}, heroes {}, tutorials done {} of {}\n",
        zone ? zone->CurrentStage() : 0, campaign.HighestStageAllZone, campaign.PlayerLevel(),
        profile->Resources->GetResource(RESOURCE::GOLD), profile->Resources->GetResource(RESOURCE::GEM),
        profile->Heroes->Heroes.size(), tutorials, EnumToInt(Tutorial::TOTAL) - 1);
    if (player)
        text += fmt::format("summary: the player looked {} times, tapped {}, dragged {}, merged {}\n",
                            player->counts().looks, player->counts().taps, player->counts().drags,
                            player->counts().merges);
    return text;
}
