#include "game/ui/Shortcut.h"

#include "engine/time/Application.h"
#include "engine/ui/Canvas.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UIPanel.h"

namespace {

void GoToMainMenu() {
    GUIManager* gui = GUIManager::Instance();
    if (!gui) return;
    if (UIPanel* main = gui->NewPanel(UI_PANEL::MainScreen)) main->OnAppear(0);
    if (engine::ui::Canvas* layer = gui->LayerUI.get()) layer->SetEnabled(true);
}

}  // namespace

engine::Signal<ShortcutType>& Shortcut::onGoTo() {
    static engine::Signal<ShortcutType> signal;
    return signal;
}

void Shortcut::GoTo(ShortcutType type) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    engine::Application::CallLater([type] {
        if (type == ShortcutType::MainMenu) GoToMainMenu();
        onGoTo().Emit(type);
    });
}
