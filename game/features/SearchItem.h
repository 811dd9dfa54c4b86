#pragma once

#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/DRONE.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// One kind of drone the player holds on the drone search screen: its
// picture, count and name; the button opens its info.
class SearchItem : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> objDrone;
    engine::Ref<engine::ui::Image> imgDrone;
    engine::Ref<engine::ui::Text> txtCount, txtName;
    DRONE kind = DRONE::NONE;

    // Inactive hides the row's button; the name shown is the kind's localized one.
    void LoadData(bool isActive, DRONE code, const std::string& sprite, int count, const std::string& name);
};
