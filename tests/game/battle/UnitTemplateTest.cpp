/*
 * Checks units built from JSON templates: the shipped files must give complete units, attack rows
 * must bind the patterns they name, the field must spawn from them, and broken files must be
 * refused with a log entry saying where. UnitTemplates::Get gives the parsed description, and
 * Ensure makes the engine template that is then instantiated and taken through InitFirst and Init.
 * Templates, shot catalog and resource root are shared by the whole process, so TearDown clears
 * all three. Tests with broken files move the root to a temporary directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "UnitFixture.h"
#include "engine/objects/Template.h"
#include "engine/resources/Resources.h"
#include "game/battle/AbsPlayerMusicController.h"
#include "game/battle/EnemyTemplate.h"
#include "game/battle/ShotPatternCatalog.h"
#include "game/battle/UnitTemplate.h"
#include "game/battle/UnitTemplates.h"
#include "game/bullets/shots/ShotTemplates.h"
#include "game/config/ConfigManager.h"
#include "game/config/ConfigReader.h"
#include "game/config/HeroSystemConfig.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Falls back to the working directory when MS_SOURCE_DIR is not set, so without the variable the
// tests must be started from the folder that holds assets.
std::filesystem::path SourceDir() {
    const char* dir = std::getenv("MS_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

class UnitTemplateTest : public UnitTest {
  protected:
    void SetUp() override {
        UnitTest::SetUp();
        UnitTemplates::Clear();
        // A fatal failure in SetUp keeps the test body from running, so a wrong source folder
        // shows up here and not as a string of missing templates.
        ASSERT_TRUE(engine::Resources::SetRoot(SourceDir() / "assets"));
    }
    void TearDown() override {
        // A template kept from this root would otherwise answer for the same name in the next
        // test, which may use another root.
        UnitTemplates::Clear();
        ShotPatternCatalog::Clear();
        engine::Resources::ClearRoot();
        UnitTest::TearDown();
    }
};

TEST_F(UnitTemplateTest, EveryConfiguredHeroAndNoviceHasATemplateThatBuildsAFightingUnit) {
    ConfigReader reader("HeroSystemConfig.json");
    auto system =
        LoadConfigTableFile<HeroSystemConfig>(SourceDir() / "assets/config/HeroSystemConfig.json", reader);
    ASSERT_NE(system, nullptr);
    // The number of rows in the shipped table; adding or removing a hero there means changing it
    // here. It also keeps the loop below from passing on an empty table.
    ASSERT_EQ(system->ListHeroes.size(), 41u);
    // A hand-built unit serves as the opponent, so that the target does not depend on the
    // templates being checked.
    opponents->push_back(Spawn(HERO::GON));
    for (const HeroConfig& row : system->ListHeroes) {
        SCOPED_TRACE(row.Prefab);
        const UnitTemplate* t = UnitTemplates::Get(row.Prefab);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->CodeName, row.CodeName);
        // The same limit as in UnitTest::Spawn: codes up to 11 are novices with a single attack
        // set, while heroes have four.
        const bool novice = EnumToInt(row.CodeName) <= 11;
        EXPECT_EQ(t->Attacks.size(), novice ? 1u : 4u);
        // Get above only gave the description; the engine template that the next step instantiates
        // by name has to be there first.
        ASSERT_TRUE(UnitTemplates::Ensure(row.Prefab));

        auto* unit = engine::Object::InstantiateAs<AbsPlayerController>(engine::Template(row.Prefab));
        ASSERT_NE(unit, nullptr);
        unit->InitFirst(EnumToInt(row.CodeName));
        unit->Init(&side, false);
        unit->Competitor = opponents;
        EXPECT_EQ(unit->codeName, row.CodeName);
        // One attack position per muzzle in the file; a lost muzzle would show as a smaller count.
        EXPECT_EQ(unit->interfaceController->PositionAttack().size(), t->Muzzles.size());
        EXPECT_NE(unit->mBoxs, nullptr);
        ASSERT_NE(unit->musicController, nullptr);
        EXPECT_EQ(unit->musicController->playerController.get(), unit);
        // Checked both ways: a template with a beam box must give the unit one, and a template
        // without must leave it null.
        EXPECT_EQ(unit->boxLazer != nullptr, t->BeamBox.has_value());
        auto* attack = static_cast<AbsAttackPlayerController*>(unit->attackController);
        // Star 6 selects the set at index 2, and a novice has only the set at index 0. The unit
        // must have taken over as many waves as that set has rows.
        EXPECT_EQ(attack->lsWave.size(), t->Attacks[novice ? 0 : 2].size());  // heroes stand at star 6
        // No frame has run since Init, so the hit lands while the unit is still appearing and must
        // leave the model's 100 hit points untouched.
        Hit(unit, 10);
        EXPECT_DOUBLE_EQ(unit->HpCurrent(), 100);  // still appearing
        // Removed at once, because no frame runs in this loop to carry out a delayed Destroy, and
        // the units would pile up from row to row.
        engine::Object::DestroyImmediate(unit->gameObject());
    }
}

TEST_F(UnitTemplateTest, AttacksBindThePatternTheirIdNames) {
    ShotTemplates::RegisterAll();
    // Registered after RegisterAll, so this entry takes the place of the shipped pattern of that
    // name. Ensure follows both, so the template is built with the counting pattern in the
    // catalog.
    ShotPatternCatalog::Register("LISA_RIFLE_1",
                                 [](engine::GameObject& go) { return go.AddComponent<CountingShot>(); });
    ASSERT_TRUE(UnitTemplates::Ensure("Hero_LISA"));
    // Lowered from the fixture's 6 before Init, so that the unit takes its first attack set, the
    // one that names LISA_RIFLE_1.
    Model(HERO::LISA).star = 4;
    auto* unit = engine::Object::InstantiateAs<AbsPlayerController>(engine::Template("Hero_LISA"));
    unit->InitFirst(EnumToInt(HERO::LISA));
    unit->Init(&side, false);
    auto* attack = static_cast<AbsAttackPlayerController*>(unit->attackController);
    ASSERT_EQ(attack->lsWave.size(), 1u);
    auto* shot = dynamic_cast<CountingShot*>(attack->lsWave[0].wave);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->boundIndex, 0);
    // The bound pattern's damage is the unit's DPS times the damage rate of its row, already
    // worked out when Init returns.
    EXPECT_FLOAT_EQ(shot->m_Damage, unit->DPS() * attack->lsWave[0].damageRate);
    // The sets this star does not use are bound as well, here to the shipped pattern.
    EXPECT_EQ(attack->AllWave[1][0].waveId, "LISA_RIFLE_2");
    EXPECT_NE(attack->AllWave[1][0].wave, nullptr);
}

TEST_F(UnitTemplateTest, TheMainFieldBuildsItsUnitsFromTheTemplates) {
    // The field learns from the hero table which template belongs to a code, so the table is in
    // place before the first Spawn.
    auto* config = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
    ConfigReader reader("HeroSystemConfig.json");
    config->HeroSystemCfg =
        LoadConfigTableFile<HeroSystemConfig>(SourceDir() / "assets/config/HeroSystemConfig.json", reader);
    auto* field = engine::GameObject::Create("Field")->AddComponent<PlayerInGameManager>();
    // Two ways onto the field: the first unit is marked new and appears by type 4, the second
    // appears by type 0.
    AbsPlayerController* fresh = field->Spawn(HERO::LISA, {1, 2, 0}, true, false, false, true);
    AbsPlayerController* restored = field->Spawn(HERO::NOVICE3, {3, 2, 0}, false, false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->templateName(), "Hero_LISA");
    EXPECT_EQ(fresh->TypeAppear(), 4);
    EXPECT_TRUE(fresh->isNew);
    EXPECT_TRUE(fresh->isInit);
    EXPECT_EQ(fresh->PlayerManager(), field);
    EXPECT_FLOAT_EQ(fresh->DPS(), 120);  // the hero's model
    EXPECT_EQ(restored->TypeAppear(), 0);
    // The field sorts by code like the fixture does: the novice is at the front of the normal list
    // although the hero was spawned first.
    EXPECT_EQ(field->GetPlayerNormal().front(), restored);
    // Fifteen steps of 0.02 s are enough for the appearance to end. The unit must then be
    // attacking and stand exactly where it was spawned.
    app.StepSeconds(0.3, 0.02f);
    EXPECT_TRUE(InState(fresh, fresh->stateController->attackState));
    EXPECT_EQ(fresh->transform()->position(), engine::Vector3(1, 2, 0));
}

TEST_F(UnitTemplateTest, BrokenTemplatesAreRefusedNamingFileAndField) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "units");
    // The body's Size has one number where the hit box shows a pair; the log must name both the
    // file and this field.
    std::ofstream(dir / "units/Bad.json") << R"({"Name": "Bad", "CodeName": "LISA",
        "Body": {"Sprite": "x", "Size": [1]}, "HitBox": {"Size": [1, 1]}, "Muzzles": [],
        "Glow": {}, "HealthBar": {}, "Attacks": [[{"Pattern": "P", "FireRate": 0, "DamageRate": 1}]]})";
    // The Name inside differs from the file's name, and the other fields are absent.
    std::ofstream(dir / "units/Other.json") << R"({"Name": "Elsewhere"})";
    ASSERT_TRUE(engine::Resources::SetRoot(dir.Path()));
    // Capturing starts before the first Get, since that is when the file is read and the error
    // logged.
    testing_support::LogCapture log;
    EXPECT_EQ(UnitTemplates::Get("Bad"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "units/Bad.json"));
    EXPECT_TRUE(log.Contains("Size"));
    EXPECT_FALSE(UnitTemplates::Ensure("Other"));
    EXPECT_FALSE(UnitTemplates::Ensure("Missing"));
    EXPECT_FALSE(engine::Template::Has("Bad"));
}

// The field's set-up reads every template the hero table names; a unit's
// first appearance later reads and parses nothing (its file may be gone).
TEST_F(UnitTemplateTest, TheFieldsSetUpReadsEveryTemplateBeforeAnyUnitAppears) {
    // Has to run before the root moves, because the temporary directory holds nothing but units.
    ShotTemplates::RegisterAll();  // the shot catalog from the shipped assets
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "units");
    // Three rows cover the three outcomes: a valid file, a file that is refused, and a name with
    // no file at all.
    std::filesystem::copy_file(SourceDir() / "assets/units/Hero_LISA.json", dir / "units/Hero_LISA.json");
    std::ofstream(dir / "units/Bad.json") << R"({"Name": "Bad", "CodeName": "LISA", "Attacks": []})";
    ASSERT_TRUE(engine::Resources::SetRoot(dir.Path()));
    auto* config = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
    config->HeroSystemCfg = std::make_shared<HeroSystemConfig>();
    for (auto [code, prefab] :
         {std::pair{HERO::LISA, "Hero_LISA"}, {HERO::NOVICE3, "Bad"}, {HERO::GON, "Missing"}}) {
        HeroConfig& row = config->HeroSystemCfg->ListHeroes.emplace_back();
        row.CodeName = code;
        row.Prefab = prefab;
    }
    testing_support::LogCapture log;
    // A bad row must not stop the run: LISA is registered, Bad leaves an error in the log, and
    // Missing is passed over without a word.
    UnitTemplates::EnsureAll(*config->HeroSystemCfg);
    EXPECT_TRUE(engine::Template::Has("Hero_LISA"));
    EXPECT_FALSE(engine::Template::Has("Bad"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "units/Bad.json"));
    EXPECT_FALSE(log.Contains("Missing"));  // a row without a file is a bare unit, as before

    // With the file gone, Spawn can only succeed from the template registered during set-up.
    std::filesystem::remove(dir / "units/Hero_LISA.json");
    auto* field = engine::GameObject::Create("Field")->AddComponent<PlayerInGameManager>();
    AbsPlayerController* unit = field->Spawn(HERO::LISA, {1, 2, 0}, false, false);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->gameObject()->templateName(), "Hero_LISA");
}

}  // namespace

namespace {

// A template naming a pattern no shot file defines (or none) is refused at
// load, naming file, row and field: its unit would never fire.
TEST_F(UnitTemplateTest, APatternNameNoShotFileDefinesIsALoadError) {
    ShotTemplates::RegisterAll();  // the shot catalog from the shipped assets
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "units");
    std::filesystem::create_directories(dir / "enemies");
    // Takes a shipped file, changes it through breakIt and writes it under another name.
    // Everything else stays as shipped, so a refusal can be put down to the changed field.
    auto copy = [&](const std::string& from, const std::string& to,
                    const std::function<void(nlohmann::json&)>& breakIt) {
        nlohmann::json j = nlohmann::json::parse(std::ifstream(SourceDir() / "assets" / from));
        breakIt(j);
        std::ofstream(dir / to) << j.dump();
    };
    copy("units/Hero_LISA.json", "units/UnknownPattern.json", [](nlohmann::json& j) {
        // The inner name follows the new file name, so that the pattern is the only thing wrong
        // with the copy.
        j["Name"] = "UnknownPattern";
        j["Attacks"][2][0]["Pattern"] = "LISA_RIFLE_9";
    });
    copy("units/Hero_LISA.json", "units/EmptyPattern.json", [](nlohmann::json& j) {
        j["Name"] = "EmptyPattern";
        j["Attacks"][0][0]["Pattern"] = "";
    });
    // Enemy rows spell the key in lower case and are not nested in sets; a boss keeps its rows
    // under AttackSets. Both layouts need a check of their own.
    copy("enemies/Enemy_Gunner.json", "enemies/Enemy_UnknownPattern.json",
         [](nlohmann::json& j) { j["Attacks"][0]["pattern"] = "Enemy_Nobody_SHOT"; });
    copy("enemies/Boss_Hydra.json", "enemies/Boss_EmptyPattern.json",
         [](nlohmann::json& j) { j["AttackSets"][1]["Attacks"][0]["pattern"] = ""; });
    ASSERT_TRUE(engine::Resources::SetRoot(dir.Path()));
    testing_support::LogCapture log;
    EXPECT_EQ(UnitTemplates::Get("UnknownPattern"), nullptr);
    EXPECT_EQ(UnitTemplates::Get("EmptyPattern"), nullptr);
    EXPECT_EQ(EnemyTemplate::Get("Enemy_UnknownPattern"), nullptr);
    EXPECT_EQ(EnemyTemplate::Get("Boss_EmptyPattern"), nullptr);
    // Each text joins file, path to the field and the offending value or reason. For units a break
    // at Attacks[2][0] is reported as Attacks[2].Pattern.
    for (const char* named :
         {"units/UnknownPattern.json: Attacks[2].Pattern: \"LISA_RIFLE_9\"",
          "units/EmptyPattern.json: Attacks[0].Pattern: must not be empty",
          "enemies/Enemy_UnknownPattern.json: Attacks[0].pattern: \"Enemy_Nobody_SHOT\"",
          "enemies/Boss_EmptyPattern.json: AttackSets[1].Attacks[0].pattern: must not be empty"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, named)) << named;
}

}  // namespace
