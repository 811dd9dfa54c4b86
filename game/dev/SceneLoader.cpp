/*
 * Draws a box with two buttons on each update and loads a neighbouring scene on a press.
 */
#include "game/dev/SceneLoader.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Screen.h"

void SceneLoader::Update() {
    using engine::SceneManager;
    using engine::ui::DebugGui;
    const float h = static_cast<float>(engine::ui::Screen::height());
    const int current = SceneManager::currentIndex();
    const int count = SceneManager::sceneCount();
    DebugGui::Box({10, h - 100, 100, 90}, "Change Scene");
    // With 4 scenes, Next runs 1, 2, 3, 1 and Back runs 3, 2, 1, 3; neither returns to scene 0.
    if (DebugGui::Button({20, h - 70, 80, 20}, "Next"))
        SceneManager::LoadScene(current + 1 < count ? current + 1 : 1);
    if (DebugGui::Button({20, h - 40, 80, 20}, "Back"))
        SceneManager::LoadScene(current > 1 ? current - 1 : count - 1);
}
