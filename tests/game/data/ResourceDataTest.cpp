/*
 * Checks how the resource store changes amounts, marks entries as new, asks for badge refreshes
 * and survives a save. Most cases fill an in-memory ResourceData and pass false as the last
 * argument of UpdateResource, which keeps badge refreshes out of them. The last test instead goes
 * through Save, a reopening of the prefs and Load into a fresh object.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "ProfileFixture.h"
#include "engine/platform/Clock.h"
#include "game/data/ResourceData.h"

using engine::Prefs;

namespace {

class ResourceDataTest : public ProfileTest {
  protected:
    // Fills the map directly, not through UpdateResource, with the new mark off and a fixed old
    // time. A mark seen later therefore comes from the call under test.
    ResourceData Held(std::vector<std::pair<RESOURCE, std::int64_t>> amounts) {
        ResourceData data;
        for (auto [code, q] : amounts)
            data.Data[code] = GameResource{code, q, engine::DateTime(2023, 1, 1), false};
        return data;
    }
};

TEST_F(ResourceDataTest, QuantitiesNeverGoBelowZeroAndCostsMustBeCovered) {
    // Adding 5 to kMax - 1 would overflow a signed 64-bit value, which is undefined behaviour in
    // C++, so the sum has to be clamped.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        std::int64_t held;
        std::int64_t change;
        std::int64_t after;
        bool enough;
    } cases[] = {
        {"a cost beyond the held amount floors at 0", 200, -500, 0, false},
        {"a cost of exactly the held amount", 200, -200, 0, true},
        {"a gain", 200, 50, 250, true},
        {"a gain past the 64-bit range stays at the top", kMax - 1, 5, kMax, true},
    };
    for (const Case& c : cases) {
        ResourceData data = Held({{RESOURCE::GEM, c.held}});
        // Asked before the update, which changes the held amount. The update itself does not
        // refuse an uncovered cost: 200 with -500 is not enough, yet it still ends at 0.
        EXPECT_EQ(data.EnoughResource(RESOURCE::GEM, c.change), c.enough) << c.name;
        data.UpdateResource(RESOURCE::GEM, c.change, false);
        EXPECT_EQ(data.GetResource(RESOURCE::GEM), c.after) << c.name;
    }

    ResourceData data = Held({{RESOURCE::GOLD, 7}});
    // TOTAL and NONE are not holdable, so both calls leave GOLD as the sole entry.
    data.UpdateResource(RESOURCE::TOTAL, 10, false);
    data.UpdateResource(RESOURCE::NONE, 10, false);
    EXPECT_EQ(data.Data.size(), 1u);
    // A resource without an entry counts as 0: a cost of 0 is covered, a cost of 1 is not.
    EXPECT_EQ(data.GetResource(RESOURCE::MOJO), 0);
    EXPECT_TRUE(data.EnoughResource(RESOURCE::MOJO, 0));
    EXPECT_FALSE(data.EnoughResource(RESOURCE::MOJO, -1));
}

TEST_F(ResourceDataTest, NewEntriesAndGainsOfUsableItemsAreMarkedNew) {
    ResourceData data = Held({{RESOURCE::GOLD, 10}, {RESOURCE::RARE_HERO_BOX, 1}});
    data.UpdateResource(RESOURCE::GOLD, 5, false);            // not usable
    data.UpdateResource(RESOURCE::RARE_HERO_BOX, -1, false);  // a loss
    EXPECT_FALSE(data.Data[RESOURCE::GOLD].IsNew);
    EXPECT_FALSE(data.Data[RESOURCE::RARE_HERO_BOX].IsNew);
    data.UpdateResource(RESOURCE::RARE_HERO_BOX, 2, false);  // a usable box
    EXPECT_TRUE(data.Data[RESOURCE::RARE_HERO_BOX].IsNew);

    // Moves the clock on so that ReceivedTime must come from the moment of the update.
    app.clock().Advance(90.0);
    data.UpdateResource(RESOURCE::MOJO, -3, false);  // a new entry, even at 0
    const GameResource& mojo = data.Data.at(RESOURCE::MOJO);
    EXPECT_EQ(mojo.Quantity, 0);
    EXPECT_TRUE(mojo.IsNew);
    EXPECT_EQ(mojo.ReceivedTime, engine::Clock::Current()->Now());
}

TEST_F(ResourceDataTest, ABadgeRefreshAsksForInventoryAcademyAndCommander) {
    std::vector<ShortcutType> refreshed;
    UserDataLinks::RefreshBadge = [&](ShortcutType t) { refreshed.push_back(t); };
    ResourceData data;
    data.UpdateResource(RESOURCE::GOLD, 5, false);
    // Still empty here, so the three requests below stem from the second call alone.
    EXPECT_TRUE(refreshed.empty());
    data.UpdateResource(RESOURCE::GOLD, 5, true);
    EXPECT_EQ(refreshed, (std::vector<ShortcutType>{ShortcutType::Inventory, ShortcutType::Academy,
                                                    ShortcutType::Commander}));
}

TEST_F(ResourceDataTest, ASpentResourceIsSavedAsZeroAndNotLoadedAgain) {
    ResourceData data;
    data.Load();
    // Needs more than 32 bits, so both stored halves matter: 5 in the high one, 3 in the low one.
    data.UpdateResource(RESOURCE::GOLD, (std::int64_t{5} << 32) + 3, false);
    data.UpdateResource(RESOURCE::GEM, 40, false);
    data.Save(true);
    EXPECT_EQ(Prefs::Protected().GetInt("ResourceData_GOLD_Quantity_lowBits", 0), 3);
    EXPECT_EQ(Prefs::Protected().GetInt("ResourceData_GOLD_Quantity_highBits", 0), 5);

    prefs.Reopen();
    ResourceData loaded;
    loaded.Load();
    EXPECT_EQ(loaded.GetResource(RESOURCE::GOLD), (std::int64_t{5} << 32) + 3);
    EXPECT_TRUE(loaded.Data.at(RESOURCE::GEM).IsNew);
    loaded.UpdateResource(RESOURCE::GEM, -40, false);
    loaded.Save(true);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::Protected().GetInt("ResourceData_GEM_Quantity_lowBits", -1), 0);

    prefs.Reopen();
    ResourceData again;
    again.Load();
    // Load skips the stored zero, leaving just GOLD.
    EXPECT_EQ(again.Data.count(RESOURCE::GEM), 0u);
    EXPECT_EQ(again.Data.size(), 1u);
}

}  // namespace
