/*
 * Checks how the ship makes novices over time and drops them on the field, and how a supply box
 * opens and pays. ShipTest puts a ship next to the field and counts three hub events, so a test
 * can tell a launched drop from a refused one before a unit appears. The tests step the app
 * through time themselves and look just before and just after a delay. Most set stock, limits or
 * chances by hand first, then read the outcome from the ship, the field, the profile or a
 * relaunched profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FieldFixture.h"
#include "engine/ui/Text.h"
#include "game/config/ProductConfig.h"
#include "game/data/ProductData.h"
#include "game/modes/production/ShipController.h"
#include "game/modes/production/SuppliesController.h"
#include "game/ui/Localization.h"

namespace {

// The ship beside the field, listening to the hub; the channels it raises counted.
class ShipTest : public FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Ship");
        go->transform()->SetPosition({-8, 3, 0});
        ship = go->AddComponent<ShipController>();
        // Registered before the first step, so an event raised while the ship starts would count
        // too; the tests rely on the counters still being 0 after that step.
        hub->OnDispatchNovice.AddListener(this, 1, [this] { ++dispatched; });
        hub->OpenSuppliesBox.AddListener(this, 2, [this] { ++boxOpenings; });
        hub->OnUpdateShipTier.AddListener(this, 3, [this] { ++tierRises; });
        app.Step();  // the ship starts: full
    }
    int Novices() const { return static_cast<int>(field->GetPlayerNormal().size()); }

    ShipController* ship = nullptr;
    int dispatched = 0, boxOpenings = 0, tierRises = 0;
};

TEST_F(ShipTest, EveryLaunchStartsFullAndATapDropsANoviceBesideTheShipAfterAFifthOfASecond) {
    ASSERT_GT(buffs->MaxHeroBall, 1);
    EXPECT_EQ(ship->totalPreProducedShip, buffs->MaxHeroBall);
    // Rules out the second tier, so the dropped unit can be checked as NOVICE1.
    buffs->Tier2AppearChance = 0;
    ship->OpenShip();
    EXPECT_EQ(dispatched, 1);
    EXPECT_EQ(boxOpenings, 1);
    app.StepSeconds(0.1);
    EXPECT_EQ(Novices(), 0);
    // The tap still raises OpenSuppliesBox, so a box can be opened while a drop is under way.
    ship->OpenShip();  // an opening runs: no second drop
    EXPECT_EQ(dispatched, 1);
    EXPECT_EQ(boxOpenings, 2);
    // 0.1 + 0.15 = 0.25 s since the first tap, just past the fifth of a second.
    app.StepSeconds(0.15);
    ASSERT_EQ(Novices(), 1);
    AbsPlayerController* dropped = field->GetPlayerNormal()[0];
    EXPECT_EQ(dropped->codeName, HERO::NOVICE1);
    EXPECT_EQ(dropped->TypeAppear(), 1);
    // A full ship holds a full period of progress: the dropped novice is made again at once.
    EXPECT_EQ(ship->totalPreProducedShip, buffs->MaxHeroBall);
    EXPECT_LT(ship->produceTimePassed, 0.1f);
    EXPECT_EQ(profile->Production->CurrentTierNoviceReceived, 1);
    EXPECT_EQ(profile->Formation->CampaignNovices.size(), 1u);  // saved with the drop
    EXPECT_EQ(Relaunch().Production->NoviceProductedForExpert, 1);
}

TEST_F(ShipTest, ProductionFillsOverVirtualTimeUpToTheCapacity) {
    const float period = buffs->ProductBallTime;
    ASSERT_GT(period, 0.0f);
    // Start() filled the ship, so stock and progress are both cleared to time one novice from
    // nothing.
    ship->totalPreProducedShip = 0;
    ship->produceTimePassed = 0;
    app.StepSeconds(period - 0.1, 0.02f);
    EXPECT_EQ(ship->totalPreProducedShip, 0);
    app.StepSeconds(0.2, 0.02f);  // reached in one frame, counted in the next; the surplus dropped
    EXPECT_EQ(ship->totalPreProducedShip, 1);
    EXPECT_LT(ship->produceTimePassed, 0.1f);
    // A boost with effect 2 halves the time per novice.
    profile->Production->BoostType = PRODUCT_BOOST_TYPE::GEM;
    // The end time is taken from the app's clock, because the boost is timed there and not on the
    // machine's clock.
    profile->Production->ProductionBoostEndTime = app.clock().Now().AddHours(1);
    ASSERT_NE(profile->Production->GetCurrentBoostCfg(), nullptr);
    const float effect = profile->Production->GetCurrentBoostCfg()->Effect;
    // The extra 0.1 s covers the frame in which the finished novice is counted.
    app.StepSeconds(period / effect + 0.1, 0.02f);
    EXPECT_EQ(ship->totalPreProducedShip, 2);
    // Twice the unboosted time for a full ship, so the count would pass the capacity if nothing
    // held it.
    app.StepSeconds(period * buffs->MaxHeroBall * 2, 0.1f);
    EXPECT_EQ(ship->totalPreProducedShip, buffs->MaxHeroBall);  // stops at the capacity
}

TEST_F(ShipTest, AFullFieldRefusesATapWithAWarningAndAutoPlaySilently) {
    // The two units spawned below bring the field exactly to its limit, which is already enough to
    // refuse.
    buffs->MaxNoviceInBattle = 2;
    field->Spawn(HERO::NOVICE1, {-3, 0, 0});
    field->Spawn(HERO::NOVICE1, {-4, 0, 0});
    ship->OpenShip();
    EXPECT_EQ(warnings, std::vector<std::string>{"MaxNoviceWarning"});
    // Both counters only go up, so a sum of 0 means that neither event was raised.
    EXPECT_EQ(dispatched + boxOpenings, 0);
    ship->OnAuto();
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(dispatched + boxOpenings, 0);
}

TEST_F(ShipTest, TheSecondTierChanceFollowsTheRoll) {
    // The two ends of the range make the outcome certain, so no random seed is needed.
    for (float chance : {0.0f, 100.0f}) {
        buffs->Tier2AppearChance = chance;
        for (int i = 0; i < 6; ++i) {
            // Restocked on each pass, since an empty ship drops nothing.
            ship->totalPreProducedShip = 5;
            ship->AutoPlayAction();
            app.StepSeconds(0.25);
        }
        // The field is not cleared between the two chances, so the units are counted by code and
        // not in total.
        const HERO code = chance > 0 ? HERO::NOVICE2 : HERO::NOVICE1;
        EXPECT_EQ(Count(code), 6) << chance;
        for (AbsPlayerController* u : field->UnitsOf(code)) EXPECT_EQ(u->typeCombine, chance > 0 ? 2 : 0);
    }
}

TEST_F(ShipTest, TheTierRisesOnTheDropPastItsLimitUpToTheLastTier) {
    const std::vector<int>& limits = config->ProductCfg->ProductLimit;
    ASSERT_GE(limits.size(), 2u);
    // Keeps the field limit from refusing the drop, so only the tier limit is tested.
    buffs->MaxNoviceInBattle = 1000;
    // The counter stands exactly at the limit and the tier has not risen yet; the one drop below
    // takes it past.
    profile->Production->CurrentTierNoviceReceived = buffs->ProductLimit;
    ship->totalPreProducedShip = 1;
    ship->AutoPlayAction();
    app.StepSeconds(0.25);
    EXPECT_EQ(profile->Production->CurrentTier, 1);
    EXPECT_EQ(profile->Production->CurrentTierNoviceReceived, 0);
    EXPECT_EQ(tierRises, 1);
    EXPECT_EQ(buffs->ProductLimit, limits[1]);  // recomputed for the new tier
    EXPECT_EQ(Relaunch().Production->CurrentTier, 1);

    profile->Production->CurrentTier = static_cast<int>(limits.size()) - 1;
    // ProductLimit belongs to the tier it was computed for, so it is refreshed after the tier is
    // set by hand.
    buffs->UpdateBuff();
    profile->Production->CurrentTierNoviceReceived = buffs->ProductLimit + 5;
    // Called directly with the counter 5 past the limit: with no further tier, both the tier and
    // the counter stay as they are.
    ship->UpdateShipTier();
    EXPECT_EQ(profile->Production->CurrentTier, static_cast<int>(limits.size()) - 1);
    EXPECT_EQ(profile->Production->CurrentTierNoviceReceived, buffs->ProductLimit + 5);
}

TEST_F(ShipTest, AnEmptyShipOrAnUnplacedUnitCountsNoDrop) {
    ship->totalPreProducedShip = 0;
    ship->Spawn();
    EXPECT_EQ(profile->Production->NoviceProductedForExpert, 0);
    engine::Object::Destroy(field->gameObject());
    // The destruction takes effect with the frame, so the field is gone only after this step.
    app.Step();
    ship->totalPreProducedShip = 2;
    ship->Spawn();  // no field to place it on
    EXPECT_EQ(profile->Production->NoviceProductedForExpert, 0);
    EXPECT_EQ(profile->Production->CurrentTierNoviceReceived, 0);
    // The failed placement leaves the stock alone: both novices are still there for a later drop.
    EXPECT_EQ(ship->totalPreProducedShip, 2);
}

TEST_F(ShipTest, TheTierLabelShowsTheTierAsARomanNumeralAndNothingPastTheFourth) {
    // A table of its own keeps the expected labels independent of the shipped texts.
    Localization::LoadCSV("Key,English\nBallTier,Tier {0}\n", true);
    ship->shipTierLb = engine::GameObject::Create("Tier")->AddComponent<engine::ui::Text>();
    for (const auto& [tier, label] :
         std::vector<std::pair<int, std::string>>{{0, "Tier I"}, {3, "Tier IV"}, {4, "Tier "}}) {
        profile->Production->CurrentTier = tier;
        // Setting the tier does not redraw the label; the language event does.
        hub->OnChangeLanguage.Raise();
        EXPECT_EQ(ship->shipTierLb->text(), label) << tier;
    }
    // The texts are shared by the whole process, so this table must not reach the next test.
    Localization::Reset();
}

TEST_F(ShipTest, ASupplyBoxIsReadyHalfASecondAfterItShowsAndTheNextOpeningOpensIt) {
    auto* box = engine::GameObject::Create("Box")->AddComponent<SuppliesController>();
    config->ProductCfg->SupplyGemRate = 0;
    config->ProductCfg->SupplyGoldFactor = 10;
    const std::int64_t gold = profile->GetResouces(RESOURCE::GOLD);
    const std::int64_t gems = profile->GetResouces(RESOURCE::GEM);
    hub->ActiveSuppliesBox.Raise();
    hub->OpenSuppliesBox.Raise();  // too early: not ready yet
    EXPECT_FALSE(box->isOpening);
    // 0.05 s past the half second the box needs before it can be opened.
    app.StepSeconds(0.55);
    EXPECT_TRUE(box->canClick);
    hub->ActiveSuppliesBox.Raise();  // a second call while ready is ignored
    hub->OpenSuppliesBox.Raise();
    EXPECT_TRUE(box->isOpening);
    app.StepSeconds(0.55);
    EXPECT_FALSE(box->isOpening);
    EXPECT_EQ(profile->Production->SuppliesReceived, 1);
    // Gold at player level 1 is the base; a gem rate of 0 still wins on a roll of 0.
    const std::int64_t goldGain = profile->GetResouces(RESOURCE::GOLD) - gold;
    const std::int64_t gemGain = profile->GetResouces(RESOURCE::GEM) - gems;
    // Exactly one of the two is paid. The gold factor of 10 adds nothing at level 1, so the gold
    // is the bare base.
    EXPECT_TRUE((goldGain == config->ProductCfg->SupplyGoldBase && gemGain == 0) ||
                (gemGain == config->ProductCfg->SupplyGemAmount && goldGain == 0));
    EXPECT_EQ(Relaunch().Production->SuppliesReceived, 1);
}

}  // namespace
