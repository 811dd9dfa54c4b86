/*
 * Picks a team for the selected zone: filters the owned heroes by admitted element, ranks them by
 * element-mode combat points and puts the best on the grid.
 */
#include "game/modes/element/ElementTeamFill.h"

#include <algorithm>

#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/Context.h"
#include "game/data/Hero.h"
#include "game/data/UserDataLinks.h"
#include "game/heroes/HeroFilter.h"

// The grid fills down a column before the next one starts: i = 4 gives column 1, row 1, so x =
// -2.5 and y = 0.
engine::Vector3 ElementTeamFill::Place(std::size_t i) {
    return {-1.0f - 1.5f * static_cast<float>(i / 3), 1.5f - 1.5f * static_cast<float>(i % 3), 0.0f};
}

std::vector<FormationUnit> ElementTeamFill::Best(const std::vector<Hero>& owned, int cap) {
    const std::vector<ELEMENT> admitted = HeroFilter::ToElement(Context::GetHeroTypeCanUseElementMode());
    const ConfigManager* cfg = ConfigManager::Peek();
    struct Pick {
        HERO code;
        double cp;
    };
    std::vector<Pick> picks;
    for (const Hero& hero : owned) {
        const HeroConfig* row =
            cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(hero.CodeName) : nullptr;
        if (!row || std::find(admitted.begin(), admitted.end(), row->Element) == admitted.end()) continue;
        // A hero owned more than once is entered once, at its first occurrence.
        if (std::any_of(picks.begin(), picks.end(), [&](const Pick& p) { return p.code == hero.CodeName; }))
            continue;
        // Without the link every hero scores 0, and the stable sort keeps the owned order.
        const double cp = UserDataLinks::HeroElementCombatPoint
                              ? UserDataLinks::HeroElementCombatPoint(hero.CodeName)
                              : 0.0;
        picks.push_back({hero.CodeName, cp});
    }
    std::stable_sort(picks.begin(), picks.end(), [](const Pick& a, const Pick& b) { return a.cp > b.cp; });
    std::vector<FormationUnit> team;
    for (const Pick& p : picks) {
        // A cap of zero or less gives an empty team.
        if (static_cast<int>(team.size()) >= cap) break;
        FormationUnit& unit = team.emplace_back(p.code);
        unit.Position = Place(team.size() - 1);
    }
    return team;
}
