/*
 * Checks how a shooter picks an enemy and how an enemy picks a player unit. The enemy tests fill a
 * list through Enemy, get a finder from the factory, give it the shooter with Init and compare the
 * unit that Find returns. List order matters throughout, because it settles ties and the tests
 * address units by index. The player tests pass no list: those finders read the units of the
 * current play mode, so the last tests change the mode or the registered manager.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestUnit.h"
#include "UnitFixture.h"
#include "engine/platform/Random.h"
#include "game/battle/ScenePlayController.h"
#include "game/battle/find/FindEnemyFactory.h"
#include "game/battle/find/FindEnemyRamdom.h"
#include "game/battle/find/FindPlayerFactory.h"
#include "game/modes/field/PlayerInGameManager.h"

namespace {

using Dummy = TestUnit;

// The shooter is a real hero spawned through the base fixture, so it is also a candidate for the
// player finders, not just the owner of the enemy finders.
class FinderTest : public UnitTest {
  protected:
    void SetUp() override {
        UnitTest::SetUp();
        shooter = Spawn(HERO::LISA);  // at the origin, side 0
    }
    // Appends to the list, so a unit's index is its creation order. The defaults make a live unit
    // on the side opposite the shooter.
    Dummy* Enemy(float x, float y, double hp = 100, int side = 1) {
        auto* d = engine::GameObject::Create("Enemy")->AddComponent<Dummy>();
        d->transform()->SetPosition({x, y, 0});
        d->hp = hp;
        d->IdGroup = side;
        list.push_back(d);
        return d;
    }
    // Makes a new finder for every call, so nothing remembered by an earlier search can affect the
    // next one. Init has to come before Find.
    IObject* Find(TYPE_FIND_ENEMY type) {
        auto f = FindEnemyFactory::Create(type);
        f->Init(shooter);
        return f->Find(list);
    }

    AbsPlayerController* shooter = nullptr;
    IObjectList list;
};

TEST_F(FinderTest, TheFrontalTestRejectsTheConeBelowAPlayerUnit) {
    struct Case {
        float x, y;
        bool passes;
    };
    // The last two cases bracket the edge of the cone: 2 down over 5 across still passes, 5 down
    // over 5 across does not.
    for (const Case& c : {Case{5, 0, true}, Case{0, 5, true}, Case{-5, 0, true}, Case{0, -5, false},
                          Case{5, -2, true}, Case{5, -5, false}}) {
        list.clear();
        Enemy(c.x, c.y);
        EXPECT_EQ(Find(TYPE_FIND_ENEMY::FIRST_WAVE) != nullptr, c.passes) << c.x << "," << c.y;
    }
    // A side-1 shooter rejects the cone above it instead.
    list.clear();
    Enemy(0, 5);
    // Both enemies are on side 1 as well, so the match below also shows that this search does not
    // filter by side. The shooter's side only flips the cone.
    shooter->IdGroup = 1;
    EXPECT_EQ(Find(TYPE_FIND_ENEMY::FIRST_WAVE), nullptr);
    Enemy(0, -5);
    EXPECT_EQ(Find(TYPE_FIND_ENEMY::FIRST_WAVE), list[1].get());
}

TEST_F(FinderTest, FirstWaveTakesTheFirstLiveOneInFront) {
    EXPECT_EQ(Find(TYPE_FIND_ENEMY::FIRST_WAVE), nullptr);  // empty list
    Enemy(3, 0, 0);                                         // dead
    Enemy(0, -4);                                           // below
    // Wins over the closer unit at {2, 0} because it comes earlier in the list; distance plays no
    // part in this rule.
    Dummy* third = Enemy(9, 1);
    Enemy(2, 0);
    EXPECT_EQ(Find(TYPE_FIND_ENEMY::FIRST_WAVE), third);
}

TEST_F(FinderTest, NearestStaysWithin100AndKeepsTheEarlierOfEqualOnes) {
    Enemy(100, 0);  // squared distance exactly 10000: never
    EXPECT_EQ(Find(TYPE_FIND_ENEMY::NEAREST), nullptr);
    Dummy* a = Enemy(0, 6);
    Enemy(6, 0);   // as near as a, later
    Enemy(0, -1);  // nearest, but below
    EXPECT_EQ(Find(TYPE_FIND_ENEMY::NEAREST), a);
    // Squared distance 9 against 36 for a, so a later unit replaces an earlier one when it is
    // strictly nearer.
    Dummy* near = Enemy(-3, 0);
    EXPECT_EQ(Find(TYPE_FIND_ENEMY::NEAREST), near);
    // From a given start.
    auto f = FindEnemyFactory::Create(TYPE_FIND_ENEMY::NEAREST);
    f->Init(shooter);
    // Distances now count from {6, -1}: the unit at {6, 0} is 1 away, while the one at {-3, 0},
    // nearest to the shooter, has a squared distance of 82.
    EXPECT_EQ(f->Find(list, {6, -1, 0}), list[2].get());
}

TEST_F(FinderTest, MinHpHasNoUpperBound) {
    // A search that began from a fixed minimum below 20000 would find nothing here.
    Dummy* big = Enemy(5, 0, 20000);
    EXPECT_EQ(Find(TYPE_FIND_ENEMY::MIN_HP), big);
    Dummy* low = Enemy(7, 0, 300);
    Enemy(8, 0, 300);  // a tie keeps the earlier
    Enemy(1, -5, 10);  // lower, but below
    Enemy(2, 0, 0);    // dead
    EXPECT_EQ(Find(TYPE_FIND_ENEMY::MIN_HP), low);
}

TEST_F(FinderTest, RandomFollowsTheSeededSourceAndSkipsTheUnfit) {
    for (int i = 0; i < 6; ++i) Enemy(1.0f + i, 0);
    Enemy(0, -3);  // never fits
    // Reseeding restarts the random sequence, so two calls with one seed must give the same 12
    // picks as long as the list is unchanged.
    auto pick = [&](std::uint64_t seed) {
        engine::Random::Seed(seed);
        std::vector<IObject*> picks;
        for (int i = 0; i < 12; ++i) picks.push_back(Find(TYPE_FIND_ENEMY::RANDOM));
        return picks;
    };
    std::vector<IObject*> first = pick(7);
    EXPECT_EQ(first, pick(7));  // the same seed, the same picks
    std::set<IObject*> seen(first.begin(), first.end());
    // Guards against a finder that returns one fixed unit, which would pass the repeat check
    // above.
    EXPECT_GT(seen.size(), 1u);
    EXPECT_FALSE(seen.count(list.back().get()));
    EXPECT_FALSE(seen.count(nullptr));
}

TEST_F(FinderTest, ExclusionSearchesLeaveOutTheListedUnits) {
    Dummy* a = Enemy(2, 0, 50);
    Dummy* b = Enemy(4, 0, 80);
    // Exclusion goes by the game object's instance ID, not by pointer or list index.
    const std::vector<int> exceptA{a->gameObject()->GetInstanceID()};
    for (TYPE_FIND_ENEMY t : {TYPE_FIND_ENEMY::FIRST_WAVE, TYPE_FIND_ENEMY::NEAREST, TYPE_FIND_ENEMY::MIN_HP,
                              TYPE_FIND_ENEMY::RANDOM}) {
        auto f = FindEnemyFactory::Create(t);
        f->Init(shooter);
        // Unit a is first in the list, nearest and lowest in HP, so b can win under those three
        // rules only if a is really left out. For the random rule b is the only candidate left.
        EXPECT_EQ(f->Find(list, {0, 0, 0}, exceptA), b) << EnumName(t);
        EXPECT_EQ(
            f->Find(list, {0, 0, 0}, {a->gameObject()->GetInstanceID(), b->gameObject()->GetInstanceID()}),
            nullptr);
    }
}

TEST_F(FinderTest, ChainLightningJumpsToTheNearestFreshUnitInsideTheDamageBounds) {
    // The test hands the finder only the shooter and the list, so the damage bounds have to reach
    // it through this field component.
    auto* field = engine::GameObject::Create("Field")->AddComponent<ScenePlayController>();
    field->boundDamageL = -10;
    field->boundDamageR = 10;
    field->boundDamageD = -5;
    field->boundDamageT = 5;
    Enemy(0.5f, 0);               // within 1 of the start
    Enemy(12, 0);                 // outside the bounds
    Dummy* below = Enemy(0, -3);  // below the shooter: allowed here
    Dummy* struck = Enemy(0, -2);
    auto f = FindEnemyFactory::Create(TYPE_FIND_ENEMY::NEAREST, true);
    f->Init(shooter);
    // The unit at 0.5 is too close, the one at x = 12 lies beyond the right bound of 10 and struck
    // is excluded by ID. That leaves below, 3 units away.
    EXPECT_EQ(f->Find(list, {0, 0, 0}, {struck->gameObject()->GetInstanceID()}), below);
    // Without an exclusion list there is no minimum distance, so the unit at 0.5 wins, and the two
    // units below the shooter are rejected again.
    EXPECT_EQ(f->Find(list, {0, 0, 0}), list[0].get());  // the plain search is the nearest rule
}

TEST_F(FinderTest, FactoriesCacheEnemyFindersAndMapUnknownTypesToRandom) {
    FindEnemyFactory& f = FindEnemyFactory::Instance();
    EXPECT_EQ(f.GetAlgori(TYPE_FIND_ENEMY::NEAREST), f.GetAlgori(TYPE_FIND_ENEMY::NEAREST));
    EXPECT_NE(f.GetAlgori(TYPE_FIND_ENEMY::NEAREST), f.GetAlgori(TYPE_FIND_ENEMY::MIN_HP));
    // 9 is cast to a value the factory does not know, and the dynamic_cast shows that the random
    // finder answers for it instead of null.
    EXPECT_NE(dynamic_cast<FindEnemyRamdom*>(f.GetAlgori(static_cast<TYPE_FIND_ENEMY>(9))), nullptr);
    FindPlayerFactory& p = FindPlayerFactory::Instance();
    EXPECT_EQ(p.GetAlgori(TYPE_FIND_PLAYER::MIN_HP), p.GetAlgori(TYPE_FIND_PLAYER::MIN_HP));
}

TEST_F(FinderTest, PlayerFindersPickAmongTheLiveUnitsOfTheMode) {
    AbsPlayerController* novice = Spawn(HERO::NOVICE1, 0, {-2, 0, 0});  // ATK 10
    AbsPlayerController* gon = Spawn(HERO::GON, 0, {-1, 4, 0});         // ATK 130
    AbsPlayerController* agent = Spawn(HERO::AGENT_K, 0, {-1, -1, 0});  // ATK 140
    app.StepSeconds(0.3, 0.02f);
    Hit(gon, 60);
    Hit(shooter, 30);
    FindPlayerFactory& p = FindPlayerFactory::Instance();
    auto minHp = p.GetAlgori(TYPE_FIND_PLAYER::MIN_HP);
    auto maxDamage = p.GetAlgori(TYPE_FIND_PLAYER::MAX_DAMAGE);
    EXPECT_EQ(minHp->Find(), gon);
    EXPECT_EQ(maxDamage->Find(), agent);
    novice->AutoDie();  // the first novice is dead: passed over
    agent->AutoDie();
    EXPECT_EQ(maxDamage->Find(), gon);

    // Each enemy measures from itself, even with the finders made one after the other.
    Dummy* right = Enemy(3, -1);
    Dummy* left = Enemy(-3, -1);
    auto fromRight = p.GetAlgori(TYPE_FIND_PLAYER::NEAREST);
    fromRight->Init(right);
    auto fromLeft = p.GetAlgori(TYPE_FIND_PLAYER::NEAREST);
    fromLeft->Init(left);
    // From {3, -1} the squared distance is 10 to the shooter and 41 to gon. From {-3, -1} it is 10
    // and 29; the dead novice would have been nearer at 2.
    EXPECT_EQ(fromRight->Find(), shooter);  // heroes only are left alive: the nearest, not the first
    EXPECT_EQ(fromLeft->Find(), shooter);
    // The finder is not initialised again, so Find must read its owner's position at call time:
    // gon is now at squared distance 1, the shooter at 26.
    left->transform()->SetPosition({-1, 5, 0});
    EXPECT_EQ(fromLeft->Find(), gon);
    EXPECT_EQ(fromRight->Find(), shooter);

    for (AbsPlayerController* u : {shooter, gon}) u->AutoDie();
    EXPECT_EQ(minHp->Find(), nullptr);
    EXPECT_EQ(fromRight->Find(), nullptr);
    Context::modePlay = MODE_PLAY::TRAINING_MODE;  // no lists registered for it
    EXPECT_EQ(maxDamage->Find(), nullptr);
}

TEST_F(FinderTest, TheMainFieldServesItsListsToTheFindersWhileItExists) {
    // Takes the fixture's own lists out of normal mode first, so that the field created next is
    // the one that answers for it.
    PlayerManagers::Unregister(MODE_PLAY::NORMAL_MODE, &side);
    auto* field = engine::GameObject::Create("Field")->AddComponent<PlayerInGameManager>();
    EXPECT_EQ(PlayerManagers::Current(), field);
    EXPECT_TRUE(field->IsLose());  // an empty field is beaten
    field->ListHeroes.push_back(shooter);
    EXPECT_FALSE(field->IsLose());
    EXPECT_EQ(FindPlayerFactory::Instance().GetAlgori(TYPE_FIND_PLAYER::MIN_HP)->Find(), shooter);
    // The dead hero stays in ListHeroes, so IsLose has to look at whether units live and not at
    // the list's size.
    shooter->AutoDie();
    EXPECT_TRUE(field->IsLose());
    // Immediate destruction ends the registration within this call; the next check runs without a
    // frame step in between.
    engine::Object::DestroyImmediate(field->gameObject());
    EXPECT_EQ(PlayerManagers::Current(), nullptr);
}

}  // namespace
