#pragma once

#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/ELEMENT.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
class Image;
class Text;
}  // namespace engine::ui

// One candidate of the hire board: avatar, element, name and hires left,
// with the viewed and the under-negotiation marks.
class HireItem : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> btnClick;
    engine::Ref<engine::ui::Image> imgAvatar, imgElement;
    engine::Ref<engine::GameObject> imgActive, objNegotiating;
    engine::Ref<engine::ui::Text> txtName, txtCount;

    static HireItem* Make(engine::ui::Builder& b, int index);
    void Init(const std::string& codeName, ELEMENT element, const std::string& count);
};
