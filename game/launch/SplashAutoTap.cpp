#include "game/launch/SplashAutoTap.h"

#include <memory>

#include "engine/time/Application.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "game/ui/GUIManager.h"
#include "game/ui/ScreenSplash.h"

void SplashAutoTap::Install(engine::Application& app) {
    auto tapped = std::make_shared<bool>(false);
    app.AddHook(engine::FramePhase::Input, [tapped] {
        if (*tapped) return;
        GUIManager* gui = GUIManager::Peek();
        auto* splash = gui ? dynamic_cast<ScreenSplash*>(gui->GetPanel(UI_PANEL::SplashScreen)) : nullptr;
        if (!splash || !splash->isActiveAndEnabled() || !splash->TapEnabled()) return;
        engine::ui::Input::InjectTap(engine::ui::Screen::size() * 0.5f);
        *tapped = true;
    });
}
