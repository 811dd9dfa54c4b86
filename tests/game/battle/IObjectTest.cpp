/*
 * Checks the common base of battle units: its starting values, how a hit reaches the unit's own HP
 * entry, and the opponent list shared with a spawner.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestUnit.h"
#include "engine/objects/GameObject.h"
#include "game/battle/IObject.h"
#include "support/HeadlessApp.h"

namespace {

using CountingUnit = TestUnit;

// Undoes the hit handling of TestUnit to expose the base behaviour.
class PlainUnit : public CountingUnit {
  public:
    // Keeps the base entry, which ignores hits.
    void HP(float atk, ELEMENT e, float x, bool n, float c, HERO h, int i) override {
        // The qualified call skips virtual dispatch; an unqualified one would recurse.
        IObject::HP(atk, e, x, n, c, h, i);
    }
};

class IObjectTest : public testing_support::HeadlessTest {};

TEST_F(IObjectTest, StartsOnThePlayersSideUnsetAndWithoutOpponents) {
    auto* unit = engine::GameObject::Create("Unit")->AddComponent<CountingUnit>();
    EXPECT_FALSE(unit->isInitFirst);
    EXPECT_FALSE(unit->isInit);
    EXPECT_EQ(unit->IdGroup, 0);
    EXPECT_FALSE(unit->InterruptTakeDamage);
    EXPECT_TRUE(unit->HasNoCompetitor());
    unit->id = 14;
    EXPECT_EQ(unit->ID(), 14);
}

TEST_F(IObjectTest, HitsThroughEitherContractReachTheUnitsOwnEntry) {
    auto* unit = engine::GameObject::Create("Unit")->AddComponent<CountingUnit>();
    // The same object seen through its other base class; both calls must land in one override.
    IHealth* health = unit;
    health->HP(4, ELEMENT::FIRE, 0, false, 0, HERO::NONE, 0);
    static_cast<IObject*>(unit)->HP(2, ELEMENT::NONE, 0, false, 0, HERO::LISA, 7);
    EXPECT_EQ(unit->hits, 2);
    // 100 - 4 - 2 = 94, so each hit is applied exactly once.
    EXPECT_DOUBLE_EQ(unit->HpCurrent(), 94);

    auto* plain = engine::GameObject::Create("Plain")->AddComponent<PlainUnit>();
    static_cast<IHealth*>(plain)->HP(4, ELEMENT::FIRE, 0, false, 0, HERO::NONE, 0);
    EXPECT_DOUBLE_EQ(plain->HpCurrent(), 100);  // the base entry does nothing
}

TEST_F(IObjectTest, OpponentListIsSharedWithTheSpawnerAndDropsDestroyedUnits) {
    auto list = std::make_shared<IObjectList>();
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<CountingUnit>();
    // The unit shares ownership of this list and holds no copy, so later additions show up in it.
    hero->Competitor = list;
    auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<CountingUnit>();
    enemy->IdGroup = 1;
    list->push_back(enemy);  // the spawner adds after the unit got the list
    ASSERT_FALSE(hero->HasNoCompetitor());
    EXPECT_EQ((*hero->Competitor)[0].get(), enemy);

    engine::Object::DestroyImmediate(enemy->gameObject());
    // The slot stays in the list and reads as null, so code that walks the list must check each
    // entry.
    EXPECT_EQ((*hero->Competitor)[0], nullptr);
}

}  // namespace
