/*
 * Checks the main field's bookkeeping: which units stand, how they enter, how large they are drawn
 * and what reaches the saved formation. Most tests spawn units and compare the field's lists with
 * the profile; others start from a saved formation and let the restore or the edit event bring the
 * field in line. The last tests cover reuse, where spawning hands back units and bullets made
 * earlier instead of building new ones. Profile and field are shared within a test, so the order
 * of spawns matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FieldFixture.h"
#include "engine/objects/ObjectWorld.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/bullets/shots/ShotTemplates.h"
#include "game/data/OtherData.h"
#include "game/modes/field/MainField.h"

namespace {

class MainFieldTest : public FieldTest {};

TEST_F(MainFieldTest, AnEmptyFieldIsLostAndSavesEmptyLists) {
    EXPECT_TRUE(field->IsLose());
    // A stale entry is planted so that the save has to clear it; with a list empty from the start
    // the check would prove nothing.
    profile->Formation->CampaignNovices.push_back({HERO::NOVICE10, {}});
    field->SaveFormation(false);
    EXPECT_TRUE(profile->Formation->CampaignNovices.empty());
    EXPECT_TRUE(profile->Formation->CampaignFormation.empty());
    EXPECT_EQ(Relaunch().Formation->CampaignNovices.size(), 0u);
}

TEST_F(MainFieldTest, TheFirstNoviceFiveRaisesTheHighestTierAndRescalesEveryNovice) {
    // This unit is kept through the whole test to show that novices already standing are rescaled,
    // not just new arrivals.
    AbsPlayerController* one = field->Spawn(HERO::NOVICE1, {-3, 0, 0});
    EXPECT_FLOAT_EQ(one->transform()->localScale().x, Context::GetScaleNovice(0, HERO::NOVICE1));
    field->Spawn(HERO::NOVICE5, {-4, 0, 0});
    EXPECT_EQ(profile->Formation->HighestNovice, 5);
    EXPECT_EQ(profile->Other->typeScaleHero, 2);
    EXPECT_FLOAT_EQ(one->transform()->localScale().x, Context::GetScaleNovice(2, HERO::NOVICE1));
    // A lower tier arriving later must not pull the record back: the highest stays 5 and the scale
    // type stays 2.
    field->Spawn(HERO::NOVICE4, {-5, 0, 0});
    EXPECT_EQ(profile->Formation->HighestNovice, 5);
    EXPECT_EQ(profile->Other->typeScaleHero, 2);
    // The first hero ends the scaling: every novice at 1.
    field->Spawn(HERO::LISA, {-2, 0, 0});
    EXPECT_EQ(profile->Other->typeScaleHero, 5);
    EXPECT_FLOAT_EQ(one->transform()->localScale().x, 1.0f);
}

TEST_F(MainFieldTest, TheEntryFollowsTheSpawnFlagsAndAHeroStandsOnceAtMost) {
    // The flags after the position choose the entry: none gives 0, the first alone 1, the first
    // two 2, the first and fourth 4. Adding the third to that last pair brings it back to 0.
    EXPECT_EQ(field->Spawn(HERO::NOVICE1, {-3, 0, 0})->TypeAppear(), 0);
    EXPECT_EQ(field->Spawn(HERO::NOVICE1, {-3, 0, 0}, true)->TypeAppear(), 1);
    EXPECT_EQ(field->Spawn(HERO::NOVICE1, {-3, 0, 0}, true, true)->TypeAppear(), 2);
    EXPECT_EQ(field->Spawn(HERO::NOVICE1, {-3, 0, 0}, true, false, false, true)->TypeAppear(), 4);
    EXPECT_EQ(field->Spawn(HERO::NOVICE1, {-3, 0, 0}, true, false, true, true)->TypeAppear(), 0);  // offline
    EXPECT_EQ(field->Spawn(HERO::NONE, {}), nullptr);
    ASSERT_NE(field->Spawn(HERO::GON, {-2, 0, 0}), nullptr);
    // Refused although the spot differs: the limit goes by hero code, while the novices above
    // could share one position.
    EXPECT_EQ(field->Spawn(HERO::GON, {-2, 1, 0}), nullptr);
    // A unit spawned while a hero is held stands behind it.
    Context::selectedHero = field->FindHero(HERO::GON);
    // The requested z was 0; the 5 comes from the held hero alone.
    EXPECT_FLOAT_EQ(field->Spawn(HERO::NOVICE2, {-3, 0, 0})->transform()->position().z, 5);
}

TEST_F(MainFieldTest, ADespawnedCodeKeepsItsPlaceInTheSaveOrder) {
    AbsPlayerController* a = field->Spawn(HERO::NOVICE3, {-3, 0, 0});
    field->Spawn(HERO::NOVICE1, {-4, 0, 0});
    // This removes the only NOVICE3, yet its code keeps entry 0. Were the entry erased with its
    // last unit, NOVICE1 would move to the front and the saved order would change.
    field->Despawn({a});
    field->Spawn(HERO::NOVICE3, {-5, 0, 0});
    ASSERT_EQ(field->DicPlayers().size(), 2u);
    EXPECT_EQ(field->DicPlayers()[0].first, HERO::NOVICE3);
    field->SaveFormation(false);
    EXPECT_EQ(profile->Formation->CampaignNovices[0].CodeName, HERO::NOVICE3);
    EXPECT_EQ(field->ListNovices.size(), 2u);
}

TEST_F(MainFieldTest, TheRestoreKeepsUnitsInTheBandAndMovesTheOthers) {
    // Read from the grid rather than written as a number, so the out-of-band case stays three
    // units beyond the edge if the camera changes.
    const float xMin = GetPositionPlayer::Instance()->posXMoveMin;
    profile->Formation->CampaignNovices = {{HERO::NOVICE2, {-3, 1, 0}}, {HERO::NOVICE2, {0, 1, 0}}};
    FormationUnit atEdge(HERO::LISA), beyond(HERO::GON);
    atEdge.Position = {0, 1, 0};
    beyond.Position = {xMin - 3, 1, 0};
    profile->Formation->CampaignFormation = {atEdge, beyond};
    field->OnFinishLoadScene();
    ASSERT_EQ(field->ListNovices.size(), 2u);
    EXPECT_FLOAT_EQ(field->ListNovices[0]->transform()->position().x, -3);
    EXPECT_NE(field->ListNovices[1]->transform()->position().x, 0);  // x = 0 is outside: a free spot
    // The same x = 0 that moved a novice is kept for a hero, so the two kinds have different
    // right-hand limits. Beyond the left edge a hero is clamped: xMin - 3 becomes xMin.
    EXPECT_FLOAT_EQ(field->FindHero(HERO::LISA)->transform()->position().x, 0);
    EXPECT_FLOAT_EQ(field->FindHero(HERO::GON)->transform()->position().x, xMin);
}

TEST_F(MainFieldTest, AFormationEditSwapsTheHeroesOnTheField) {
    field->Spawn(HERO::LISA, {-2, 0, 0}, true);
    FormationUnit gon(HERO::GON);
    profile->Formation->CampaignFormation = {gon};
    // Only the profile's list was edited; the event makes the field follow it. LISA leaves because
    // she is not listed, and GON arrives with entry 0, unlike LISA's flagged spawn.
    hub->OnUpdateFormation.Raise();
    EXPECT_EQ(field->FindHero(HERO::LISA), nullptr);
    ASSERT_NE(field->FindHero(HERO::GON), nullptr);
    EXPECT_EQ(field->FindHero(HERO::GON)->TypeAppear(), 0);
    ASSERT_EQ(Relaunch().Formation->CampaignFormation.size(), 1u);
}

}  // namespace

namespace {

TEST_F(MainFieldTest, AUnitThatLeftTheFieldComesBackAsTheNextOfItsCodeWithANewEntry) {
    // Place leaves the unit ready to merge, so the later CanMerge check shows that coming back
    // cleared that state.
    AbsPlayerController* first = Place(HERO::NOVICE2, {-3, 0, 0});
    field->Despawn({first});
    app.Step();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(field->UnitsOf(HERO::NOVICE2).empty());
    AbsPlayerController* again = field->Spawn(HERO::NOVICE2, {-5, 1, 0}, true);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->TypeAppear(), 1);
    EXPECT_FALSE(again->CanMerge());  // entering again
    EXPECT_FLOAT_EQ(again->transform()->position().x, -5);
    EXPECT_NE(field->Spawn(HERO::NOVICE2, {-6, 1, 0}), first);  // the pool is empty again
}

// The field's set-up builds (and sets up) a unit of every code ahead: a tier
// or hero first seen mid-game is one of them, and its entry builds nothing.
// So do the bullets the authored pools ask for.
TEST_F(MainFieldTest, TheSetUpMakesTheAuthoredBulletsAhead) {
    MainField::Build(nullptr);
    // A free heap as long as the bullet list means that none of the prepared bullets has been
    // handed out yet.
    for (const InitializePool& pool : ShotTemplates::InitialPools()) {
        const BulletPoolList* list = SalvixObjectPool::Instance()->ListOf(pool.m_bulletTemplate);
        ASSERT_NE(list, nullptr) << pool.m_bulletTemplate.name();
        EXPECT_EQ(list->bullets.size(), static_cast<std::size_t>(pool.m_initialPoolNum));
        EXPECT_EQ(list->freeHeap.size(), list->bullets.size());
    }
    // The loop would pass on an empty list, so this bound makes sure there was something to check.
    EXPECT_GE(ShotTemplates::InitialPools().size(), 11u);  // every novice tier at least
}

TEST_F(MainFieldTest, ATierOrHeroFirstSeenAfterSetUpIsOneBuiltAhead) {
    field->ReserveUnits();
    // The units and the object count are recorded after reserving and before spawning. A spawned
    // unit missing from the list, or a higher count, would mean that Spawn built something.
    const std::vector<AbsPlayerController*> ahead =
        engine::Object::FindObjectsOfType<AbsPlayerController>(true);
    const std::size_t objects = engine::ObjectWorld::Current()->objects().size();
    AbsPlayerController* novice = field->Spawn(HERO::NOVICE6, {-5, 1, 0});
    AbsPlayerController* hero = field->Spawn(HERO::LISA, {-7, 1, 0});
    EXPECT_EQ(engine::ObjectWorld::Current()->objects().size(), objects);
    for (AbsPlayerController* unit : {novice, hero}) {
        ASSERT_NE(unit, nullptr);
        EXPECT_NE(std::find(ahead.begin(), ahead.end(), unit), ahead.end());
        EXPECT_TRUE(unit->isInit);
        EXPECT_TRUE(unit->gameObject()->activeSelf());
    }
    // The template names confirm that each code received its own kind of unit, not just any
    // waiting one.
    EXPECT_EQ(novice->gameObject()->templateName(), "Novice_6");
    EXPECT_EQ(hero->gameObject()->templateName(), "Hero_LISA");
    EXPECT_EQ(field->ListNovices, (std::vector<AbsPlayerController*>{novice}));
    EXPECT_EQ(field->UnitsOf(HERO::LISA).size(), 1u);
    // Waiting units are off the field: nothing of them is fought or saved.
    EXPECT_EQ(field->ListHeroes.size(), 1u);
    // Many units now exist, but only the one spawned novice may be written, so the save has to go
    // by the field's lists.
    field->SaveFormation(false);
    EXPECT_EQ(profile->Formation->CampaignNovices.size(), 1u);
    app.StepSeconds(1.5);
    EXPECT_TRUE(novice->CanMerge());  // its entry ran as a fresh unit's would
}

}  // namespace
