/*
 * Checks enemy, boss and explosion lookups on a registry loaded from the campaign fixture, and
 * that damaged registries are refused. The fixture class loads the table anew for each lookup
 * test; the validation test works on the raw JSON instead.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "game/config/EnemyConfigManager.h"

namespace {

class EnemyConfigManagerTest : public ::testing::Test {
  protected:
    // A failed assertion here keeps the test body from running, so the tests may use cfg without a
    // null check.
    void SetUp() override {
        CheckedTable<EnemyConfigManager> loaded("EnemyConfigManager.json",
                                                CampaignFixture("EnemyConfigManager.json"));
        ASSERT_NE(loaded.table, nullptr) << loaded.Faults();
        // Takes ownership out of the local holder, which is destroyed when SetUp returns.
        cfg = std::move(loaded.table);
    }
    std::unique_ptr<EnemyConfigManager> cfg;
};

TEST_F(EnemyConfigManagerTest, EnemiesByIdAndUnknownIdsGiveNothing) {
    ASSERT_NE(cfg->GetEnemyConfig(2, 0), nullptr);
    EXPECT_EQ(*cfg->GetEnemyConfig(2, 0), "Enemy_B");
    EXPECT_EQ(cfg->GetEnemyConfig(3, 0), nullptr);
    EXPECT_EQ(cfg->GetEnemyConfig(-1, 0), nullptr);
}

TEST_F(EnemyConfigManagerTest, TheBossIsPickedByIndexModuloTheBossCount) {
    // Campaign stage 57 with four bosses: index 57 / 10 = 5, 5 mod 4 = 1.
    int k = EnemyConfigManager::BossIndex(MODE_PLAY::NORMAL_MODE, 99, 57);
    EXPECT_EQ(k, 5);
    EXPECT_EQ(*cfg->GetEnemyConfig(EnemyConfigManager::kBossId, k), "Boss_1");
    // The element mode uses its own boss index.
    k = EnemyConfigManager::BossIndex(MODE_PLAY::ELEMENT_MODE, 11, 57);
    // Here the second argument, 11, decides: 11 mod 4 = 3. Stage 57 would have given Boss_1.
    EXPECT_EQ(*cfg->GetEnemyConfig(EnemyConfigManager::kBossId, k), "Boss_3");
    EXPECT_EQ(*cfg->GetBossConfig(-1), "Boss_3");  // wraps instead of reading before the list
}

TEST_F(EnemyConfigManagerTest, ExplosionFallsBackToTheDefault) {
    EXPECT_EQ(cfg->GetFxExplo(2), "Fx_B");
    EXPECT_EQ(cfg->GetFxExplo(9), "Fx_Boss");
    // Id 1 is a known enemy without an effect of its own, so it shares the default.
    EXPECT_EQ(cfg->GetFxExplo(1), "Fx_Default");
}

TEST(EnemyConfigValidation, BrokenRegistriesAreRefused) {
    using nlohmann::json;
    // A missing boss key is blamed on the key after the gap: without 1, the fault is named at
    // dictBoss.2.
    ExpectEachRefused<EnemyConfigManager>(
        "EnemyConfigManager.json", CampaignFixture("EnemyConfigManager.json"),
        {
            {"a gap in the boss keys", [](json& d) { d["dictBoss"].erase("1"); }, "", "dictBoss.2"},
            {"no bosses", [](json& d) { d["dictBoss"] = json::object(); }, "", "dictBoss"},
            {"a key that is no id", [](json& d) { d["dictEnemy"]["x1"] = "Enemy_X"; }, "", "dictEnemy.x1"},
            {"an empty template", [](json& d) { d["dictEnemy"]["1"] = ""; }, "", "dictEnemy.1"},
            {"missing default effect", [](json& d) { d.erase("fxExploDefault"); }, "", "fxExploDefault"},
        });
}

}  // namespace
