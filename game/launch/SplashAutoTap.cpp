#include "game/launch/SplashAutoTap.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/time/Application.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "game/ui/GUIManager.h"
#include "game/ui/ScreenSplash.h"

namespace {

bool SplashTappable() {
    GUIManager* gui = GUIManager::Peek();
    auto* splash = gui ? dynamic_cast<ScreenSplash*>(gui->GetPanel(UI_PANEL::SplashScreen)) : nullptr;
    return splash && splash->isActiveAndEnabled() && splash->TapEnabled();
}

}  // namespace

bool SplashAutoTap::WaitUntilTappable(engine::Application& app, double realSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!SplashTappable() && !engine::Application::isQuitting() &&
           std::chrono::steady_clock::now() < until) {
        app.Step(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return SplashTappable();
}

void SplashAutoTap::Install(engine::Application& app, bool tap) {
    auto tapped = std::make_shared<bool>(false);
    app.AddHook(engine::FramePhase::Input, [tapped, tap] {
        if (*tapped) return;
        if (!SplashTappable()) {
            // The backend's answer arrives in real time: waiting for it must not
            // burn the run's game time as fast as the loop can go.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return;
        }
        if (tap) engine::ui::Input::InjectTap(engine::ui::Screen::size() * 0.5f);
        *tapped = true;
    });
}
