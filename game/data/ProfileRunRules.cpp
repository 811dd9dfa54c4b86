/*
 * Answers questions the run state has about the player model and sends the mails that active
 * power-up packs owe. Register stores the functions as pointers in ContextLinks, so it has to run
 * before anything calls through them. Each function tests the model parts it reads and falls back
 * to 0, an empty hero list or no action when one is absent.
 */
#include "game/data/ProfileRunRules.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "game/config/GameConst.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/Context.h"
#include "game/core/ContextLinks.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/CampaignData.h"
#include "game/data/FormationData.h"
#include "game/data/FormationUnit.h"
#include "game/data/IAPData.h"
#include "game/data/OtherData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/data/ZoneData.h"

void ProfileRunRules::Register() {
    ContextLinks::CheckRewardPowerUpPack = &CheckRewardPowerUpPack;
    ContextLinks::GetVolumeSoundShootPlayer = &GetVolumeSoundShootPlayer;
    ContextLinks::GetVolumeListHero = &GetVolumeListHero;
    ContextLinks::CurrentZoneBestStage = &CurrentZoneBestStage;
}

int ProfileRunRules::CurrentZoneBestStage() {
    const UserProfile* user = UserProfile::Peek();
    const ZoneData* zone = user && user->Campaign ? user->Campaign->GetCurrentZone() : nullptr;
    return zone ? zone->MaxStage : 0;
}

void ProfileRunRules::CheckRewardPowerUpPack() {
    UserProfile* user = UserProfile::Peek();
    if (!user || !user->Loaded || !user->IAP || !user->Campaign || !user->Other) return;
    auto& packs = user->IAP->listActivePowerUpPack;
    const int level = user->Campaign->PlayerLevel();
    const engine::DateTime now = engine::Clock::Current()->Now();
    const int rows = static_cast<int>(GameConst::REWARD_POWER_PACK.size());
    // Goes from back to front because a finished pack is erased inside the loop; the entries still
    // to be visited keep their positions.
    for (int i = static_cast<int>(packs.size()) - 1; i >= 0; --i) {
        const int p = packs[static_cast<std::size_t>(i)][0];
        // Element 0 is the pack's index in the reward table, element 1 the number of mails already
        // sent. As a reference, n counts directly in the saved list.
        int& n = packs[static_cast<std::size_t>(i)][1];
        if (p < 0 || p >= rows) {
            // Kept as saved: a later table may know the pack.
            engine::LogWarning("power-up pack " + std::to_string(p) + " has no reward row; no mail sent");
            continue;
        }
        const auto& reward = GameConst::REWARD_POWER_PACK[static_cast<std::size_t>(p)];
        // The table has the pack names under "PowerUp_Pack<k>".
        const std::string name = UserDataLinks::Text("PowerUp_Pack" + std::to_string(p + 1));
        // The level at which the next mail is due. Packs come in groups of three, each group 50
        // levels above the last: pack 4 with 2 mails sent gives 2 * 5 + 1 * 50 + 5 = 65.
        int t = n * 5 + (p / 3) * 50 + 5;
        // Catches up on all missed levels in one call: pack 0 with nothing sent at level 17 mails
        // for 5, 10 and 15 and ends with n at 3. The bound on n stops it after the tenth mail.
        while (level >= t && n <= 9) {
            ++n;
            const std::string day = std::to_string(t);
            user->AddMail(
                {EnumToString(reward.codeName)}, {reward.quantity},
                StringExtensions::FillFormat(
                    UserDataLinks::Text(EnumName(KEY_LOCALIZATION::PowerUp_Pack_Mail_Tit)), {name, day}),
                StringExtensions::FillFormat(
                    UserDataLinks::Text(EnumName(KEY_LOCALIZATION::PowerUp_Pack_Mail_Content)), {name, day}),
                now.AddDays(30));
            t += 5;
        }
        // The erase ends the life of what n refers to, so n must not be used past this point.
        if (n > 9) packs.erase(packs.begin() + i);
    }
    // One save covers all the packs, and it runs even when no mail was due.
    user->IAP->Save(true);
}

int ProfileRunRules::GetVolumeSoundShootPlayer() {
    const UserProfile* user = UserProfile::Peek();
    if (!user || !user->Loaded || !user->Formation || user->Formation->CampaignFormation.empty()) return 0;
    return user->Formation->CampaignFormation.size() < 4 ? 1 : 2;
}

void ProfileRunRules::GetVolumeListHero() {
    Context::listHeroMaxVolume.clear();
    const UserProfile* user = UserProfile::Peek();
    if (user && user->Formation) {
        std::vector<std::pair<HERO, double>> points;  // formation order, each hero once
        for (const FormationUnit& unit : user->Formation->CampaignFormation) {
            // A hero already in the list is skipped, so one that fills several units cannot take
            // more than one of the three places.
            if (std::any_of(points.begin(), points.end(),
                            [&](const auto& p) { return p.first == unit.CodeName; }))
                continue;
            // While no HeroCombatPoint function is linked, all heroes score 0 and the stable sort
            // leaves them in formation order.
            points.emplace_back(unit.CodeName, UserDataLinks::HeroCombatPoint
                                                   ? UserDataLinks::HeroCombatPoint(unit.CodeName)
                                                   : 0.0);
        }
        std::stable_sort(points.begin(), points.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        for (std::size_t i = 0; i < points.size() && Context::listHeroMaxVolume.size() < 3; ++i)
            Context::listHeroMaxVolume.push_back(points[i].first);
    }
    // Raised without a model as well, since the list was cleared above and listeners may still
    // hold the old heroes.
    if (auto* hub = EventGlobalManager::Instance()) hub->OnReloadSoundPlayerShoot.Raise();
}
