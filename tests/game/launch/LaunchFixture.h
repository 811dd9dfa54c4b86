#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "game/config/enums/EnumTraits.h"
#include "game/core/Context.h"
#include "game/core/Singleton.h"
#include "game/data/TutorialData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/launch/GameManager.h"
#include "game/launch/GameScenes.h"
#include "game/launch/GameStartup.h"
#include "game/online/AnalyticManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelInstance.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/ScreenSplash.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UIPanel.h"
#include "support/HeadlessApp.h"
#include "support/PrefsFixture.h"

namespace launch_test {

// Which probe popups opened, in order.
inline std::vector<std::string>& Opened() {
    static std::vector<std::string> log;
    return log;
}

// Stands in for a popup whose panel comes later; records when it opens.
template <UI_PANEL Id>
class PopupProbe : public UIPanel {
  public:
    UI_PANEL GetID() const override { return Id; }
    void Build(engine::ui::Builder& b) override { PanelLayout::RootCanvas(b, *this); }
    void OnAppear(float dismissTimer) override {
        Opened().push_back(EnumToString(Id));
        UIPanel::OnAppear(dismissTimer);
    }
};

// One run of the game as the executable makes it: the scenes, the splash
// scene with its managers, the tables; the store and the wall clock outlive
// a run, so a second run is the next launch.
class LaunchTest : public ::testing::Test {
  protected:
    void SetUp() override { Opened().clear(); }
    // The probes stand in for the return popups (over the game's own, which
    // the managers register as they start) unless a test plays the real ones.
    void RegisterProbes() {
        if (!realOfflineReward)
            PanelInstance::Register<PopupProbe<UI_PANEL::PopupOfflineReward>>(UI_PANEL::PopupOfflineReward);
    }
    void TearDown() override { EndRun(); }

    // Starts a run whose wall clock reads utc; beforeFirstFrame runs once the
    // scenes are set, before the managers start (where the executable connects).
    void StartRun(engine::DateTime utc, const std::function<void()>& beforeFirstFrame = {}) {
        EndRun();
        Context::isInit = false;  // a new process
        AnalyticManager::Reset();
        UserDataLinks::Reset();
        engine::ui::Input::Reset();
        app = std::make_unique<testing_support::HeadlessApp>();
        app->clock().Set(utc);
        GameScenes::Register();
        ASSERT_TRUE(engine::SceneManager::LoadScene(0));
        std::string error;
        ASSERT_TRUE(GameStartup::LoadConfiguration(&error)) << error;
        if (beforeFirstFrame) beforeFirstFrame();
        app->Step();  // the managers start: the splash screen opens
        RegisterProbes();
        ASSERT_NE(Splash(), nullptr);
    }
    // Quits (the quit notice saves) and ends the process.
    void EndRun() {
        if (!app) return;
        if (!engine::Application::isQuitting()) engine::Application::Quit();
        app.reset();
        ResetSingletonQuitFlags();
        prefs.Reopen();
    }

    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 30.0) {
        for (double t = 0; t < maxSeconds; t += testing_support::HeadlessApp::kFrame) {
            if (done()) return true;
            app->Step();
        }
        return done();
    }
    ScreenSplash* Splash() {
        GUIManager* gui = GUIManager::Peek();
        return gui ? dynamic_cast<ScreenSplash*>(gui->GetPanel(UI_PANEL::SplashScreen)) : nullptr;
    }
    // The splash screen opens its tap, the player taps it, and the main scene stands.
    void TapIntoMainScene() {
        ASSERT_TRUE(StepUntil([&] { return Splash() && Splash()->TapEnabled(); })) << "the tap never opened";
        engine::ui::Input::InjectTap(engine::ui::Screen::size() * 0.5f);
        ASSERT_TRUE(StepUntil([&] {
            GameManager* gm = GameManager::Peek();
            return gm && gm->userLoggedIn && engine::SceneManager::currentIndex() == 1;
        })) << "the main scene never stood";
        app->StepFrames(3);  // the main-scene choice runs a frame later
    }
    engine::DateTime Now() const { return engine::Clock::Current()->Now(); }
    // The player has been through every tutorial (saved).
    static void FinishAllTutorials() {
        for (int t = EnumToInt(Tutorial::DispatchAndMerge); t < EnumToInt(Tutorial::TOTAL); ++t)
            UserProfile::Peek()->TutData->FinishTut(EnumFromInt<Tutorial>(t));
        TutorialHelper::DismissTutorial();
    }

    testing_support::PrefsFixture prefs;
    std::unique_ptr<testing_support::HeadlessApp> app;
    bool realOfflineReward = false;
};

}  // namespace launch_test
