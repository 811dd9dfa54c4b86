#include <gtest/gtest.h>

#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/EnemyParameter.h"
#include "game/battle/HeroBaseStat.h"
#include "game/battle/HeroParameter.h"
#include "game/battle/InterfaceEnemyController.h"
#include "game/battle/PlayerParameter.h"
#include "game/battle/StateParameterEnemy.h"
#include "game/config/LevelSave.h"
#include "game/data/ResourceData.h"
#include "tests/game/stages/StageFixture.h"

namespace {

TEST(StageRulesTest, GoldMojoAndFirstWave) {
    for (auto [stage, gold] :
         std::vector<std::pair<int, long long>>{{1, 207}, {19, 207}, {20, 209}, {100, 217}})
        EXPECT_EQ(LevelSpawnManager::GoldForStage(stage), gold) << stage;
    for (auto [stage, mojo] :
         std::vector<std::pair<int, long long>>{{1999, 0}, {2000, 2}, {2999, 2}, {3000, 4}, {1, 0}})
        EXPECT_EQ(LevelSpawnManager::MojoForStage(stage), mojo) << stage;
    for (auto [stage, index] :
         std::vector<std::pair<int, int>>{{1, 2}, {150, 2}, {151, 1}, {300, 1}, {301, 0}})
        EXPECT_EQ(WaveSpawner::FirstWaveIndex(stage), index) << stage;
}

// The starting squad: five tier-1 novices in the squad's half of the field,
// on the field's spawn lanes (y from -2 to 1 in seven steps).
void SpawnSquad(PlayerInGameManager* field, int count = 5) {
    for (int i = 0; i < count; ++i)
        field->Spawn(HERO::NOVICE1, {-5.0f + (i % 2) * 1.5f, -2.0f + 3.0f / 7 * (i + 1), 0}, false, false);
}

TEST_F(StageTest, AStartingSquadPassesStageOneWithinItsTimerAndTheStageAdvances) {
    SpawnSquad(field);
    const long long goldBefore = profile->Resources->GetResource(RESOURCE::GOLD);
    int passes = 0;
    hub->PassLevel.AddListener(this, 1, [&] { ++passes; });
    flow->SpawnLevel();
    ASSERT_EQ(flow->waveSpawner->indexWaveCurrent, 2);
    const double took = StepUntil([&] { return passes > 0; }, 70);
    ASSERT_GT(took, 0) << "stage 1 was not passed";
    EXPECT_LT(flow->timePlay, 60);
    EXPECT_EQ(Zone().CurrentStage(), 2);
    EXPECT_EQ(Zone().MaxStage, 2);
    EXPECT_EQ(profile->Resources->GetResource(RESOURCE::GOLD), goldBefore + 207);
    EXPECT_EQ(Relaunch().Campaign->GetCurrentZone()->CurrentStage(), 2);
}

TEST_F(StageTest, AWeakenedSquadRunsOutOfTimeAndDropsBackFive) {
    // One novice with a tenth of its attack (and hit points to outlast the
    // waves' fire): it cannot clear the waves within the stage time.
    HeroParameterManager::Instance()->Find(HERO::NOVICE1)->statAll->ATK *= 0.1f;
    HeroParameterManager::Instance()->Find(HERO::NOVICE1)->statAll->HP *= 100.0f;
    SpawnSquad(field, 1);
    Zone().SetCurrentStage(8);
    int passes = 0;
    hub->PassLevel.AddListener(this, 1, [&] { ++passes; });
    flow->SpawnLevel();
    ASSERT_GT(StepUntil([&] { return Context::isGameOver; }, 70), 0);
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(Context::reasonFail, REASON_FAIL_SCENE::TIME_OUT);
    EXPECT_EQ(Zone().CurrentStage(), 3);
    EXPECT_EQ(Relaunch().Campaign->GetCurrentZone()->CurrentStage(), 3);
    // Stage 3 starts 4 s later, the loss over.
    ASSERT_GT(StepUntil([&] { return !Context::isGameOver; }, 5), 3.9);
    EXPECT_EQ(flow->waveSpawner->level, 3);
    EXPECT_TRUE(Context::isInStage);
}

TEST_F(StageTest, ATimeOutOnAnEmptyFieldEndsTheStage) {
    Zone().SetCurrentStage(3);
    flow->SpawnLevel();
    ASSERT_GT(StepUntil([&] { return Context::isGameOver; }, 70), 60);
    EXPECT_EQ(Zone().CurrentStage(), 1);
}

TEST_F(StageTest, LossesDropFiveStagesButNeverBelowOne) {
    for (auto [from, to] : std::vector<std::pair<int, int>>{{3, 1}, {6, 1}, {12, 7}}) {
        Context::isGameOver = false;
        Zone().SetCurrentStage(from);
        flow->PlayerDie(nullptr);
        EXPECT_EQ(Zone().CurrentStage(), to) << from;
        EXPECT_TRUE(Context::isGameOver);
        // A second loss while the first is handled changes nothing.
        flow->PlayerDie(nullptr);
        EXPECT_EQ(Zone().CurrentStage(), to) << from;
    }
}

TEST_F(StageTest, APassPaysAndAdvancesTheZone) {
    Zone().SetCurrentStage(20);
    Zone().MaxStage = 25;
    const long long goldBefore = profile->Resources->GetResource(RESOURCE::GOLD);
    flow->UpdateLevel();
    EXPECT_EQ(profile->Resources->GetResource(RESOURCE::GOLD), goldBefore + 209);
    EXPECT_EQ(Zone().CurrentStage(), 21);
    EXPECT_EQ(Zone().CurrentMaxStage(), 21);
    EXPECT_EQ(Zone().MaxStage, 25);  // not a new best
    EXPECT_FALSE(flow->canAutoFail);
    // The next stage starts 4 s later.
    ASSERT_GT(StepUntil([&] { return flow->waveSpawner->level == 21; }, 5), 3.9);
}

// A small pattern: wave 0 of two groups (2 + 1 enemies), wave 1 of one
// group of four (delay 1, 0.5 apart), wave 2 the boss wave.
LevelSave SmallPattern() {
    auto group = [](int n, float delay, float offset, int id) {
        EnemyMoveSave g;
        g.m_delayStart = delay;
        g.m_timeOffset = offset;
        g.speedMoving = 50;
        for (int i = 0; i < n; ++i) g.enemyConfig.push_back({id, i});
        g.startMoveNodesData.pathArray = {{9, 0, 0}, {0, 0, 0}};
        return g;
    };
    auto wave = [](std::vector<EnemyMoveSave> groups) {
        HouseEnemySave w;
        w.lsHouse = {{2, -2, 0}, {3, 0, 0}, {4, 2, 0}, {5, 1, 0}};
        w.enemyMove = std::move(groups);
        return w;
    };
    LevelSave p;
    p.lsHouseEnemySave = {wave({group(2, 0, 0, 1), group(1, 0, 0, 2)}), wave({group(4, 1, 0.5f, 3)}),
                          wave({group(1, 0, 0, 10)})};
    return p;
}

TEST_F(StageTest, WavesComeInOrderOnTheirTimesAndTheLastKillPasses) {
    const LevelSave pattern = SmallPattern();
    // The wave player alone: no next stage after a pass.
    hub->PassLevel.RemoveListener(flow, &LevelSpawnManager::UpdateLevel);
    std::vector<std::string> events;
    hub->DropBall.AddListener(this, 1, [&] { events.push_back("DropBall"); });
    hub->PassLevel.AddListener(this, 2, [&] { events.push_back("PassLevel"); });
    for (int stage : {30, 31}) {
        SCOPED_TRACE(stage);
        events.clear();
        Zone().SetCurrentStage(stage);
        flow->waveSpawner->Init(&pattern, LevelBaseConfig{1, 10, 0, 1, 50, 0}, 301);
        app.Step();
        ASSERT_EQ(scene->listEnemyController.size(), 3u);  // a group with no offset comes at once
        // Enemies stay on their paths until the whole wave is home, and fly to their own slots.
        app.StepSeconds(1);
        for (AbsEnemyController* e : Enemies()) {
            EXPECT_TRUE(e->stateEnemyParameter->IsIdle());
            EXPECT_NEAR(engine::Vector3::Distance(e->transform()->position(), e->housePosition), 0, 0.6f);
        }
        // The pattern itself keeps its own path.
        EXPECT_EQ(pattern.lsHouseEnemySave[0].enemyMove[0].startMoveNodesData.pathArray.back(),
                  engine::Vector3{});
        for (AbsEnemyController* e : Enemies()) e->AutoDie();
        app.Step();
        EXPECT_TRUE(scene->listEnemyController.empty());
        ASSERT_EQ(flow->waveSpawner->indexWaveCurrent, 1);
        // Four enemies 1.5, 2.0, 2.5 and 3.0 s after the wave starts.
        std::vector<double> arrivals;
        const double start = engine::Time::time();
        while (arrivals.size() < 4 && engine::Time::time() - start < 4) {
            app.Step();
            while (arrivals.size() < scene->listEnemyController.size())
                arrivals.push_back(engine::Time::time() - start);
        }
        ASSERT_EQ(arrivals.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(arrivals[i], 1.5 + 0.5 * i, 0.05) << i;
        for (AbsEnemyController* e : Enemies()) e->AutoDie();
        app.Step();
        ASSERT_EQ(flow->waveSpawner->indexWaveCurrent, 2);
        // The boss wave: the mini-boss ignores hits during its entry and staged start.
        app.Step();
        ASSERT_EQ(scene->listEnemyController.size(), 1u);
        AbsEnemyController* boss = Enemies().front();
        EXPECT_TRUE(boss->isMiniBoss);
        boss->HP(1000, ELEMENT::NONE, 0, false, 0, HERO::NONE, 0);
        EXPECT_FLOAT_EQ(boss->enemyParameter->HpCurrent, 50);
        EXPECT_GT(StepUntil([&] { return boss->isInit; }, 8), 3.9);
        EXPECT_TRUE(events.empty());
        boss->HP(1000, ELEMENT::NONE, 0, false, 0, HERO::NONE, 0);
        app.Step();
        // The campaign boss dies in slow motion, then the scale comes back.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);
        app.StepSeconds(2.6);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        if (stage == 30)
            EXPECT_EQ(events, (std::vector<std::string>{"DropBall", "PassLevel"}));
        else
            EXPECT_EQ(events, (std::vector<std::string>{"PassLevel"}));
        EXPECT_TRUE(scene->listEnemyController.empty());
        EXPECT_TRUE(scene->competitors->empty());
    }
}

TEST_F(StageTest, AMiniBossClearedDuringItsEntryLeavesNoKillForTheNextStage) {
    LevelSave pattern = SmallPattern();
    std::swap(pattern.lsHouseEnemySave[0], pattern.lsHouseEnemySave[2]);  // the boss first
    flow->waveSpawner->Init(&pattern, LevelBaseConfig{1, 10, 0, 1, 50, 0}, 301);
    app.Step();
    ASSERT_EQ(scene->listEnemyController.size(), 1u);
    flow->ClearStage();
    app.Step();
    EXPECT_TRUE(scene->listEnemyController.empty());
    flow->waveSpawner->Init(&pattern, LevelBaseConfig{1, 10, 0, 1, 50, 0}, 301);
    app.StepSeconds(6);
    EXPECT_EQ(flow->waveSpawner->tempNumberEnemyDie, 0);
    EXPECT_EQ(flow->waveSpawner->indexWaveCurrent, 0);
}

}  // namespace

namespace {

TEST_F(StageTest, TheEnemyDamageEntryFlashesTalliesAndTakesTheZoneElement) {
    profile->Campaign->CurrentZone = ZONE::FIRE;
    engine::GameObject* go = EnemyPool::Spawn("Enemy_Drone");
    ASSERT_NE(go, nullptr);
    auto* enemy = go->GetComponent<AbsEnemyController>();
    enemy->Init(1, PathData{}, 5, 100, 3, 0, false, 0, ELEMENT::NONE);
    EXPECT_EQ(enemy->enemyParameter->Element(), ELEMENT::FIRE);
    auto* view = enemy->interfaceController;
    EXPECT_EQ(view->renderEnemy->sprite(), "Enemy_Drone_FIRE");

    Context::listDmgTeam.clear();
    // A novice's hit hurts and flashes, with no number and no tally.
    enemy->HP(10, ELEMENT::NONE, 0, false, 0, HERO::NOVICE3, 0);
    EXPECT_LT(enemy->HpCurrent(), 100);
    EXPECT_FLOAT_EQ(view->BlinkStrength(), 1.0f);
    EXPECT_TRUE(Context::listDmgTeam.empty());
    app.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(view->BlinkStrength(), 0.0f);
    // A hero's hit counts in the campaign tally whether or not it is selected.
    const double before = enemy->HpCurrent();
    enemy->HP(10, ELEMENT::NONE, 0, false, 0, HERO::LISA, 0);
    EXPECT_NEAR(Context::listDmgTeam[HERO::LISA], before - enemy->HpCurrent(), 1e-3);

    // An enemy killed on its way in completes the wave's arrivals, then dies.
    std::vector<std::string> events;
    hub->OnEnemyGoneHome.AddListener(this, 1, [&] { events.push_back("home"); });
    hub->OnEnemyDie.AddListener(this, 2, [&] { events.push_back("die"); });
    enemy->AutoDie();
    app.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"home", "die"}));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(EnemyPool::CountIdle("Enemy_Drone"), 1);
    EXPECT_EQ(EnemyPool::Spawn("Enemy_Drone"), go);  // the pooled object lives again
}

}  // namespace
