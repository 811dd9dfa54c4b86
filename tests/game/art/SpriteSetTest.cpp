/*
 * Looks up in the sprite atlas the picture names that the config tables, templates, bullets and
 * composed enum names refer to, and fails with a list of those that have none. SetUp points the
 * resource root at the assets folder, empties the static atlas and unit template stores, then
 * loads the tables the tests read. The two name tests pass their names through Expect, which only
 * collects misses, and end with ExpectNoneMissing, which turns the collection into a single
 * failure. The last test checks the atlas itself: distinct regions, and a boss frame wider than an
 * enemy's.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>

#include "engine/objects/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "game/battle/EnemyTemplate.h"
#include "game/battle/InterfaceEnemyController.h"
#include "game/battle/UnitTemplate.h"
#include "game/battle/UnitTemplates.h"
#include "game/config/CampaignConfig.h"
#include "game/config/ConfigTables.h"
#include "game/config/EnemyConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/ItemSystemConfig.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/EVOLVE_LEVEL.h"
#include "game/config/enums/EnumTraits.h"
#include "game/config/enums/RARITY.h"
#include "game/config/enums/REWARD.h"
#include "game/config/enums/ShortcutType.h"
#include "game/config/enums/TutEmotion.h"
#include "game/heroes/StarBar.h"
#include "game/ui/NotiType.h"
#include "game/ui/UIShortcutButtonAds.h"
#include "support/HeadlessApp.h"

namespace {

// MS_SOURCE_DIR wins when it is set; otherwise the tests must be started from the folder that
// holds assets.
std::filesystem::path Assets() {
    const char* dir = std::getenv("MS_SOURCE_DIR");
    return (dir ? std::filesystem::path(dir) : std::filesystem::current_path()) / "assets";
}

class SpriteSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The root comes first because the lookups that follow read below it. Both stores are
        // static, so they are emptied here and again in TearDown to keep one test's entries out of
        // the next.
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
        // An empty name is taken as no sprite at all, not as a miss.
        if (name.empty()) return;
        const engine::SpriteAtlas::Art* art = engine::SpriteAtlas::Find(name);
        // rfind with position 0 is a prefix test: atlas_1.png passes, while a picture from a file
        // named otherwise counts as missing even though Find returned it.
        if (!art || art->file.filename().string().rfind("atlas_", 0) != 0)
            missing.insert(name + " (" + from + ")");
    }
    // Must close a name test, since Expect itself never fails. One run then shows the whole set of
    // misses in sorted order.
    void ExpectNoneMissing() {
        std::string list;
        for (const std::string& m : missing) list += "  " + m + "\n";
        EXPECT_TRUE(missing.empty()) << "no picture for:\n" << list << "run tools/gen/sprites.py";
    }
    testing_support::HeadlessApp app;
    ConfigTables tables;
    // The origin is part of the string, so a name missed from two places is listed twice, while
    // repeats from one place are listed once.
    std::set<std::string> missing;
};

TEST_F(SpriteSetTest, EverySpriteTheTablesAndTemplatesNameHasAPicture) {
    // Without an index the names below would be reported one after another, so this stops with the
    // real cause.
    ASSERT_FALSE(engine::SpriteAtlas::AtlasNames().empty()) << "no atlas index";
    for (const HeroConfig& h : tables.HeroSystemCfg->ListHeroes) {
        Expect(h.playerAvatar, "avatar");
        Expect(std::string(EnumName(h.CodeName)), "portrait");
        const UnitTemplate* t = UnitTemplates::Get(h.Prefab);
        // Fatal because t is dereferenced next; it also leaves the test before the misses gathered
        // so far are printed.
        ASSERT_NE(t, nullptr) << h.Prefab;
        Expect(t->Body.sprite, h.Prefab + " body");
        Expect(t->Glow.sprite, h.Prefab + " glow");
        Expect(t->SpawnEffect, h.Prefab + " spawn effect");
        // Units animate: more than one frame.
        const engine::SpriteAtlas::Art* body = engine::SpriteAtlas::Find(t->Body.sprite);
        // A named body without art was already recorded by Expect, so null is simply skipped here.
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
    Expect(enemies.fxExploDefault, "explosion");
    for (const auto& [id, name] : enemies.dicFxExplo) Expect(name, "explosion");
    for (const ItemConfig& item : tables.ItemSystemCfg->ListItems)
        Expect(std::string(EnumName(item.CodeName)), "item icon");
    for (ZONE zone : tables.CampaignCfg->ZoneList) {
        // Layers count from 0, so a zone needs three pictures, ending in _0, _1 and _2.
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
    // With exceptions off, a missing or malformed file gives a discarded value instead of a throw,
    // and the is_object check turns that into a test failure.
    const nlohmann::json bullets = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(bullets.is_object() && bullets.contains("Bullets"));
    // A bullet without a Sprite key yields an empty name, which Expect ignores.
    for (const auto& b : bullets["Bullets"]) Expect(b.value("Sprite", ""), "bullet " + b.value("Name", ""));
    ExpectNoneMissing();
}

// Names the code composes from enumerations and its own fields rather than a table.
TEST_F(SpriteSetTest, EverySpriteTheCodeComposesHasAPicture) {
    // Reward cells and the damage board name a resource or a hero by its code.
    for (REWARD r : EnumValuesBeforeTotal<REWARD>())
        if (r != REWARD::NONE) Expect(std::string(EnumName(r)), "reward icon");
    for (ELEMENT e : EnumValuesBeforeTotal<ELEMENT>())
        if (e != ELEMENT::NONE) Expect(std::string(EnumName(e)), "element icon");
    for (RARITY r : EnumValues<RARITY>()) {
        if (r == RARITY::NONE) continue;
        const std::string rarity(EnumName(r));
        Expect("STAR_" + rarity, "star bar");
        Expect("MergeBg_" + rarity, "new-hero popup");
        // Every star past the normal seven: the badge of its step and its group's number.
        for (EVOLVE_LEVEL level : EnumValues<EVOLVE_LEVEL>()) {
            const int star = static_cast<int>(level);
            if (star <= StarBar::kMaxNormalStar) continue;
            Expect(rarity + "_" + std::to_string(StarBar::SuperStarOf(star)), "star badge");
            // This name does not depend on the rarity, so the outer loop asks for it repeatedly;
            // the set folds the repeats.
            Expect("Number_" + std::to_string(StarBar::SuperLevelOf(star)), "star badge number");
        }
    }
    for (NotiType state : EnumValues<NotiType>())
        if (state != NotiType::NONE) Expect("NOTIFY_" + std::string(EnumName(state)), "notification dot");
    // A default-built button is enough, because only the initial value of its sprButton field is
    // read.
    UIShortcutButtonAds ads;
    ASSERT_EQ(ads.sprButton.size(), 2u);
    for (const std::string& name : ads.sprButton) Expect(name, "gem video button");
    // An enemy switches to its element's picture when it spawns; a mini-boss keeps its own.
    for (const auto& entry : std::filesystem::directory_iterator(Assets() / "enemies")) {
        // The file name without its extension is the key the template is looked up by.
        const std::string name = entry.path().stem().string();
        const EnemyTemplate* t = EnemyTemplate::Get(name);
        ASSERT_NE(t, nullptr) << name;
        engine::GameObject* enemy = t->Create();
        const auto* view = enemy->GetComponent<InterfaceEnemyController>();
        ASSERT_NE(view, nullptr) << name;
        // Keeps an enemy without textures from passing with nothing checked.
        ASSERT_FALSE(view->texture.empty()) << name;
        if (t->isMiniBoss)
            Expect(view->texture.at(static_cast<std::size_t>(view->indexTextureUse)), name);
        else
            for (const std::string& texture : view->texture) Expect(texture, name + " by element");
        engine::Object::Destroy(enemy);
    }
    ExpectNoneMissing();
}

TEST_F(SpriteSetTest, EverySpriteHasItsOwnPictureAndBossesAreBigger) {
    // No two names share a region (each thing is told apart at a glance).
    std::set<std::tuple<std::string, int, int>> regions;
    // A region is keyed by image file and the corner of the first frame, so two names starting at
    // the same corner of one image collide and emplace reports false. Find is dereferenced
    // directly because the names come from the atlas's own list.
    for (const std::string& name : engine::SpriteAtlas::AtlasNames()) {
        const auto& r = engine::SpriteAtlas::Find(name)->frames.front();
        EXPECT_TRUE(regions.emplace(engine::SpriteAtlas::Find(name)->file.string(), r.x, r.y).second) << name;
    }
    // Only the first boss and the first enemy of the tables are compared, so both tables need at
    // least one entry.
    const auto* boss = engine::SpriteAtlas::Find(tables.enemyConfigManager->dictBoss.begin()->second);
    const auto* enemy = engine::SpriteAtlas::Find(tables.enemyConfigManager->dictEnemy.begin()->second);
    ASSERT_TRUE(boss && enemy);
    EXPECT_GT(boss->frames[0].w, enemy->frames[0].w) << "a boss is drawn bigger than an enemy";
}

}  // namespace
