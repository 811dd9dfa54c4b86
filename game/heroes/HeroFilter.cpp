/*
 * Narrows and orders hero lists in two forms: owned heroes given as codes, and config rows for the
 * whole collection. Both FilterHero overloads first copy the entries that pass, then order that
 * copy with stable sorts, so ties keep the order the caller gave. Config rows are looked up on
 * demand through ConfigOf, and a hero without one is handled rather than assumed away. Name
 * sorting in both forms goes through NameBefore, so owned and collection lists agree on it.
 */
#include "game/heroes/HeroFilter.h"

#include <algorithm>
#include <map>

#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/heroes/HeroLinks.h"
#include "game/ui/Localization.h"

namespace {

const HeroConfig* ConfigOf(HERO hero) {
    // Peek may give null, as may the hero table, so callers must be ready for a null row.
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(hero) : nullptr;
}

int RarityOf(HERO hero) {
    const HeroConfig* row = ConfigOf(hero);
    // The -1 lies below the rarity codes 0 to 3, so heroes without a row come last under
    // RarityHigh and first under RarityLow.
    return row ? EnumToInt(row->Rarity) : -1;
}

bool TextBefore(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Where char is signed, the UTF-8 lead byte 0xC3 would read as -61 and sort before 'A'
        // (65); as unsigned it is 195 and sorts after.
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

}  // namespace

std::vector<ELEMENT> HeroFilter::ToElement(FilterType filter) {
    switch (filter) {
        case FilterType::THUNDER:
            return {ELEMENT::THUNDER};
        case FilterType::FIRE:
            return {ELEMENT::FIRE};
        case FilterType::WATER:
            return {ELEMENT::WATER};
        case FilterType::WOOD:
            return {ELEMENT::WOOD};
        case FilterType::THUNDER_WOOD:
            return {ELEMENT::THUNDER, ELEMENT::WOOD};
        case FilterType::WOOD_FIRE:
            return {ELEMENT::WOOD, ELEMENT::FIRE};
        case FilterType::FIRE_WATER:
            return {ELEMENT::FIRE, ELEMENT::WATER};
        case FilterType::WATER_THUNDER:
            return {ELEMENT::WATER, ELEMENT::THUNDER};
        default:
            return {ELEMENT::NONE};
    }
}

std::string HeroFilter::DisplayName(HERO hero) {
    return Localization::Get(std::string_view(EnumName(hero)));
}

bool HeroFilter::NameBefore(HERO a, HERO b) {
    const std::string na = DisplayName(a), nb = DisplayName(b);
    if (na != nb) return TextBefore(na, nb);
    // Two heroes with the same displayed text still get a fixed order, whatever order they arrived
    // in.
    return EnumToInt(a) < EnumToInt(b);
}

HeroFilter::HeroList HeroFilter::FilterHero(const HeroList& heroes, FilterType filter, SortBy sort) {
    HeroList out;
    out.reserve(heroes.size());
    const std::vector<ELEMENT> keep = ToElement(filter);
    for (HERO h : heroes) {
        // ALL skips the config lookup, so a hero without a row stays in the list; under any other
        // filter it is dropped.
        if (filter != FilterType::ALL) {
            const HeroConfig* row = ConfigOf(h);
            if (!row || std::find(keep.begin(), keep.end(), row->Element) == keep.end()) continue;
        }
        out.push_back(h);
    }
    switch (sort) {
        case SortBy::CpHigh:
        case SortBy::CpLow: {
            // The combat points once per hero, not once per comparison.
            std::map<HERO, double> cp;
            for (HERO h : out) cp[h] = HeroLinks::CombatPoint(h);
            const bool high = sort == SortBy::CpHigh;
            std::stable_sort(out.begin(), out.end(),
                             [&](HERO a, HERO b) { return high ? cp[a] > cp[b] : cp[a] < cp[b]; });
            break;
        }
        case SortBy::RarityHigh:
            std::stable_sort(out.begin(), out.end(),
                             [](HERO a, HERO b) { return RarityOf(a) > RarityOf(b); });
            break;
        case SortBy::RarityLow:
            std::stable_sort(out.begin(), out.end(),
                             [](HERO a, HERO b) { return RarityOf(a) < RarityOf(b); });
            break;
        case SortBy::NameUp:
            std::stable_sort(out.begin(), out.end(), [](HERO a, HERO b) { return NameBefore(a, b); });
            break;
        case SortBy::NameDown:
            // Swapping the arguments reverses the order and still gives false for equal entries,
            // as the sort requires; negating NameBefore would not.
            std::stable_sort(out.begin(), out.end(), [](HERO a, HERO b) { return NameBefore(b, a); });
            break;
        default:
            break;
    }
    return out;
}

std::vector<const HeroConfig*> HeroFilter::FilterHero(const std::vector<const HeroConfig*>& configs,
                                                      bool isNovice, SortBy sort) {
    std::vector<const HeroConfig*> kept;
    for (const HeroConfig* c : configs) {
        // Null and disabled rows go first, so the comparators below can dereference every pointer.
        if (!c || c->Disable) continue;
        // A RarityLevel of 11 still counts as novice, 12 does not.
        const bool novice = EnumToInt(c->RarityLevel) <= 11;
        if (novice == isNovice) kept.push_back(c);
    }
    if (isNovice) return kept;

    using Rows = std::vector<const HeroConfig*>;
    // Sorts by the inner key first, then collects one group at a time, which keeps that order
    // inside each group. With CpHigh, rows of (element, rarity) (2,1), (1,0), (1,3) sort to
    // rarities 3, 1, 0 and come out as (1,3), (1,0), (2,1). A row whose group is not listed is
    // left out.
    auto grouped = [](Rows rows, auto innerBefore, auto groupOf, std::initializer_list<int> groups) {
        std::stable_sort(rows.begin(), rows.end(), innerBefore);
        Rows out;
        for (int g : groups)
            for (const HeroConfig* c : rows)
                if (groupOf(c) == g) out.push_back(c);
        return out;
    };
    auto element = [](const HeroConfig* c) { return EnumToInt(c->Element); };
    auto rarity = [](const HeroConfig* c) { return EnumToInt(c->Rarity); };
    switch (sort) {
        // No combat point is computed for config rows; rarity decides the order within each
        // element.
        case SortBy::CpHigh:
            return grouped(kept, [&](auto* a, auto* b) { return rarity(a) > rarity(b); }, element,
                           {1, 2, 3, 4});
        case SortBy::CpLow:
            return grouped(kept, [&](auto* a, auto* b) { return rarity(a) < rarity(b); }, element,
                           {1, 2, 3, 4});
        case SortBy::RarityHigh:
            return grouped(kept, [&](auto* a, auto* b) { return element(a) > element(b); }, rarity,
                           {0, 1, 2, 3});
        case SortBy::RarityLow:
            return grouped(kept, [&](auto* a, auto* b) { return element(a) < element(b); }, rarity,
                           {0, 1, 2, 3});
        case SortBy::NameUp:
            std::stable_sort(kept.begin(), kept.end(),
                             [](auto* a, auto* b) { return NameBefore(a->CodeName, b->CodeName); });
            return kept;
        case SortBy::NameDown:
            std::stable_sort(kept.begin(), kept.end(),
                             [](auto* a, auto* b) { return NameBefore(b->CodeName, a->CodeName); });
            return kept;
        default:
            return {};
    }
}
