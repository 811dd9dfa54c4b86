/*
 * Checks how a mini boss gets its attacks and fires them, and which mistakes in its template are
 * caught on loading. The first two tests set the zone's stage before spawning, because the attack
 * set is settled from that stage when the boss appears. The second then steps the game until the
 * volley lowers a hero's health. The last needs no stage: it feeds a faulty template through
 * ConfigReader and looks for the collected errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/time/Time.h"
#include "game/battle/AbsAttackMiniBossController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/EnemyTemplate.h"
#include "game/bullets/shots/SalvixBaseShot.h"
#include "game/config/ConfigReader.h"
#include "tests/game/stages/StageFixture.h"

namespace {

TEST_F(StageTest, AMiniBossTakesItsAttackSetFromTheZoneStage) {
    // The pairs sit on the edges of the ranges: 199 still gives set 0 and 200 gives set 1, 399
    // still gives 1 and 400 gives 2, and 600 starts over at set 0.
    for (auto [stage, set] :
         std::vector<std::pair<int, int>>{{1, 0}, {199, 0}, {200, 1}, {399, 1}, {400, 2}, {600, 0}}) {
        SCOPED_TRACE(stage);
        Zone().SetCurrentStage(stage);
        for (const char* name : {"MiniBoss_Crab", "Boss_Hydra"}) {
            AbsEnemyController* boss = SpawnBoss(scene, name);
            ASSERT_NE(boss, nullptr);
            auto* attack = dynamic_cast<AbsAttackMiniBossController*>(boss->attackController);
            ASSERT_NE(attack, nullptr);
            ASSERT_EQ(attack->AllWave.size(), 3u);
            // The lines below index and loop over lsWave; an empty list would make the index
            // invalid and let the loop pass without checking a wave.
            ASSERT_FALSE(attack->lsWave.empty());
            EXPECT_EQ(attack->lsWave[0].id, attack->AllWave[static_cast<std::size_t>(set)][0].id);
            for (const WaveEnemyParameter& w : attack->lsWave) {
                ASSERT_NE(w.wave, nullptr) << w.id;
                EXPECT_FLOAT_EQ(w.wave->m_Damage, 5 * w.damageRate);
            }
        }
    }
    // A stage below zero must still give a usable index, since the result picks an entry of
    // AllWave.
    EXPECT_EQ(AbsAttackMiniBossController::SetIndexForStage(-1), 0);
}

TEST_F(StageTest, TheMiniBossVolleyComesFromItsAttackClipAndHitsTheSquad) {
    Zone().SetCurrentStage(400);
    AbsPlayerController* novice = field->Spawn(HERO::NOVICE1, {-2, -0.4f, 0}, false, false);
    ASSERT_NE(novice, nullptr);
    app.StepSeconds(1);
    // Full health is read after the hero has had a second in the field and before the boss exists,
    // so a later drop below it marks the hit.
    const double full = novice->HpCurrent();
    AbsEnemyController* boss = SpawnBoss(scene, "MiniBoss_Crab");
    ASSERT_NE(boss, nullptr);
    auto* attack = dynamic_cast<AbsAttackMiniBossController*>(boss->attackController);
    EXPECT_EQ(attack->lsWave[0].id, "MiniBoss_Crab_SHOT_3");
    // No timed fire: nothing reaches the squad during the entry and the staged start.
    const double hit = StepUntil([&] { return novice->HpCurrent() < full; }, 15);
    ASSERT_GT(hit, 0) << "the volley never hit";
    EXPECT_GT(hit, 5.0);
    EXPECT_TRUE(boss->isInit);
}

TEST(EnemyTemplateTest, AMiniBossNeedsThreeSetsAndKnownAnimationStates) {
    // One document carries all five faults: one attack set in place of three, a fire rate of 0, a
    // second attack with a single muzzle listed, a next state that is not defined, and an event at
    // time 2 in a clip of length 1.
    ConfigReader reader("enemies/Bad.json");
    std::optional<nlohmann::json> doc = reader.ParseText(R"({
        "Name": "Bad", "isMiniBoss": true, "Size": [1, 1], "HitBox": [1, 1], "Muzzles": [[0, 0]],
        "HealthBar": [0, 1],
        "AttackSets": [{"Attacks": [{"pattern": "P", "fireRate": 1}, {"pattern": "Q", "fireRate": 0}]}],
        "Animations": [{"name": "A", "length": 1, "next": "Nowhere",
                        "events": [{"time": 2, "function": "Shoot"}]}]})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(LoadConfigTable<EnemyTemplate>(*doc, reader), nullptr);
    std::vector<std::string> faults;
    for (const ConfigError& e : reader.Errors()) faults.push_back(e.Message());
    // Searches all messages for a fragment, so neither the order of the faults nor their full
    // wording matters.
    auto has = [&](const std::string& part) {
        for (const std::string& f : faults)
            if (f.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("3 attack sets"));
    EXPECT_TRUE(has("must be above 0"));
    EXPECT_TRUE(has("has no muzzle"));
    EXPECT_TRUE(has("Nowhere"));
    EXPECT_TRUE(has("time outside the clip"));
}

}  // namespace
