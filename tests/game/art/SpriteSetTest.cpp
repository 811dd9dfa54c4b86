#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "game/battle/UnitTemplate.h"
#include "game/battle/UnitTemplates.h"
#include "game/config/CampaignConfig.h"
#include "game/config/ConfigTables.h"
#include "game/config/EnemyConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/ItemSystemConfig.h"
#include "game/config/enums/EnumTraits.h"
#include "game/config/enums/ShortcutType.h"
#include "game/config/enums/TutEmotion.h"

namespace {

std::filesystem::path Assets() {
    const char* dir = std::getenv("MS_SOURCE_DIR");
    return (dir ? std::filesystem::path(dir) : std::filesystem::current_path()) / "assets";
}

class SpriteSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Resources::SetRoot(Assets()));
        engine::SpriteAtlas::Clear();
        UnitTemplates::Clear();
        ASSERT_TRUE(tables.LoadAll(Assets() / "config").empty());
    }
    void TearDown() override {
        UnitTemplates::Clear();
        engine::SpriteAtlas::Clear();
        engine::Resources::ClearRoot();
    }
    // Records a name the game draws that has no picture in the atlas.
    void Expect(const std::string& name, const std::string& from) {
        if (name.empty()) return;
        const engine::SpriteAtlas::Art* art = engine::SpriteAtlas::Find(name);
        if (!art || art->file.filename().string().rfind("atlas_", 0) != 0)
            missing.insert(name + " (" + from + ")");
    }
    ConfigTables tables;
    std::set<std::string> missing;
};

TEST_F(SpriteSetTest, EverySpriteTheTablesAndTemplatesNameHasAPicture) {
    ASSERT_FALSE(engine::SpriteAtlas::AtlasNames().empty()) << "no atlas index";
    for (const HeroConfig& h : tables.HeroSystemCfg->ListHeroes) {
        Expect(h.playerAvatar, "avatar");
        Expect(std::string(EnumName(h.CodeName)), "portrait");
        const UnitTemplate* t = UnitTemplates::Get(h.Prefab);
        ASSERT_NE(t, nullptr) << h.Prefab;
        Expect(t->Body.sprite, h.Prefab + " body");
        Expect(t->Glow.sprite, h.Prefab + " glow");
        Expect(t->SpawnEffect, h.Prefab + " spawn effect");
        // Units animate: more than one frame.
        const engine::SpriteAtlas::Art* body = engine::SpriteAtlas::Find(t->Body.sprite);
        if (body) {
            EXPECT_GT(body->frames.size(), 1u) << t->Body.sprite;
        }
    }
    // The unit builder draws every health bar with these two.
    Expect("HealthBarBackground", "health bar");
    Expect("HealthBarFill", "health bar");
    const EnemyConfigManager& enemies = *tables.enemyConfigManager;
    for (const auto& [id, name] : enemies.dictEnemy) Expect(name, "enemy");
    for (const auto& [id, name] : enemies.dictBoss) Expect(name, "boss");
    // An enemy template's view names one sprite per element (a mini-boss uses its own).
    for (const auto& entry : std::filesystem::directory_iterator(Assets() / "enemies")) {
        std::ifstream file(entry.path());
        const nlohmann::json t = nlohmann::json::parse(file, nullptr, false);
        ASSERT_TRUE(t.is_object()) << entry.path();
        if (t.value("isMiniBoss", false)) continue;
        for (const char* element : {"THUNDER", "WOOD", "FIRE", "WATER"})
            Expect(t.value("Name", "") + "_" + element, "enemy template " + entry.path().filename().string());
    }
    Expect(enemies.fxExploDefault, "explosion");
    for (const auto& [id, name] : enemies.dicFxExplo) Expect(name, "explosion");
    for (const ItemConfig& item : tables.ItemSystemCfg->ListItems)
        Expect(std::string(EnumName(item.CodeName)), "item icon");
    for (ZONE zone : tables.CampaignCfg->ZoneList) {
        for (int layer = 0; layer < 3; ++layer) {
            const std::string name = "Bg_" + std::string(EnumName(zone)) + "_" + std::to_string(layer);
            Expect(name, "zone background");
            const engine::SpriteAtlas::Art* art = engine::SpriteAtlas::Find(name);
            if (art) {
                EXPECT_TRUE(art->tiled) << name;
            }
        }
    }
    // Shortcut buttons show their type's icon; tutorial steps the guide's face.
    for (ShortcutType type : EnumValuesBeforeTotal<ShortcutType>())
        if (type != ShortcutType::NONE) Expect(std::string(EnumName(type)), "shortcut icon");
    for (TutEmotion emotion : EnumValues<TutEmotion>())
        if (emotion != TutEmotion::NONE) Expect("guide_" + std::string(EnumName(emotion)), "tutorial guide");
    // The bullet templates name their sprites.
    std::ifstream in(Assets() / "shots" / "Bullets.json");
    const nlohmann::json bullets = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(bullets.is_object() && bullets.contains("Bullets"));
    for (const auto& b : bullets["Bullets"]) Expect(b.value("Sprite", ""), "bullet " + b.value("Name", ""));
    std::string list;
    for (const std::string& m : missing) list += "  " + m + "\n";
    EXPECT_TRUE(missing.empty()) << "no picture for:\n" << list << "run tools/gen/sprites.py";
}

TEST_F(SpriteSetTest, EverySpriteHasItsOwnPictureAndBossesAreBigger) {
    // No two names share a region (each thing is told apart at a glance).
    std::set<std::tuple<std::string, int, int>> regions;
    for (const std::string& name : engine::SpriteAtlas::AtlasNames()) {
        const auto& r = engine::SpriteAtlas::Find(name)->frames.front();
        EXPECT_TRUE(regions.emplace(engine::SpriteAtlas::Find(name)->file.string(), r.x, r.y).second) << name;
    }
    const auto* boss = engine::SpriteAtlas::Find(tables.enemyConfigManager->dictBoss.begin()->second);
    const auto* enemy = engine::SpriteAtlas::Find(tables.enemyConfigManager->dictEnemy.begin()->second);
    ASSERT_TRUE(boss && enemy);
    EXPECT_GT(boss->frames[0].w, enemy->frames[0].w) << "a boss is drawn bigger than an enemy";
}

}  // namespace
