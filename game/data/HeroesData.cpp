/*
 * Keeps the owned heroes, their copies per star and the first-claim bits. Fields describes the
 * stored form, and on loading it limits the records to the codes from LoadableHeroes. AddHero,
 * RemoveHero and SetFirstRewardClaimed change memory first and then save, while sorting only
 * reorders memory. GetHero returns pointers into the vector, so adding a hero or sorting makes
 * earlier pointers unusable.
 */
#include "game/data/HeroesData.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/TypeName.h"
#include "game/data/FormationData.h"
#include "game/data/SavedFields.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"

namespace {

// Materials is indexed by star minus kLowestStar, so these two bounds decide which stars can hold
// copies.
constexpr int kLowestStar = EnumToInt(EVOLVE_LEVEL::STAR4);
constexpr int kHighestStar = EnumToInt(EVOLVE_LEVEL::SUPER_EVO6_3);

int RarityOf(const Hero& hero) {
    const HeroConfig* cfg = hero.GetConfig();
    return cfg ? EnumToInt(cfg->Rarity) : EnumToInt(RARITY::NONE);
}

// Code 35 maps to bit 3. The shift is unsigned so that bit 31 can be formed as well.
int Bit(HERO hero) {
    return static_cast<int>(1u << (EnumToInt(hero) % 32));
}

}  // namespace

HeroesData::HeroesData() : BaseUserData(DATA_KEY::HERO_DATA, ::TypeName<HeroesData>()) {}

std::vector<HERO> HeroesData::LoadableHeroes() {
    std::vector<HERO> out;
    const ConfigManager* cfg = ConfigManager::Peek();
    if (!cfg || !cfg->HeroSystemCfg) {
        engine::LogWarning("[HeroesData] no hero configuration; no hero is loaded");
        return out;
    }
    for (HERO code : EnumValuesBeforeTotal<HERO>()) {
        const HeroConfig* row = cfg->HeroSystemCfg->GetHeroByName(code);
        // A code without a row, with rarity 0 or less, or disabled is passed over, so its stored
        // record isn't read.
        if (!row || EnumToInt(row->Rarity) <= 0 || row->Disable) continue;
        out.push_back(code);
    }
    return out;
}

void HeroesData::Fields(SavedFields& f) {
    // The code list is built only for loading; otherwise an empty one is passed. The rule ties a
    // record's validity to a level above 0.
    f.Records(Heroes, &Hero::CodeName, f.Loading() ? LoadableHeroes() : std::vector<HERO>{},
              RecordRule<Hero>::When("Level", [](const Hero& h) { return h.Level > 0; }));
    f.Field("FirstClaimReward", FirstClaimReward, 0);
}

Hero* HeroesData::GetHero(HERO codeName) {
    // Searches from the back, so if a code occurs twice the later record wins.
    for (auto it = Heroes.rbegin(); it != Heroes.rend(); ++it)
        if (it->CodeName == codeName) return &*it;
    return nullptr;
}

const Hero* HeroesData::GetHero(HERO codeName) const {
    return const_cast<HeroesData*>(this)->GetHero(codeName);
}

// An owned hero only gains or loses copies; its own Star stays as it is. For a code not yet owned,
// a full record is created first.
void HeroesData::AddHero(HERO codeName, int count, int star) {
    if (Hero* hero = GetHero(codeName)) {
        // Copies at a star the list does not reach yet extend it; a star
        // outside the evolve levels has no entry at all.
        if (star < kLowestStar || star > kHighestStar) {
            engine::LogWarning("[HeroesData] " + std::string(EnumName(codeName)) + ": no copies at star " +
                               std::to_string(star));
            return;
        }
        auto index = static_cast<std::size_t>(star - kLowestStar);
        if (hero->Materials.size() <= index) hero->Materials.resize(index + 1, 0);
        // Added in 64 bits so that a large grant can't overflow before the clamp. Holding 2 with a
        // count of -5 gives 0.
        std::int64_t held = std::int64_t{hero->Materials[index]} + count;
        hero->Materials[index] = static_cast<int>(std::clamp<std::int64_t>(held, 0, INT32_MAX));
    } else {
        Hero added(codeName);
        added.Level = 1;
        added.UpgradeLevel = Hero::EmptyUpgrades();
        added.Upgrade2Level = Hero::EmptyUpgrades();
        // A hero without a positive rarity, or without a configuration row, starts at star 1
        // whatever star was asked for.
        added.Star = RarityOf(added) <= 0 ? 1 : star;
        added.ListChannel = {HERO::NONE, HERO::NONE};
        added.ListChannelLevel = {0, 0};
        added.EvolveRewards = {0, 0, 0, 0};
        // The granted count of copies, counted at the granted star; the
        // record itself is one copy.
        std::size_t index =
            star >= kLowestStar && star <= kHighestStar ? static_cast<std::size_t>(star - kLowestStar) : 0;
        // With a lowest star of 4, three copies at star 6 give {0, 0, 3}. A star outside the range
        // is counted in the first entry here, whereas an owned hero refuses it.
        added.Materials.assign(index + 1, 0);
        added.Materials[index] = std::max(count, 1);
        Heroes.push_back(std::move(added));
        if (UserDataLinks::UpdateBuff) UserDataLinks::UpdateBuff();
        // Raised after push_back, so a listener calling GetHero already finds the new record.
        if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateHeroParameter.Raise(HERO::TOTAL);
    }
    Save(true);
}

void HeroesData::RemoveHero(HERO codeName, int star, std::int64_t count) {
    Hero* hero = GetHero(codeName);
    // A negative count is refused because subtracting it would add copies.
    if (!hero || count < 0) return;
    if (hero->GetMaterialCountByStar(star) < count) return;
    hero->Materials[static_cast<std::size_t>(star - kLowestStar)] -= static_cast<int>(count);
    Save(true);
}

void HeroesData::CalculateSortPoint() {
    const UserProfile* profile = UserProfile::Peek();
    CalculateSortPoint(profile ? profile->Formation.get() : nullptr);
}

void HeroesData::CalculateSortPoint(const FormationData* formation) {
    if (Heroes.empty()) return;
    std::vector<std::pair<double, std::size_t>> byPower;
    byPower.reserve(Heroes.size());
    for (std::size_t i = 0; i < Heroes.size(); ++i) {
        double cp = UserDataLinks::HeroCombatPoint ? UserDataLinks::HeroCombatPoint(Heroes[i].CodeName) : 0.0;
        byPower.emplace_back(cp, i);
    }
    // Stable, so heroes of equal combat point keep their present order; without the combat point
    // hook all are equal.
    std::stable_sort(byPower.begin(), byPower.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    const int n = static_cast<int>(Heroes.size());
    std::vector<Hero> ordered;
    ordered.reserve(Heroes.size());
    for (int i = 0; i < n; ++i) {
        Hero& hero = Heroes[byPower[static_cast<std::size_t>(i)].second];
        bool inFormation = formation && formation->CheckCampaignFormationContainHero(hero.CodeName);
        std::string_view name = EnumName(hero.CodeName);
        // Rank outweighs rarity and name: of 3 heroes the strongest adds 300,000 and the weakest
        // 100,000. The formation bonus of 10,000,000 lifts even the weakest above the other two.
        // The bonus must stay larger than the rank term, which grows with the collection.
        hero.SortPoint = 10'000'000 * (inFormation ? 1 : 0) + 100'000 * (n - i) +
                         1'000 * std::max(RarityOf(hero), 0) +
                         static_cast<unsigned char>(name.empty() ? 0 : name.front());
        // Moving is possible because each index occurs once in byPower, and everything needed from
        // the hero has been read by now.
        ordered.push_back(std::move(hero));
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Hero& a, const Hero& b) { return a.SortPoint > b.SortPoint; });
    Heroes = std::move(ordered);
}

bool HeroesData::CheckFirstClaimReward(HERO hero) const {
    return (FirstClaimReward & Bit(hero)) != 0;
}

void HeroesData::SetFirstRewardClaimed(HERO hero) {
    FirstClaimReward |= Bit(hero);
    Save(true);
}
