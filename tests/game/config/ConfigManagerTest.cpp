/*
 * Checks that once the game is initialized a second config manager removes itself and the first
 * stays the shared instance.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "game/config/ConfigManager.h"
#include "game/core/Context.h"
#include "support/HeadlessApp.h"

namespace {

class ConfigManagerTest : public testing_support::HeadlessTest {
  protected:
    // The flag is static and would otherwise carry over into later tests.
    void TearDown() override { Context::isInit = false; }
};

TEST_F(ConfigManagerTest, ASecondCopyAfterInitRemovesItself) {
    Context::isInit = false;
    auto* first = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
    EXPECT_EQ(ConfigManager::Instance(), first);

    Context::isInit = true;  // the splash scene is built again
    auto* second = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
    // The reference turns false once its object is destroyed, which a plain pointer could not
    // show.
    engine::Ref<ConfigManager> secondRef = second;
    // The removal is checked only after a step of the app has run.
    app.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(ConfigManager::Instance(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<ConfigManager>().size(), 1u);
}

}  // namespace
