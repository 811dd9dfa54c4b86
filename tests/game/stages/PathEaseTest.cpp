/*
 * Checks custom ease curves from their JSON form to an enemy's flight, and what starting or ending
 * such a flight leaves behind. The read tests pass small documents through Read and sample the
 * resulting curve. The flight tests build a pattern with ThreeWavesOf, detach the flow from
 * PassLevel, hand the pattern to the wave spawner and step the app once to get a single enemy.
 * They then watch its position, the hub's listener count or the allocations made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/battle/fsm/enemy/MovingEnemyAction.h"
#include "game/config/ConfigReader.h"
#include "game/config/LevelSave.h"
#include "game/config/PathData.h"
#include "support/MainThreadAllocations.h"
#include "tests/game/stages/StageFixture.h"

namespace {

// A parsed path together with what the reader reported, copied out because the reader itself ends
// with Read.
struct ReadPath {
    PathData path;
    std::vector<ConfigError> errors, warnings;
};

// Takes the document by value because ConfigObject wants a pointer to it. The check for unknown
// keys comes before the two lists are copied, so whatever it reports is in the result too.
ReadPath Read(nlohmann::json doc) {
    ConfigReader reader("levels/Test.json");
    ConfigObject o(reader, &doc, "path");
    ReadPath out{PathData::Read(o), {}, {}};
    o.CheckKnownKeys();
    out.errors = reader.Errors();
    out.warnings = reader.Warnings();
    return out;
}

// Three waves of one house, each the one enemy group.
LevelSave ThreeWavesOf(const EnemyMoveSave& group) {
    // One house and one group with one enemy config give one enemy at a time, which is why the
    // tests can expect exactly one after the first step.
    HouseEnemySave wave;
    wave.lsHouse = {{1, 0, 0}};
    wave.enemyMove = {group};
    LevelSave pattern;
    pattern.lsHouseEnemySave = {wave, wave, wave};
    return pattern;
}

// The path runs straight from x 9 to x 1; the curve is passed through untouched, so a case may
// hand in something that is not a curve at all.
nlohmann::json Custom(nlohmann::json curve) {
    return {{"pathArray", {{9, 0}, {1, 0}}}, {"easeType", "Custom"}, {"easeCurve", std::move(curve)}};
}

TEST(PathEaseReadTest, ACustomCurveKeepsItsAuthoredKeysAndTangents) {
    struct Case {
        const char* what;
        nlohmann::json curve;
        std::vector<std::pair<float, float>> samples;  // time, value
    };
    // A key is time, value, in tangent, out tangent. Between (0, 0) leaving with slope 0 and (1,
    // 1) arriving with slope 2, the cubic 3t² - 2t³ + 2(t³ - t²) reduces to t², so 0.5 gives 0.25
    // and 0.8 gives 0.64. Two keys without tangents take the slope between them, 1, which is a
    // straight line.
    const std::vector<Case> cases = {
        {"tangents as authored: t squared", {{0, 0, 0, 0}, {1, 1, 2, 2}}, {{0.5f, 0.25f}, {0.8f, 0.64f}}},
        {"keys without tangents take their neighbours' slope",
         {{0, 0}, {1, 1}},
         {{0.25f, 0.25f}, {0.7f, 0.7f}}},
        {"an overshooting middle key", {{0, 0}, {0.5, 1.2}, {1, 1}}, {{0.5f, 1.2f}, {1.0f, 1.0f}}},
        {"keys as objects",
         {{{"time", 0}, {"value", 0}, {"inTangent", 0}, {"outTangent", 0}},
          {{"time", 1}, {"value", 1}, {"inTangent", 2}, {"outTangent", 2}}},
         {{0.5f, 0.25f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadPath r = Read(Custom(c.curve));
        EXPECT_TRUE(r.errors.empty());
        // The message after the check is evaluated only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(r.warnings.empty()) << r.warnings.front().Message();
        EXPECT_TRUE(r.path.useEaseCurve);
        for (auto [t, v] : c.samples) EXPECT_NEAR(r.path.easeCurve.Evaluate(t), v, 1e-4f) << t;
    }
}

TEST(PathEaseReadTest, ABadCurveIsWarnedOfAndEasesLinearly) {
    // Erasing the key makes it absent altogether, which is a different input from a key holding
    // null.
    nlohmann::json missing = Custom(nullptr);
    missing.erase("easeCurve");
    const std::vector<std::pair<const char*, nlohmann::json>> cases = {
        {"no curve", missing},
        {"not an array", Custom("smooth")},
        {"one key", Custom({{0, 0}})},
        {"a key of three numbers", Custom({{0, 0, 1}, {1, 1}})},
        {"a key with a text", Custom({{0, "0"}, {1, 1}})},
        {"an object key without its in tangent",
         Custom({{{"time", 0}, {"value", 0}, {"outTangent", 1}}, {{"time", 1}, {"value", 1}}})},
        {"keys out of time order", Custom({{0, 0}, {0.6, 0.5}, {0.6, 0.7}, {1, 1}})},
    };
    for (const auto& [what, doc] : cases) {
        SCOPED_TRACE(what);
        ReadPath r = Read(doc);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front().Message();
        // A bad curve costs exactly one warning and no error, so the path still loads.
        ASSERT_EQ(r.warnings.size(), 1u);
        EXPECT_EQ(r.warnings.front().Row(), "path");
        EXPECT_EQ(r.warnings.front().Field(), "easeCurve");
        EXPECT_TRUE(r.path.useEaseCurve);
        // The fallback is itself a curve: useEaseCurve stays true and each sampled time gives
        // itself back, 0.3 for 0.3.
        for (float t : {0.0f, 0.3f, 0.5f, 1.0f}) EXPECT_NEAR(r.path.easeCurve.Evaluate(t), t, 1e-5f);
    }
}

// One enemy flying a straight entry path with a custom ease: where it is
// at half its flight shows the curve, not a linear or flat-tangent ease.
TEST_F(StageTest, AnEnemyFliesItsEntryAlongTheAuthoredCurve) {
    // Without this listener a passed level does not run the flow's UpdateLevel, so the stage stays
    // with the pattern the test hands to the spawner.
    hub->PassLevel.RemoveListener(flow, &LevelSpawnManager::UpdateLevel);
    EnemyMoveSave group;
    group.speedMoving = 50;
    group.enemyConfig = {{1, 0}};
    group.startMoveNodesData.pathArray = {{9, 0, 0}, {1, 0, 0}};
    group.startMoveNodesData.pathType = engine::PathType::Linear;
    group.startMoveNodesData.useEaseCurve = true;
    group.startMoveNodesData.easeCurve = engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    LevelSave pattern = ThreeWavesOf(group);
    flow->waveSpawner->Init(&pattern, LevelBaseConfig{1, 10, 0, 1, 50, 0}, 301);
    app.Step();
    ASSERT_EQ(Enemies().size(), 1u);
    AbsEnemyController* enemy = Enemies().front();
    std::vector<std::pair<double, float>> track;  // time since spawn, progress along the path
    const double start = engine::Time::time();
    // Ten seconds of game time bound the loop, so an enemy that never arrives fails the check
    // below and does not hang the test.
    while (engine::Time::time() - start < 10) {
        // Turns the position into a share of the path: x 9 gives 0, x 5 gives (9 - 5) / 8 = 0.5,
        // and x 1 gives 1.
        const float progress = (9.0f - enemy->transform()->position().x) / 8.0f;
        track.push_back({engine::Time::time() - start, progress});
        if (progress > 0.999f) break;
        app.Step();
    }
    ASSERT_GT(track.back().second, 0.999f) << "the enemy never arrived";
    // The flight time is measured, not computed from the speed, so the check depends on the shape
    // of the ease alone.
    const double half = track.back().first / 2;
    auto nearest = track.front();
    for (const auto& sample : track)
        if (std::abs(sample.first - half) < std::abs(nearest.first - half)) nearest = sample;
    // With t² the enemy has covered a quarter of the path at half time, x 7. A linear ease, or one
    // with flat tangents at both ends, would be at 0.5. The tolerance covers the gap between half
    // time and the nearest frame.
    EXPECT_NEAR(nearest.second, 0.25f, 0.05f) << "at " << nearest.first << " s of " << track.back().first;
}

// An enemy destroyed in flight leaves the wave's "all home" channel, so the
// last one home does not write into its freed state.
TEST_F(StageTest, AnEnemyDestroyedInFlightLeavesTheAllHomeChannel) {
    hub->PassLevel.RemoveListener(flow, &LevelSpawnManager::UpdateLevel);
    EnemyMoveSave group;
    // Slow, against 50 in the test above, so the enemy is still on its way when it is destroyed.
    group.speedMoving = 1;
    group.enemyConfig = {{1, 0}};
    group.startMoveNodesData.pathArray = {{9, 0, 0}, {1, 0, 0}};
    LevelSave pattern = ThreeWavesOf(group);
    flow->waveSpawner->Init(&pattern, LevelBaseConfig{1, 10, 0, 1, 50, 0}, 301);
    app.Step();
    ASSERT_EQ(Enemies().size(), 1u);
    // Counted while the enemy lives; a count of zero would make the comparison after its
    // destruction meaningless.
    const std::size_t listening = hub->OnAllEnemyGoneHome.ListenerCount();
    ASSERT_GT(listening, 0u);
    engine::Object::Destroy(Enemies().front()->gameObject());
    // The listener count is read again only after a frame has passed, which gives the destruction
    // time to be carried out.
    app.Step();
    EXPECT_LT(hub->OnAllEnemyGoneHome.ListenerCount(), listening);
    // Raising the event is a check in itself: a listener left behind by the destroyed enemy would
    // be called here.
    hub->OnAllEnemyGoneHome.Raise();
}

// Every enemy of a wave flies its own copy of the group's path: once warm,
// starting the next flight reuses the last one's buffers and tween memory.
TEST_F(StageTest, StartingAnEnemysFlightAllocatesNothingOnceWarm) {
    if (!testing_support::MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    hub->PassLevel.RemoveListener(flow, &LevelSpawnManager::UpdateLevel);
    EnemyMoveSave group;
    group.speedMoving = 5;
    group.enemyConfig = {{1, 0}};
    // A bend in the path gives each flight three points to copy, not just the two ends.
    group.startMoveNodesData.pathArray = {{9, 0, 0}, {5, 2, 0}, {1, 0, 0}};
    LevelSave pattern = ThreeWavesOf(group);
    flow->waveSpawner->Init(&pattern, LevelBaseConfig{1, 10, 0, 1, 50, 0}, 301);
    app.Step();
    ASSERT_EQ(Enemies().size(), 1u);
    AbsEnemyController* enemy = Enemies().front();
    auto* move = enemy->gameObject()->GetComponent<Tolvane::FSM::Enemy::MovingEnemyAction>();
    ASSERT_NE(move, nullptr);
    app.Step();
    move->StartAction(nullptr);  // warm: a second flight
    app.Step();                  // the stopped flight's tween is let go
    // Only StartAction runs between Arm and Disarm, so allocations made by a frame step or by the
    // test's own checks are not counted.
    testing_support::MainThreadAllocations::Arm();
    move->StartAction(nullptr);
    const long made = testing_support::MainThreadAllocations::Disarm();
    EXPECT_EQ(made, 0);
    // An exact comparison works because the restart puts the enemy on the first point itself,
    // before any frame has moved it.
    EXPECT_EQ(enemy->transform()->position().x, 9.0f);  // back at the path's first point
    for (int i = 0; i < 10; ++i) app.Step();
    EXPECT_LT(enemy->transform()->position().x, 9.0f);  // and flying it again
}

}  // namespace
