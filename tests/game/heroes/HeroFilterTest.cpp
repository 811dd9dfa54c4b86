/*
 * Checks how hero lists are filtered and sorted, from the plain HeroFilter functions up to the bar
 * and the popup that let a player choose. The first tests pass lists of hero codes or config rows
 * straight to HeroFilter and compare the order that comes back. The later ones drive the widgets:
 * the bar passes its filtered list to a callback, and the popup keeps a set of chosen filter
 * types. Combat points come from a map in the fixture, so a test decides the ranking itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/ui/Builder.h"
#include "engine/ui/Dropdown.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/data/UserDataLinks.h"
#include "game/heroes/HeroFilter.h"
#include "game/heroes/HeroFilterBar.h"
#include "game/heroes/PopupHeroFilter.h"
#include "tests/game/heroes/HeroScreenFixture.h"

namespace {

using List = HeroFilter::HeroList;

class HeroFilterTest : public HeroScreenTest {
  protected:
    void SetUp() override {
        HeroScreenTest::SetUp();
        // The hook looks cp up at call time, so a test can fill the map after SetUp has run. A
        // hero missing from it counts as 0.
        UserDataLinks::HeroCombatPoint = [this](HERO h) {
            auto it = cp.find(h);
            return it == cp.end() ? 0.0 : it->second;
        };
    }
    ELEMENT ElementOf(HERO h) const { return config->HeroSystemCfg->GetHeroByName(h)->Element; }
    // The pointers lead into the config's own list, so they hold only as long as that list is left
    // unchanged.
    std::vector<const HeroConfig*> Rows() const {
        std::vector<const HeroConfig*> out;
        for (const HeroConfig& c : config->HeroSystemCfg->ListHeroes) out.push_back(&c);
        return out;
    }

    std::map<HERO, double> cp;
};

// The filter and element enums number the same elements differently, so a cast between them would
// pick the wrong one. Pair filters expand to two elements, and both ALL and the out-of-range
// ENUM_COUNT give NONE.
TEST_F(HeroFilterTest, FilterTypesNameTheirElementsThroughTheTableNotByValue) {
    struct Case {
        FilterType filter;
        std::vector<ELEMENT> elements;
    } cases[] = {
        {FilterType::ALL, {ELEMENT::NONE}},
        {FilterType::THUNDER, {ELEMENT::THUNDER}},
        {FilterType::FIRE, {ELEMENT::FIRE}},  // FilterType 2, ELEMENT 3
        {FilterType::WATER, {ELEMENT::WATER}},
        {FilterType::WOOD, {ELEMENT::WOOD}},
        {FilterType::THUNDER_WOOD, {ELEMENT::THUNDER, ELEMENT::WOOD}},
        {FilterType::WOOD_FIRE, {ELEMENT::WOOD, ELEMENT::FIRE}},
        {FilterType::FIRE_WATER, {ELEMENT::FIRE, ELEMENT::WATER}},
        {FilterType::WATER_THUNDER, {ELEMENT::WATER, ELEMENT::THUNDER}},
        {FilterType::ENUM_COUNT, {ELEMENT::NONE}},
    };
    for (const Case& c : cases) EXPECT_EQ(HeroFilter::ToElement(c.filter), c.elements) << EnumName(c.filter);

    // LISA and MAKI are FIRE (3); GON is WOOD (2), what FIRE's number would name.
    const List heroes{HERO::GON, HERO::LISA, HERO::AGENT_K, HERO::MAKI};
    // ENUM_COUNT stands for no sort key here: the matches keep their input order, LISA before
    // MAKI.
    EXPECT_EQ(HeroFilter::FilterHero(heroes, FilterType::FIRE, SortBy::ENUM_COUNT),
              (List{HERO::LISA, HERO::MAKI}));
    EXPECT_EQ(heroes, (List{HERO::GON, HERO::LISA, HERO::AGENT_K, HERO::MAKI}));  // the input is kept
}

TEST_F(HeroFilterTest, SortsAreStableAndNamesFollowOneOrderInEveryLanguage) {
    // LISA and MAKI tie at 500 on purpose. A stable sort keeps LISA first in both directions,
    // whereas merely reversing the CpHigh result would put MAKI first in CpLow.
    cp = {{HERO::LISA, 500}, {HERO::GON, 900}, {HERO::MAKI, 500}, {HERO::AKASHA, 100}};
    const List heroes{HERO::LISA, HERO::GON, HERO::MAKI, HERO::AKASHA};
    EXPECT_EQ(HeroFilter::FilterHero(heroes, FilterType::ALL, SortBy::CpHigh),
              (List{HERO::GON, HERO::LISA, HERO::MAKI, HERO::AKASHA}));
    EXPECT_EQ(HeroFilter::FilterHero(heroes, FilterType::ALL, SortBy::CpLow),
              (List{HERO::AKASHA, HERO::LISA, HERO::MAKI, HERO::GON}));
    EXPECT_EQ(HeroFilter::FilterHero(heroes, FilterType::ALL, SortBy::RarityHigh).front(), HERO::AKASHA);
    for (const char* language : {"English", "Vietnamese", "Japanese"}) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        const List up = HeroFilter::FilterHero(heroes, FilterType::ALL, SortBy::NameUp);
        List down = HeroFilter::FilterHero(heroes, FilterType::ALL, SortBy::NameDown);
        // Reversed, the descending list must equal the ascending one, which leaves no room for
        // names that tie.
        std::reverse(down.begin(), down.end());
        EXPECT_EQ(up, down) << language;
        for (std::size_t i = 1; i < up.size(); ++i)
            EXPECT_TRUE(HeroFilter::NameBefore(up[i - 1], up[i])) << language << " " << EnumName(up[i]);
    }
}

TEST_F(HeroFilterTest, TheCollectionListsEveryEnabledHeroOnceInItsGroups) {
    const std::vector<const HeroConfig*> rows = Rows();
    std::set<HERO> enabled;
    // Builds the expected set from the table itself, so the test follows changes to the hero data.
    for (const HeroConfig* c : rows)
        if (!c->Disable && EnumToInt(c->RarityLevel) >= 12) enabled.insert(c->CodeName);
    const std::vector<int> elementOrder{1, 2, 3, 4};
    for (SortBy sort : {SortBy::CpHigh, SortBy::CpLow, SortBy::RarityHigh, SortBy::RarityLow}) {
        SCOPED_TRACE(EnumName(sort));
        const std::vector<const HeroConfig*> out = HeroFilter::FilterHero(rows, false, sort);
        // The set comparison finds missing or extra heroes; the multiset also keeps duplicates, so
        // its size reveals a hero listed twice.
        std::multiset<HERO> listed;
        for (const HeroConfig* c : out) listed.insert(c->CodeName);
        EXPECT_EQ(std::set<HERO>(listed.begin(), listed.end()), enabled);
        EXPECT_EQ(listed.size(), enabled.size());
        // Combat point sorts are grouped by element and rarity sorts by Rarity. The group number
        // must not fall from one row to the next, whichever direction the key asks for.
        const bool byElement = sort == SortBy::CpHigh || sort == SortBy::CpLow;
        for (std::size_t i = 1; i < out.size(); ++i) {
            const int group = byElement ? EnumToInt(out[i]->Element) : EnumToInt(out[i]->Rarity);
            const int before = byElement ? EnumToInt(out[i - 1]->Element) : EnumToInt(out[i - 1]->Rarity);
            EXPECT_LE(before, group);
        }
    }
    // Novices come in table order whatever the key.
    const std::vector<const HeroConfig*> novices = HeroFilter::FilterHero(rows, true, SortBy::NameDown);
    // Stops here on an empty result, since front() on an empty vector is undefined.
    ASSERT_FALSE(novices.empty());
    EXPECT_EQ(novices.front()->CodeName, HERO::NOVICE1);
    EXPECT_TRUE(std::is_sorted(novices.begin(), novices.end(), [](auto* a, auto* b) {
        return EnumToInt(a->CodeName) < EnumToInt(b->CodeName);
    }));
}

TEST_F(HeroFilterTest, TheBarCountsItsElementsAndHandsEveryChangeToItsOneListener) {
    auto b = engine::ui::Builder::NewCanvas("Bars");
    HeroFilterBar* bar = HeroFilterBar::Make(b, "Bar", 800, 80);
    const List heroes{HERO::LISA, HERO::GON, HERO::AGENT_K, HERO::JOY, HERO::MAKI};
    // One record per listener, to show which of the two a change reaches.
    std::vector<List> first, second;
    bar->Init(heroes, [&](const List& l) { first.push_back(l); });
    EXPECT_EQ(first.size(), 2u);  // one dispatch per drop-down
    const auto& options = bar->filterDropdown->options();
    ASSERT_EQ(options.size(), 5u);
    int sum = 0;
    for (ELEMENT e : {ELEMENT::THUNDER, ELEMENT::FIRE, ELEMENT::WATER, ELEMENT::WOOD})
        sum += bar->GetCountByElement(e);
    // NONE counts the whole list, so the four element counts must add up to it with no hero left
    // out or counted twice.
    EXPECT_EQ(sum, bar->GetCountByElement(ELEMENT::NONE));
    EXPECT_NE(options[2].text.find("(2)"), std::string::npos) << options[2].text;  // FIRE: LISA, MAKI

    // A second Init replaces the listener. The first record is cleared only afterwards, so
    // whatever it holds later must come from the drop-down change.
    bar->Init(heroes, [&](const List& l) { second.push_back(l); });
    first.clear();
    bar->filterDropdown->SetValue(EnumToInt(FilterType::FIRE));
    EXPECT_TRUE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back(), (List{HERO::LISA, HERO::MAKI}));
    // Filtering hands out a new list and leaves the bar's full one intact, so another filter can
    // still start from all five heroes.
    EXPECT_EQ(bar->Heroes, heroes);
}

// Adding a type already chosen changes nothing, and adding ALL drops the single elements.
TEST_F(HeroFilterTest, ThePopupKeepsOnlyAllOnceAllOrEveryElementIsChosen) {
    PopupHeroFilter* popup = PopupHeroFilter::Show("Filter", nullptr, "");
    ASSERT_NE(popup, nullptr);
    popup->Types = {FilterType::FIRE};
    popup->Add(FilterType::FIRE);
    EXPECT_EQ(popup->Types, (std::vector<FilterType>{FilterType::FIRE}));
    popup->Add(FilterType::WATER);
    EXPECT_EQ(popup->Types, (std::vector<FilterType>{FilterType::FIRE, FilterType::WATER}));
    popup->Add(FilterType::ALL);
    EXPECT_EQ(popup->Types, (std::vector<FilterType>{FilterType::ALL}));
    // Assigned directly, the four elements stay as they are; it is the next Add that folds them,
    // together with the pair, into ALL.
    popup->Types = {FilterType::FIRE, FilterType::WOOD, FilterType::THUNDER, FilterType::WATER};
    popup->Add(FilterType::THUNDER_WOOD);
    EXPECT_EQ(popup->Types, (std::vector<FilterType>{FilterType::ALL}));
    // Removing ALL leaves the choice empty; no default takes its place.
    popup->Remove(FilterType::ALL);
    EXPECT_TRUE(popup->Types.empty());
}

}  // namespace
