/*
 * Buys one research level with academy coins and feeds the coins spent into the academy's own
 * level. All checks come first and return without touching the profile; payment, research level
 * and experience then change together inside PlayerAction::Run. Listeners and buffs are updated
 * only after that.
 */
#include "game/data/AcademyUpgradeAction.h"

#include "game/config/AcademyConfig.h"
#include "game/config/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/AcademyData.h"
#include "game/data/PlayerAction.h"
#include "game/data/Reward.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"

AcademyUpgradeAction::Outcome AcademyUpgradeAction::Upgrade(UserProfile& profile, ACADEMY_RESEARCH code) {
    Outcome out;
    const ConfigManager* cfgs = ConfigManager::Peek();
    const AcademyConfig* academy = cfgs ? cfgs->AcademyCfg.get() : nullptr;
    AcademyResearch* research = profile.Academy ? profile.Academy->GetResearch(code) : nullptr;
    const AcademyResearchConfig* row = research ? research->GetConfig() : nullptr;
    // A non-null row implies that the research and profile.Academy exist, so the code below uses
    // both unchecked.
    if (!academy || !row) return out;
    out.level = research->Level;
    if (research->Level >= row->GetMaxLevel()) {
        out.result = Result::AtMax;
        return out;
    }
    // The button hides below the required academy level; a stale press is refused here too.
    if (profile.Academy->Level < row->GetRequireAcademyLevel(research->Level)) {
        out.result = Result::Locked;
        return out;
    }
    // Cost is taken at the current level, before the increment; the same figure is paid and later
    // added as experience.
    const int cost = row->GetCost(research->Level);
    const Reward price("ACADEMY_COIN", -static_cast<std::int64_t>(cost));
    if (!profile.CanGetReward(price)) {
        out.result = Result::NotEnough;
        return out;
    }
    const ActionResult stored = PlayerAction::Run("academy upgrade", [&] {
        // Payment goes first: if it fails, neither level nor experience has moved.
        if (!profile.AddReward(price, AnalyticEnum::Action::UpgradeAcademy, true, true)) return false;
        research->Level += 1;
        AcademyData& data = *profile.Academy;
        data.Exp += cost;
        // One purchase can pass several levels. With needs of 100 and then 150, 270 experience
        // leaves 170, then 20, and gains two levels. A need of zero or less ends the loop, leaving
        // the rest in Exp.
        for (int need = academy->GetExpNeed(data.Level); need > 0 && data.Exp >= need;
             need = academy->GetExpNeed(data.Level)) {
            data.Exp -= need;
            data.Level += 1;
            ++out.academyLevels;
        }
        data.Save(true);
        return true;
    });
    if (stored == ActionResult::Refused) {
        out.result = Result::NotEnough;
        return out;
    }
    // NotStored continues like Done, because the change already holds in memory and listeners must
    // see it.
    out.result = stored == ActionResult::Done ? Result::Done : Result::NotStored;
    out.level = research->Level;
    if (auto* hub = EventGlobalManager::Instance()) hub->OnLevelUpAcademy.Raise();
    if (UserDataLinks::UpdateBuff) UserDataLinks::UpdateBuff();
    return out;
}
