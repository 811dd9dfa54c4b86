#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "engine/time/Time.h"
#include "game/data/BuffData.h"
#include "game/data/ProductData.h"
#include "game/modes/production/ShipController.h"

namespace {

class AutoPlayTest : public FieldTest {
  protected:
    // Tiers held on the field, each novice counting 2^(tier - 1): merges keep the sum.
    int Weight() const {
        int sum = 0;
        for (AbsPlayerController* u : field->ListNovices) sum += 1 << (EnumToInt(u->codeName) - 1);
        return sum;
    }
    int Ticks() const { return ticks; }
    void CountTicks() {
        hub->OnAutoPlayFrame.AddListener(this, 9, [this] { ++ticks; });
    }
    int ticks = 0;
};

TEST_F(AutoPlayTest, AMinuteOfAutoPlayMergesTheFieldToOneUnitPerTier) {
    field->isAutoPlay = true;
    merge->doubleMergeChance = 0;
    for (int i = 0; i < 13; ++i) Place(HERO::NOVICE1, GetPositionPlayer::Instance()->GetEmptyPosition());
    Place(HERO::NOVICE10, {-2, 2, 0});
    Place(HERO::NOVICE10, {-2, -2, 0});  // never merged automatically
    CountTicks();
    app.StepSeconds(60);
    // 13 = 8 + 4 + 1: NOVICE4, NOVICE3 and NOVICE1 remain.
    EXPECT_EQ(Weight(), 13 + 2 * (1 << 9));
    for (HERO code : {HERO::NOVICE1, HERO::NOVICE3, HERO::NOVICE4})
        EXPECT_EQ(Count(code), 1) << EnumName(code);
    EXPECT_EQ(Count(HERO::NOVICE2), 0);
    EXPECT_EQ(Count(HERO::NOVICE10), 2);
    // Ticks every 0.3 s after the 2 s start delay.
    EXPECT_NEAR(Ticks(), (60 - 2) / 0.3, 12);
    // The saved field is the merged one.
    EXPECT_EQ(profile->Formation->CampaignNovices.size(), 5u);
}

TEST_F(AutoPlayTest, AutoPlayAndTheShipFillTheFieldUpToItsCap) {
    field->isAutoPlay = true;
    buffs->MaxNoviceInBattle = 6;
    engine::GameObject* go = engine::GameObject::Create("Ship");
    go->transform()->SetPosition({-8, 3, 0});
    go->AddComponent<ShipController>();
    app.StepSeconds(60);
    EXPECT_LE(static_cast<int>(field->ListNovices.size()), 6);
    EXPECT_GE(field->ListNovices.size(), 4u);
    EXPECT_GT(profile->Production->NoviceProductedForExpert, 10);
    int highest = 0;
    for (AbsPlayerController* u : field->ListNovices) highest = std::max(highest, EnumToInt(u->codeName));
    EXPECT_GE(highest, 3);
}

TEST_F(AutoPlayTest, HeldAndNewUnitsAreSkippedAndTheNextEligiblePairIsTaken) {
    field->isAutoPlay = true;
    merge->doubleMergeChance = 0;
    AbsPlayerController* held = Place(HERO::NOVICE1, {-6, 0, 0});
    Place(HERO::NOVICE1, {-6, 2, 0});
    AbsPlayerController* fresh = Place(HERO::NOVICE2, {-3, 0, 0});
    fresh->isNew = true;
    Place(HERO::NOVICE2, {-3, 2, 0});
    Place(HERO::NOVICE3, {-1, 1, 0});
    Place(HERO::NOVICE3, {-1, -1, 0});
    merge->currentControlledNovice = held;
    app.StepSeconds(3.5);
    EXPECT_EQ(Count(HERO::NOVICE1), 2);
    EXPECT_EQ(Count(HERO::NOVICE2), 2);
    EXPECT_EQ(Count(HERO::NOVICE4), 1);
}

TEST_F(AutoPlayTest, CancellingAMovingPairFreesBothUnits) {
    field->isAutoPlay = true;
    field->timeDelayAuto = 0;
    AbsPlayerController* a = Place(HERO::NOVICE5, {-6, 0, 0});
    AbsPlayerController* b = Place(HERO::NOVICE5, {-2, 2, 0});
    app.StepSeconds(0.4);  // the first tick takes the pair
    ASSERT_FALSE(a->CanMerge());
    ASSERT_FALSE(b->CanMerge());
    merge->CancelAllCurrentAutoPlay();
    EXPECT_TRUE(a->CanMerge());
    EXPECT_TRUE(b->CanMerge());
    field->isAutoPlay = false;
    app.StepSeconds(0.5);
    EXPECT_EQ(Count(HERO::NOVICE5), 2);  // the cancelled moves never merge
    // Either unit can be picked up and merged again.
    merge->Merge(a, b);
    EXPECT_EQ(Count(HERO::NOVICE6), 1);
}

TEST_F(AutoPlayTest, ADoubleTapOnAUnitOfAMovingPairStopsThePairAndMergesItsOwn) {
    field->isAutoPlay = true;
    field->timeDelayAuto = 0;
    merge->doubleMergeChance = 0;
    AbsPlayerController* a = Place(HERO::NOVICE3, {-6, 0, 0});
    AbsPlayerController* b = Place(HERO::NOVICE3, {-2, 2, 0});
    app.StepSeconds(0.35);  // the first tick takes the pair and its moves begin
    ASSERT_FALSE(a->CanMerge());
    field->isAutoPlay = false;
    // The double tap holds a unit of the pair through the API (the pointer cannot pick a reserved unit).
    merge->currentControlledNovice = b;
    merge->isCheckDoubleClick = true;
    merge->firstClickTimeStamp = engine::Time::unscaledTime();
    merge->ManualMerge(b->transform()->position());
    app.StepSeconds(0.5);
    EXPECT_EQ(Count(HERO::NOVICE3), 0);
    EXPECT_EQ(Count(HERO::NOVICE4), 1);  // one merge: the double tap's
    EXPECT_EQ(Count(HERO::NOVICE5), 0);
}

TEST_F(AutoPlayTest, TimedAutoPlayEndsWithItsTimeAndThePermanentBuffIsTheAutoProductOne) {
    CountTicks();
    profile->Production->AutoPlayState = true;
    profile->Production->AutoPlayEndTime = app.clock().Now().AddMinutes(-1);
    EXPECT_FALSE(field->IsAutoPlay());
    app.StepSeconds(4);
    EXPECT_EQ(Ticks(), 0);
    profile->Production->AutoPlayEndTime = app.clock().Now().AddMinutes(5);
    EXPECT_TRUE(field->IsAutoPlay());
    profile->Production->AutoPlayState = false;  // the player's switch
    EXPECT_FALSE(field->IsAutoPlay());
    profile->Production->AutoPlayState = true;
    profile->Production->AutoPlayEndTime = app.clock().Now().AddMinutes(-1);
    profile->BuffData->AddBuff(BUFF::AUTO_PRODUCT, -1);
    EXPECT_TRUE(field->IsAutoPlay());
}

}  // namespace
