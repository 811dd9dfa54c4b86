#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Builder.h"

namespace engine::ui {
class Text;
}
class Reward;
class UISprite;

// A reward row of the return and offline-reward popups: the reward's
// picture (named by its code name) and its quantity with grouped digits.
class ItemReward : public engine::Behaviour {
  public:
    engine::Ref<UISprite> img;
    engine::Ref<engine::ui::Text> txt;

    // A row of the given size on the builder's current node: picture on the
    // left, quantity to its right. The row, or null.
    static ItemReward* Build(engine::ui::Builder& b, const std::string& name, engine::Vector2 size);
    void Init(const Reward& reward);
};
