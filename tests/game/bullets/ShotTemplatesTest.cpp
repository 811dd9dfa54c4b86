/*
 * Loads the shot tables through ShotTemplates::RegisterAll and checks the outcome, first with the
 * real assets and last with a deliberately faulty set. The tests on real assets register
 * everything before they look up a pattern or build a hero, and the hero tests then fire the first
 * wave and look at bullets or hits. The faulty set goes to a temporary folder that
 * engine::Resources is pointed at before registration, so the log, the pattern catalog and the
 * pools show what was refused and what survived.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ShotFixture.h"
#include "engine/objects/Template.h"
#include "engine/resources/Resources.h"
#include "game/battle/ShotPatternCatalog.h"
#include "game/battle/UnitTemplate.h"
#include "game/battle/UnitTemplates.h"
#include "game/bullets/shots/LaserPlayer.h"
#include "game/bullets/shots/SalvixLaserPlayerShot.h"
#include "game/bullets/shots/SalvixNwayEnemyShot.h"
#include "game/bullets/shots/SalvixPaintEnemyShot.h"
#include "game/bullets/shots/ShotTemplates.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace shot_test {
namespace {

class ShotTemplatesTest : public AuthoredShotTest {};

TEST_F(ShotTemplatesTest, TheAuthoredShotsLoadCleanlyAndEveryPatternAUnitNamesExists) {
    testing_support::LogCapture log;
    ASSERT_TRUE(ShotTemplates::RegisterAll())
        << (log.Messages().empty() ? "" : log.Messages().front().second);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "shots/"));
    int units = 0;
    // Walking the folder covers a new unit file without an edit to this loop. The file name
    // without its extension has to be the template name, since that is what UnitTemplates::Get
    // receives.
    for (const auto& file : std::filesystem::directory_iterator(SourceDir() / "assets/units")) {
        const std::string name = file.path().stem().string();
        const UnitTemplate* t = UnitTemplates::Get(name);
        ASSERT_NE(t, nullptr) << name;
        for (const std::string& id : t->PatternIds())
            EXPECT_TRUE(ShotPatternCatalog::Has(id)) << name << ": " << id;
        ++units;
    }
    // Keeps the loop from passing on an empty folder, and has to change whenever a unit file is
    // added or removed.
    EXPECT_EQ(units, 41);
    for (const char* id : {"Enemy_Drone_SHOT", "MiniBoss_Crab_SHOT_3", "Boss_Hydra_SHOT_2"})
        EXPECT_TRUE(ShotPatternCatalog::Has(id)) << id;
}

TEST_F(ShotTemplatesTest, AHeroBuiltFromItsTemplateFiresItsAuthoredBullets) {
    ASSERT_TRUE(ShotTemplates::RegisterAll());
    ASSERT_TRUE(UnitTemplates::Ensure("Hero_JEEN"));
    auto* unit = engine::Object::InstantiateAs<AbsPlayerController>(engine::Template("Hero_JEEN"));
    unit->InitFirst(EnumToInt(HERO::JEEN));
    unit->Init(&side, false);
    MakeEnemy({5, 0, 0});
    unit->Competitor = opponents;
    auto* attack = static_cast<AbsAttackPlayerController*>(unit->attackController);
    ASSERT_FALSE(attack->lsWave.empty());
    auto* shot = static_cast<SalvixBaseShot*>(attack->lsWave[0].wave);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->m_bulletTemplate.name(), "Bullet_JEEN");
    // Damage is the unit's DPS scaled by the wave's own rate: a DPS of 200 at rate 0.5 would give
    // 100.
    EXPECT_FLOAT_EQ(shot->m_Damage, unit->DPS() * attack->lsWave[0].damageRate);
    // No time is stepped between the two counts, so the whole volley has to be registered during
    // Shoot itself.
    const std::size_t before = manager->Count();
    shot->Shoot();
    EXPECT_EQ(manager->Count(), before + static_cast<std::size_t>(shot->m_bulletNum));
}

TEST_F(ShotTemplatesTest, TheBeamHeroesStrikeAnEnemyInFrontOfThemWithTheirAuthoredBeams) {
    ASSERT_TRUE(ShotTemplates::RegisterAll());
    for (HERO code : {HERO::REDEYES, HERO::AKASHA, HERO::IRIS}) {
        const std::string name = "Hero_" + std::string(EnumName(code));
        SCOPED_TRACE(name);
        ASSERT_TRUE(UnitTemplates::Ensure(name));
        auto* unit = engine::Object::InstantiateAs<AbsPlayerController>(engine::Template(name));
        unit->InitFirst(EnumToInt(code));
        unit->Init(&side, false);
        EXPECT_EQ(unit->gameObject()->layer(), UnitLayers::Hero);
        // Placed level with the first attack point, so that a beam running along x can meet it;
        // the height is read only after Init.
        TestEnemy* enemy =
            MakeEnemy({5, unit->interfaceController->PositionAttack()[0]->position().y, 0}, 1e9);
        unit->Competitor = opponents;
        auto* attack = static_cast<AbsAttackPlayerController*>(unit->attackController);
        ASSERT_FALSE(attack->lsWave.empty());
        auto* beam = static_cast<SalvixBaseShot*>(attack->lsWave[0].wave);
        EXPECT_TRUE(dynamic_cast<LaserPlayer*>(beam) || dynamic_cast<SalvixLaserPlayerShot*>(beam));
        beam->Shoot();
        app.StepSeconds(0.5);
        // Two hits within half a second show that the beam goes on striking, not just once when
        // fired.
        EXPECT_GE(enemy->hits, 2);
        // Destroyed at once, so neither the hero nor its enemy is still standing when the next
        // hero fires.
        engine::Object::DestroyImmediate(unit->gameObject());
        engine::Object::DestroyImmediate(enemy->gameObject());
    }
}

TEST_F(ShotTemplatesTest, FaultyPatternsAreNamedAndLeftOutWhileTheRestLoad) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "shots");
    auto write = [&](const char* file, const char* text) {
        std::ofstream(dir.Path() / "shots" / file) << text;
    };
    write("Bullets.json",
          R"({"Bullets": [{"Name": "B", "Side": "ENEMY", "Pool": -3}, {"Name": "C", "Side": "SIDEWAYS"},
                          {"Name": "P", "Pool": 2}]})");
    // BADFIELD holds three faults, an unknown bullet, text for a number and an unknown field, and
    // all three are expected in the log, so checking must go on after the first. FLASH turns the
    // effect on without an objEffectShoot.
    write("PlayerShots.json", R"({"Patterns": [
        {"Id": "GOOD", "Class": "SalvixNwayPlayerShot", "Bullet": "B", "Fields": {"m_wayNum": 3}},
        {"Id": "NOCLASS", "Class": "SalvixNoShot", "Bullet": "B"},
        {"Id": "BADFIELD", "Class": "SalvixJeenShot", "Bullet": "Nope", "Fields": {"m_wayNum": "five", "m_extra": 1}},
        {"Id": "SLICE", "Class": "SalvixBladeDancerShoot", "Bullet": "B", "Fields": {"sliceFxTemplate": "NoFx"}},
        {"Id": "FLASH", "Class": "SalvixLinearPlayerShot", "Bullet": "B", "Fields": {"isUseEffectShoot": true}},
        {"Id": "RAZE", "Class": "SalvixRazeShot", "Bullet": "B", "Fields": {"objEffect": "Fx"}}]})");
    write("Effects.json",
          R"({"Effects": [{"Name": "Fx", "Sprite": "Fx", "Prewarm": 1e9}, {"Sprite": "Nameless"}]})");
    // GOOD repeats an Id from the player table and is reported as named twice. PLACES gives a
    // position of one number, and OUTSIDE a range whose start, 4, lies above its end, 2.
    write("EnemyShots.json", R"({"Patterns": [
        {"Id": "GOOD", "Class": "SalvixNwayEnemyShot", "Bullet": "B", "Fields": {"bullet_Enemy": ["B"]}},
        {"Id": "PICTURE", "Class": "SalvixPaintEnemyShot", "Bullet": "B", "Fields": {"m_paintDataText": "shots/P.txt"}},
        {"Id": "NOPICTURE", "Class": "SalvixPaintEnemyShot", "Bullet": "B",
         "Fields": {"m_paintDataText": "shots/Missing.txt"}},
        {"Id": "PLACES", "Class": "SalvixRandomPositionEnemyShot", "Bullet": "B", "Fields": {"listPosition": [[1]]}},
        {"Id": "OUTSIDE", "Class": "SalvixOutsideEnemyShot", "Bullet": "B", "Fields": {"RangeX": [4, 2]}},
        {"Id": "BEAM", "Class": "LaserPlayer", "Bullet": "B", "Fields": {"layerMask": [1, 2, 3]}}]})");
    write("P.txt", "# one row\n*.*\n");
    ASSERT_TRUE(engine::Resources::SetRoot(dir.Path()));
    testing_support::LogCapture log;
    // False means that something was refused, not that nothing loaded: GOOD is still in the
    // catalog.
    EXPECT_FALSE(ShotTemplates::RegisterAll());
    EXPECT_TRUE(ShotPatternCatalog::Has("GOOD"));
    EXPECT_FALSE(ShotPatternCatalog::Has("NOCLASS"));
    EXPECT_FALSE(log.Contains("RAZE"));  // its effect is in the file
    for (const char* fault :
         {"SIDEWAYS", "SalvixNoShot", "m_wayNum", "m_extra", "Nope", "named twice", "bullet_Enemy", "NoFx",
          "objEffectShoot", "Effects[1]", "Pool", "shots/Missing.txt", "listPosition", "RangeX", "layerMask",
          "Effects[0].Prewarm"})
        EXPECT_TRUE(log.Contains(fault)) << fault;
    // A picture is read as a text asset beside the tables.
    engine::GameObject* unit = engine::GameObject::Create("Unit");
    auto* picture = dynamic_cast<SalvixPaintEnemyShot*>(ShotPatternCatalog::Make("PICTURE", *unit));
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->m_paintDataText);
    EXPECT_TRUE(picture->LoadPaintData());
    // Of the two lines in P.txt the one starting with # is not a row; the other gives one row of
    // width 3, its dot included.
    ASSERT_EQ(picture->paintData().rowCount(), 1u);
    EXPECT_EQ(picture->paintData().width(0), 3u);
    // A bad count makes none ahead; the bullet itself stands.
    EXPECT_TRUE(engine::Template::Has("B"));
    const std::vector<InitializePool>& pools = ShotTemplates::InitialPools();
    // B's count of -3 yields no entry, which leaves P's 2 as the only one.
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_EQ(pools[0].m_bulletTemplate.name(), "P");
    EXPECT_EQ(pools[0].m_initialPoolNum, 2);
}

}  // namespace
}  // namespace shot_test
