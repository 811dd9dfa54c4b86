/*
 * Tests how PoolObjectManager fills its effect prefabs from effects/PoolObjects.json and how their
 * copies travel through SimplePool. Make creates the manager, which loads the file at that moment,
 * so a test that wants another file must set the resource root, and one that inspects messages
 * must start its LogCapture, beforehand. Spawned copies are then stepped until they deactivate,
 * and Waiting and Queued look into the pool to confirm the return. Other tests feed bad fields or
 * broken files and expect defaults, log entries and empty prefabs, and the last one counts
 * allocations in a warmed-up battle.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/battle/EffectTemplate.h"
#include "game/battle/EffectTemplates.h"
#include "game/battle/PoolObjectManager.h"
#include "game/battle/TextDamage.h"
#include "game/config/ConfigReader.h"
#include "game/core/SimplePool.h"
#include "game/ui/LabelCombine.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "support/MainThreadAllocations.h"
#include "support/TempDir.h"

namespace {

using testing_support::LogCapture;
using testing_support::MainThreadAllocations;

class EffectPoolTest : public testing_support::HeadlessTest {
  protected:
    // The template store is static and some tests fill it from a temporary file, so it is emptied
    // on both sides of a test.
    void SetUp() override { EffectTemplates::Clear(); }
    void TearDown() override { EffectTemplates::Clear(); }
    PoolObjectManager* Make() {
        return engine::GameObject::Create("PoolObjectManager")->AddComponent<PoolObjectManager>();
    }
    static engine::GameObject* Spawn(engine::GameObject* prefab, engine::Vector3 at = {}) {
        return SimplePool::Spawn(prefab, at, engine::Quaternion::identity());
    }
    // Copies of the template waiting in its pool.
    static std::size_t Waiting(const engine::GameObject* prefab) {
        // Pools are keyed by the prefab's address. A prefab that was never pooled has no entry and
        // counts as zero.
        auto it = SimplePool::pools().find(prefab);
        return it == SimplePool::pools().end() ? 0 : it->second->inactive.size();
    }
    // Being inactive is not enough: an object switched off by other code, or one without a
    // PoolMember, was not handed back.
    static bool Queued(engine::GameObject* go) {
        PoolMember* m = go->GetComponent<PoolMember>();
        return m && m->queued && !go->activeSelf();
    }
    // Frames until the object is inactive (at most 5 s).
    float LifeOf(engine::GameObject* go) {
        // Advances the whole app, so other live effects age as well. An object that never ends
        // gives about 5, which fails the callers' range checks.
        float lived = 0;
        while (go->activeSelf() && lived < 5.0f) {
            app.Step(0.02f);
            lived += 0.02f;
        }
        return lived;
    }
};

TEST_F(EffectPoolTest, TheShippedFileFillsEveryTemplateWithoutComplaint) {
    // Must exist before Make, or the messages from loading would be missed.
    LogCapture log;
    PoolObjectManager* pool = Make();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(PoolObjectManager::Instance(), pool);
    ASSERT_TRUE(pool->textDamage);
    ASSERT_TRUE(pool->labelCombine);
    for (const PoolObjectManager::Prefab* p :
         {&pool->effHitEnemy, &pool->effMerge, &pool->fxSameTier, &pool->labelNew, &pool->effDieEnemy,
          &pool->FxBossDie, &pool->FxHeroDie, &pool->infoHero, &pool->fxRush, &pool->fxReturn, &pool->fxTut,
          &pool->infoHeroTest, &pool->infoEnemyTest}) {
        ASSERT_TRUE(*p);
        EXPECT_FALSE((*p)->activeInHierarchy()) << (*p)->name();  // templates never run or draw
    }
    EXPECT_EQ(pool->mergeSpecialFx.size(), 6u);
    // Zones count from 1, so 0 and 5 lie just outside the four backgrounds and give null.
    for (int zone = 1; zone <= 4; ++zone) EXPECT_NE(pool->ReturnBackground(zone), nullptr) << zone;
    EXPECT_EQ(pool->ReturnBackground(0), nullptr);
    EXPECT_EQ(pool->ReturnBackground(5), nullptr);
    EXPECT_FALSE(pool->effHitEnemy->GetComponent<engine::SpriteRenderer>()->sprite().empty());
}

TEST_F(EffectPoolTest, DamageNumbersShowTheHitAndGoBackToThePool) {
    PoolObjectManager* pool = Make();
    const std::size_t prewarmed = Waiting(pool->textDamage->gameObject());
    EXPECT_GT(prewarmed, 0u);
    // The manager keeps the number it spawned last in its text field, which is how the test gets
    // hold of it.
    pool->GetTakeDamage(1234, {1, 2, -1}, {1, 0, 0, 1});
    TextDamage* number = pool->text.get();
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->gameObject()->activeInHierarchy());
    EXPECT_EQ(number->transform()->position(), (engine::Vector3{1, 2, -1}));
    EXPECT_EQ(number->numberText->text(), "1,234");
    EXPECT_EQ(number->numberText->color(), (engine::Color{1, 0, 0, 1}));

    // Critical hits of zero or less show nothing, whereas a normal hit of zero further down does
    // spawn a "0".
    pool->GetCritDamage(0, {}, engine::Color::white());
    pool->GetCritDamage(-5, {}, engine::Color::white());
    EXPECT_EQ(pool->text.get(), number);  // nothing spawned
    pool->GetTakeDamage(0, {}, engine::Color::white());
    ASSERT_NE(pool->text.get(), number);
    EXPECT_EQ(pool->text->numberText->text(), "0");

    const float lived = LifeOf(number->gameObject());
    const float phases = number->timeScaleUp + number->timeScaleDown + number->timeFlyup;
    EXPECT_GE(lived, phases - 1e-4f);
    // The allowance is six frames of 0.02 s, for phases that overrun and for the changes between
    // them.
    EXPECT_LE(lived, phases + 0.02f * 6 + 1e-4f);
    EXPECT_GT(number->transform()->position().y, 2.0f);  // it drifted up
    EXPECT_TRUE(Queued(number->gameObject()));
    // Gives the second number, spawned just after the first, time to finish as well.
    app.Step(0.5f);
    EXPECT_EQ(Waiting(pool->textDamage->gameObject()), prewarmed);  // both back, none made
    // Reused in the order they went back: after the ten prewarmed copies still unused.
    for (std::size_t i = 0; i + 2 < prewarmed; ++i) pool->GetTakeDamage(78, {}, engine::Color::white());
    pool->GetTakeDamage(79, {}, engine::Color::white());
    EXPECT_EQ(pool->text.get(), number);
    EXPECT_EQ(number->numberText->text(), "79");
    // The earlier fade must not survive reuse: the new white colour brings alpha back to 1.
    EXPECT_FLOAT_EQ(number->numberText->color().a, 1.0f);
}

TEST_F(EffectPoolTest, TimedEffectsReturnToThePoolAndStayingOnesWaitForTheirUser) {
    PoolObjectManager* pool = Make();
    engine::GameObject* hit = Spawn(pool->effHitEnemy.get(), {3, 1, -1});
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit, pool->effHitEnemy.get());
    EXPECT_TRUE(hit->activeInHierarchy());
    const float life = EffectTemplates::Find("Effect/effHitEnemy")->lifetime;
    // The expected life is read from the loaded template, so retuning the file does not break the
    // test. The tolerance covers about two frames.
    EXPECT_NEAR(LifeOf(hit), life, 0.05f);
    EXPECT_TRUE(Queued(hit));

    engine::GameObject* marker = Spawn(pool->fxSameTier.get());
    // Nothing times this effect out, so it is still active after 3 s and its user has to call
    // Despawn.
    app.StepSeconds(3.0);
    EXPECT_TRUE(marker->activeSelf());
    SimplePool::Despawn(marker);
    EXPECT_TRUE(Queued(marker));

    // A label hung under a unit that leaves the field goes back to its pool,
    // and comes out again at the scene's root.
    engine::GameObject* unit = engine::GameObject::Create("Unit");
    LabelCombine* label = SimplePool::Spawn(pool->labelCombine.get());
    ASSERT_NE(label, nullptr);
    label->transform()->SetParent(unit->transform());
    label->Init("Double!");
    EXPECT_EQ(label->txt->text(), "Double!");
    // Only the parent is switched off. The label has to notice that it left the field and requeue
    // itself, which the test checks after one step.
    unit->SetActive(false);
    app.Step();
    EXPECT_TRUE(Queued(label->gameObject()));
    std::vector<LabelCombine*> taken;
    // Other waiting copies may come out before this one, so up to eight are taken until it
    // appears. The empty check protects back() on the first pass.
    while (taken.size() < 8 && (taken.empty() || taken.back() != label))
        taken.push_back(SimplePool::Spawn(pool->labelCombine.get()));
    ASSERT_EQ(taken.back(), label);
    EXPECT_EQ(label->transform()->parent(), nullptr);
    EXPECT_TRUE(label->gameObject()->activeInHierarchy());
}

TEST_F(EffectPoolTest, BadFieldsAreWarnedOfAndTakeTheirDefaults) {
    struct Case {
        const char* json;
        const char* field;
        // The lambdas below capture nothing, which lets them convert to this plain function
        // pointer.
        bool (*holds)(const EffectTemplate&);
    };
    const Case cases[] = {
        {R"({"Sprite": "AFx", "Lifetime": -1})", "Lifetime",
         [](const EffectTemplate& t) { return t.lifetime == 0; }},
        {R"({"Sprite": "AFx", "Kind": "Smoke"})", "Kind",
         [](const EffectTemplate& t) { return t.kind == EffectTemplate::Kind::Sprite; }},
        {R"({"Sprite": "AFx", "Size": [0, 1]})", "Size",
         [](const EffectTemplate& t) {
             return t.size == engine::Vector2{1, 1};
         }},
        {R"({"Sprite": "AFx", "Scale": "big"})", "Scale",
         [](const EffectTemplate& t) { return t.scale == 1; }},
        {R"({"Kind": "DamageNumber", "TimeFlyup": 0})", "TimeFlyup",
         [](const EffectTemplate& t) { return t.timeFlyup > 0; }},
        {R"({"Kind": "Label", "FontSize": 0})", "FontSize",
         [](const EffectTemplate& t) { return t.fontSize == 3; }},
        {R"({"Lifetime": 1})", "Sprite", [](const EffectTemplate& t) { return t.sprite.empty(); }},
        // A count past the bound would allocate until the kernel stops the game.
        {R"({"Sprite": "AFx", "Prewarm": 1e9})", "Prewarm",
         [](const EffectTemplate& t) { return t.prewarm == 0; }},
        {R"({"Sprite": "AFx", "Prewarm": -2})", "Prewarm",
         [](const EffectTemplate& t) { return t.prewarm == 0; }},
        {R"({"Kind": "Label", "FontSize": 1e20})", "FontSize",
         [](const EffectTemplate& t) { return t.fontSize == 3; }},
        {R"({"Sprite": "AFx", "Colour": [1, 0, 0]})", "Colour", [](const EffectTemplate&) { return true; }},
    };
    for (const Case& c : cases) {
        // A fresh reader for each case keeps the warnings apart, so that exactly one can be
        // demanded.
        ConfigReader reader("effects/PoolObjects.json");
        nlohmann::json doc = nlohmann::json::parse(c.json);
        ConfigObject o(reader, &doc, "effHitEnemy");
        EffectTemplate t = EffectTemplate::Read(o, "Effect/effHitEnemy");
        // Runs after Read, once the expected keys have been asked for; the Colour case relies on
        // it for its warning.
        o.CheckKnownKeys();
        EXPECT_TRUE(reader.Errors().empty()) << c.json;
        // Fatal because element 0 is read next. More than one would mean that a single bad field
        // also disturbs its neighbours.
        ASSERT_EQ(reader.Warnings().size(), 1u) << c.json;
        EXPECT_EQ(reader.Warnings()[0].Field(), c.field) << c.json;
        EXPECT_EQ(reader.Warnings()[0].Row(), "effHitEnemy") << c.json;
        EXPECT_TRUE(c.holds(t)) << c.json;
    }
}

TEST_F(EffectPoolTest, ABrokenFileLeavesItsFieldsEmptyAndTheBattleGoesOn) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "effects");
    // One good entry sits beside three faults: an object where a list belongs, a number inside a
    // list, and an unknown field. The temporary stream closes at the end of the statement, so the
    // file is complete before Make reads it.
    std::ofstream(dir / "effects" / "PoolObjects.json") << R"({
        "effHitEnemy": {"Sprite": "HitFx", "Lifetime": 0.2},
        "mergeSpecialFx": {"Sprite": "NotAListFx"},
        "fxReturnBackround": [{"Sprite": "ZoneFx"}, 5],
        "effDeathRay": {"Sprite": "UnknownFx"}
    })";
    ASSERT_TRUE(engine::Resources::SetRoot(dir.Path()));
    LogCapture log;
    PoolObjectManager* pool = Make();
    // The root can be dropped here because the fields were filled while Make ran.
    engine::Resources::ClearRoot();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PoolObjects.json: mergeSpecialFx"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "fxReturnBackround[1]"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "effDeathRay"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "textDamage: is missing"));
    EXPECT_TRUE(pool->effHitEnemy);
    EXPECT_TRUE(pool->mergeSpecialFx.empty());
    // The bad element keeps its slot as an empty prefab. Dropping it would shift the later zones
    // to wrong numbers; here zone 1 is set and zone 2 gives null.
    ASSERT_EQ(pool->fxReturnBackround.size(), 2u);
    EXPECT_NE(pool->ReturnBackground(1), nullptr);
    EXPECT_EQ(pool->ReturnBackground(2), nullptr);
    EXPECT_FALSE(pool->textDamage);
    pool->GetTakeDamage(10, {}, engine::Color::white());  // no template: nothing, no crash
    EXPECT_FALSE(pool->text);
    // An empty field yields a null prefab, and Spawn answers null with null.
    EXPECT_EQ(SimplePool::Spawn(pool->FxBossDie.get()), nullptr);
}

TEST_F(EffectPoolTest, UnreadableJsonIsAnErrorAndSpawnsNothing) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "effects");
    // The text breaks off after the colon, so nothing can be parsed. Unlike a bad field, which
    // only warns, this is logged as an error and leaves the prefabs empty.
    std::ofstream(dir / "effects" / "PoolObjects.json") << R"({"effHitEnemy": )";
    ASSERT_TRUE(engine::Resources::SetRoot(dir.Path()));
    LogCapture log;
    PoolObjectManager* pool = Make();
    engine::Resources::ClearRoot();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PoolObjects.json"));
    EXPECT_FALSE(pool->effHitEnemy);
    pool->GetTakeDamage(10, {}, engine::Color::white());
    EXPECT_FALSE(pool->text);
}

TEST_F(EffectPoolTest, SpawningInAWarmBattleAllocatesNothing) {
    if (!MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    PoolObjectManager* pool = Make();
    // One round makes 12 spawns: four hits, four deaths and four numbers. The damage values repeat
    // from round to round, so their texts are formatted only in the first.
    auto round = [&] {
        for (int i = 0; i < 4; ++i) {
            Spawn(pool->effHitEnemy.get(), {0.5f * i, 0, -1});
            Spawn(pool->effDieEnemy.get(), {0, 0.5f * i, -1});
            pool->GetTakeDamage(1500 + i, {0, 0, 0}, engine::Color::white());
        }
    };
    // Two unmeasured rounds let pools, text cache and buffers reach their working size. The pauses
    // return the copies, so the measured round can reuse them.
    round();
    app.StepSeconds(2.0);  // every copy back in its pool
    round();
    app.StepSeconds(2.0);
    // Switching an object on and off is the engine's own cost, counted apart.
    engine::GameObject* probe = engine::GameObject::Create("Probe");
    MainThreadAllocations::Arm();
    // Twelve switches off and twelve on, to match the 12 spawns of a round.
    for (int i = 0; i < 12; ++i) {
        probe->SetActive(false);
        probe->SetActive(true);
    }
    const long activation = MainThreadAllocations::Disarm();
    MainThreadAllocations::Arm();
    round();
    const long made = MainThreadAllocations::Disarm();
    // The probe paid for both directions but a spawn only switches on, so half is subtracted. If
    // the 24 switches cost 24 allocations, the round may cost 12 and no more.
    EXPECT_EQ(made - activation / 2, 0);  // each of the 12 spawns activates once
    // Shows that the measured round really spawned, since a round that did nothing would also
    // allocate nothing.
    EXPECT_TRUE(pool->text->gameObject()->activeSelf());
}

}  // namespace
