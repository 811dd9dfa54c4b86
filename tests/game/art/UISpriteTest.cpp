#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/objects/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/ui/UISprite.h"
#include "support/HeadlessApp.h"

namespace {

std::filesystem::path Assets() {
    const char* dir = std::getenv("MS_SOURCE_DIR");
    return (dir ? std::filesystem::path(dir) : std::filesystem::current_path()) / "assets";
}

// Widgets name a sprite inside their atlas folder; the generated set is flat.
TEST(UISpriteTest, FolderNamesFindTheFlatGeneratedPicture) {
    testing_support::HeadlessApp app;
    ASSERT_TRUE(engine::Resources::SetRoot(Assets()));
    engine::SpriteAtlas::Clear();
    ASSERT_NE(engine::SpriteAtlas::Find("GOLD"), nullptr);

    auto* go = engine::GameObject::Create("Icon");
    auto image = go->AddComponent<engine::ui::Image>();
    auto sprite = go->AddComponent<UISprite>();
    sprite->Atlas = "items";
    sprite->SetSprite("GOLD");
    EXPECT_EQ(image->sprite(), "GOLD");

    // Without a picture anywhere the folder name stays, so the stand-in names it.
    sprite->SetSprite("NoSuchIcon");
    EXPECT_EQ(image->sprite(), "items/NoSuchIcon");
    engine::SpriteAtlas::Clear();
}

}  // namespace
