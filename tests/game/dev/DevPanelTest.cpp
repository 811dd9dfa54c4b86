/*
 * Drives the developer tools the way a user would. The cheat popup is worked through its input
 * field and buttons, and its effects are read from hooks, the profile and the time scale. The
 * reload and scene-stepping overlays are worked by taps injected at screen positions, with the
 * current scene index as the result.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "game/data/FormationData.h"
#include "game/data/NoviceUnit.h"
#include "game/data/UserDataLinks.h"
#include "game/dev/PopupCheat.h"
#include "game/dev/ReloadCurrentLevel.h"
#include "game/dev/SceneLoader.h"
#include "game/launch/GameScenes.h"
#include "game/ui/GUIManager.h"
#include "tests/game/data/ProfileFixture.h"

namespace {

class DevPanelTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // Input state is shared by the whole process, so it is cleared before and after each test.
        engine::ui::Input::Reset();
        NewProfile().LoadData();
        GameScenes::Register();
    }
    void TearDown() override {
        // The hook is static and captures a local of the test, so it must not outlive the test
        // body.
        PopupCheat::DespawnFieldNovices = nullptr;
        engine::ui::Input::Reset();
        ProfileTest::TearDown();
    }
};

}  // namespace

TEST_F(DevPanelTest, TheCheatPopupSpawnsClearsAndResetsTheSpeed) {
    PopupCheat* popup = PopupCheat::Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    std::vector<HERO> granted;  // placed on the main field by the grant
    // Records the hero code in place of a real spawn and reports success.
    UserDataLinks::SpawnOnField = [&](HERO code, engine::Vector3) {
        granted.push_back(code);
        return true;
    };
    popup->inputNovice->SetText("5");
    popup->btnSpawnNovice->Press();
    EXPECT_EQ(granted, (std::vector<HERO>{HERO::NOVICE5}));
    // Text that is not a number grants nothing, so the count stays at 1.
    popup->inputNovice->SetText("five");
    popup->btnSpawnNovice->Press();
    EXPECT_EQ(granted.size(), 1u);
    // Puts one unit in, so that the clear button has something to remove.
    profile->Formation->CampaignNovices = {NoviceUnit{}};

    int despawned = 0;
    PopupCheat::DespawnFieldNovices = [&] { ++despawned; };
    popup->btnClearNovice->Press();
    EXPECT_TRUE(profile->Formation->CampaignNovices.empty());
    EXPECT_EQ(despawned, 1);

    engine::Time::SetTimeScale(0.4f);
    popup->btnResetGameSpeed->Press();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    popup->CloseButton->Press();
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(DevPanelTest, OverlaysReloadAndStepThroughTheScenes) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(1));
    auto* keep = engine::GameObject::Create("Overlays");
    // Without this the first scene load would destroy the overlays that the later taps need.
    engine::Object::DontDestroyOnLoad(keep);
    keep->AddComponent<ReloadCurrentLevel>();
    keep->AddComponent<SceneLoader>();
    int loads = 0;
    // Connected after the first LoadScene, so only loads caused by taps are counted. It captures a
    // local and is disconnected at the end.
    auto connection = engine::SceneManager::sceneLoaded().Connect([&](engine::Scene) { ++loads; });
    const float w = static_cast<float>(engine::ui::Screen::width());
    const float h = static_cast<float>(engine::ui::Screen::height());
    // Positions are given from the top, but injected taps count y from the bottom: 50 from the top
    // becomes h - 50. The extra frames let the tap and the scene load take effect.
    auto tap = [&](float x, float yFromTop) {
        engine::ui::Input::InjectTap({x, h - yFromTop});
        app.StepFrames(3);
    };
    tap(w - 50, 50);  // Reset
    EXPECT_EQ(engine::SceneManager::currentIndex(), 1);
    EXPECT_EQ(loads, 1);
    tap(60, h - 60);  // Next
    EXPECT_EQ(engine::SceneManager::currentIndex(), 2);
    tap(60, h - 30);  // Back
    EXPECT_EQ(engine::SceneManager::currentIndex(), 1);
    tap(60, h - 30);  // Back from the first game scene: the last one
    // Stepping wraps between scene 1 and the last one, leaving out index 0.
    EXPECT_EQ(engine::SceneManager::currentIndex(), engine::SceneManager::sceneCount() - 1);
    tap(60, h - 60);  // Next after the last: scene 1
    EXPECT_EQ(engine::SceneManager::currentIndex(), 1);
    engine::SceneManager::sceneLoaded().Disconnect(connection);
}
