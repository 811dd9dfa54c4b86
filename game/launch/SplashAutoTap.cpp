#include "game/launch/SplashAutoTap.h"

#include <chrono>
#include <memory>

#include "engine/time/Application.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "game/online/KorvaIO.h"
#include "game/ui/GUIManager.h"
#include "game/ui/ScreenSplash.h"

namespace {

// The longest a frame waits for the backend's answer before it runs anyway.
constexpr double kAnswerWaitSeconds = 0.005;

bool SplashTappable() {
    GUIManager* gui = GUIManager::Peek();
    auto* splash = gui ? dynamic_cast<ScreenSplash*>(gui->GetPanel(UI_PANEL::SplashScreen)) : nullptr;
    return splash && splash->isActiveAndEnabled() && splash->TapEnabled();
}

// The backend's answer arrives in real time on the network thread: waiting
// for it must not burn the run's game time as fast as the loop can go. The
// wait ends as soon as the answer is posted; offline nothing is coming.
void WaitForBackend(engine::Application& app) {
    if (KorvaIO::Instance().HasTransport()) app.WaitForPost(kAnswerWaitSeconds);
}

}  // namespace

bool SplashAutoTap::WaitUntilTappable(engine::Application& app, double realSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!SplashTappable() && !engine::Application::isQuitting() &&
           std::chrono::steady_clock::now() < until) {
        app.Step(0.0f);
        if (!SplashTappable()) WaitForBackend(app);
    }
    return SplashTappable();
}

void SplashAutoTap::Install(engine::Application& app, bool tap) {
    auto tapped = std::make_shared<bool>(false);
    app.AddHook(engine::FramePhase::Input, [tapped, tap, &app] {
        if (*tapped) return;
        if (!SplashTappable()) {
            WaitForBackend(app);
            return;
        }
        if (tap) engine::ui::Input::InjectTap(engine::ui::Screen::size() * 0.5f);
        *tapped = true;
    });
}
