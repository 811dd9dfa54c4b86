#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/config/LevelPatterns.h"
#include "game/config/LevelSave.h"
#include "game/modes/campaign/CampaignFieldSetup.h"
#include "support/MainThreadAllocations.h"
#include "tests/game/stages/StageFixture.h"

namespace {

// A group of `count` enemies of one id flying in at once along `path`, each to its own home slot.
EnemyMoveSave Group(int enemyId, int count, std::vector<engine::Vector3> path) {
    EnemyMoveSave g;
    g.speedMoving = 5;
    for (int i = 0; i < count; ++i) g.enemyConfig.push_back({enemyId, i});
    g.startMoveNodesData.pathArray = std::move(path);
    return g;
}

HouseEnemySave Wave(std::vector<EnemyMoveSave> groups) {
    HouseEnemySave w;
    w.lsHouse = {{1, 0, 0}, {1, 1, 0}, {1, -1, 0}, {2, 0, 0}};
    w.enemyMove = std::move(groups);
    return w;
}

// The counts the pools and buffers are sized by: per id the most of a wave
// plus one still dying from the wave before when it had that id.
TEST(WaveExtentTest, PatternsGiveTheMostAliveAndTheLargestWaveParts) {
    auto first = std::make_shared<LevelSave>();
    first->lsHouseEnemySave = {Wave({Group(1, 2, {{9, 0, 0}}), Group(2, 1, {{9, 0, 0}, {5, 0, 0}})}),
                               Wave({Group(1, 3, {{9, 0, 0}, {7, 1, 0}, {5, 0, 0}})}),
                               Wave({Group(2, 1, {{9, 0, 0}})})};
    auto second = std::make_shared<LevelSave>();
    second->lsHouseEnemySave = {Wave({Group(2, 2, {{9, 0, 0}})})};
    second->lsHouseEnemySave[0].lsHouse.resize(5);
    second->lsHouseEnemySave[0].enemyMove[0].startMoveNodesData.easeCurve.AddKey(0.5f, 0.2f);
    LevelPatterns patterns;
    patterns.patterns = {{"A", first}, {"B", second}};

    const LevelPatterns::Alive alive = patterns.MostAlive();
    EXPECT_EQ(alive.perEnemy, (std::map<int, int>{{1, 4}, {2, 2}}));
    EXPECT_EQ(alive.total, 4);  // the second wave's three and the first's last
    const LevelPatterns::Extent most = patterns.Largest();
    EXPECT_EQ(most.groups, 2u);
    EXPECT_EQ(most.slots, 5u);
    EXPECT_EQ(most.groupEnemies, 3u);
    EXPECT_EQ(most.pathPoints, 3u);
    EXPECT_EQ(most.curveKeys, 3u);
    EXPECT_EQ(LevelPatterns().MostAlive().total, 0);
}

// With the pools and the wave set-up sized from the shipped patterns, a
// wave with more groups, longer paths and a kind not seen before sets up and
// brings its enemies in without touching the heap.
TEST_F(StageTest, ABiggerWaveOfANewKindAllocatesNothingOnceTheFieldIsSetUp) {
    if (!testing_support::MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    hub->PassLevel.RemoveListener(flow, &LevelSpawnManager::UpdateLevel);
    CampaignFieldSetup::ReserveEnemies();
    const int gunners = EnemyPool::CountIdle("Enemy_Gunner");
    ASSERT_GE(gunners, 2);
    LevelSave pattern;
    // As many enemies as the next wave, so the tween list is warm too.
    pattern.lsHouseEnemySave = {
        Wave({Group(1, 4, {{9, 0, 0}, {5, 0, 0}}), Group(2, 3, {{9, 1, 0}, {5, 1, 0}})}),
        Wave({Group(3, 2, {{9, 0, 0}, {8, 1, 0}, {7, -1, 0}, {5, 0, 0}}), Group(1, 3, {{9, 2, 0}, {5, 2, 0}}),
              Group(2, 2, {{9, -1, 0}, {6, 0, 0}, {5, -1, 0}})}),
        Wave({Group(1, 1, {{9, 0, 0}}), Group(2, 1, {{9, 0, 0}})})};
    flow->waveSpawner->Init(&pattern, LevelBaseConfig{1, 10, 0, 1, 50, 0}, 301);
    app.StepSeconds(0.5);
    ASSERT_EQ(Enemies().size(), 7u);
    flow->waveSpawner->SetCanSpawnNewWave(false);
    flow->ClearStage();
    ASSERT_GE(StepUntil([&] { return Enemies().empty(); }, 3), 0);
    app.StepSeconds(3);  // the death effects play out
    flow->waveSpawner->SetCanSpawnNewWave(true);

    testing_support::MainThreadAllocations::Arm();
    flow->waveSpawner->SpawnNewWave(1);
    const long made = testing_support::MainThreadAllocations::Disarm();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(Enemies().size(), 7u);
    EXPECT_EQ(flow->waveSpawner->enemyHouseSpawner->GroupCount(), 3u);
    EXPECT_EQ(EnemyPool::CountIdle("Enemy_Gunner"), gunners - 2);
    app.StepSeconds(0.5);
    EXPECT_LT(Enemies().front()->transform()->position().x, 9.0f);  // flying in
}

}  // namespace
