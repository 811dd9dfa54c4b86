#pragma once

#include <functional>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/Builder.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}  // namespace engine::ui
class UITweenPlayer;

// The main screen's slide-out menu (bottom right): the menu button, the
// feature buttons with their badges, the account link and the close button.
// Opening it hides what it covers and advances the tutorials that wait on it.
class MainSlideMenu {
  public:
    bool isShowingMenu = false;

    engine::Ref<engine::ui::Button> MenuButton, CloseButton;
    engine::Ref<engine::GameObject> MenuGroup;
    engine::Ref<UITweenPlayer> menuTween;
    std::vector<engine::Ref<engine::GameObject>> MenuTurnOnObjects, MenuTurnOffObjects;
    engine::Ref<engine::GameObject> btnFacebookLabel;
    // Called as the menu opens, before what it covers is hidden.
    std::function<void()> onOpening;

    void Build(engine::ui::Builder& b);

    void ShowMenu();
    void HideMenu();
    void DisableMenu();
    void UpdateMainGUI(bool menuOn);
};
