/*
 * Draws its button anew on each update, placed by the current screen width, and loads the current
 * scene index again on a press.
 */
#include "game/dev/ReloadCurrentLevel.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Screen.h"

void ReloadCurrentLevel::Update() {
    using engine::ui::DebugGui;
    const float w = static_cast<float>(engine::ui::Screen::width());
    if (DebugGui::Button({w - 100, 0, 100, 100}, "Reset"))
        engine::SceneManager::LoadScene(engine::SceneManager::currentIndex());
}
