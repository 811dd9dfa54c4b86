#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/Builder.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// One buy card of the auto-play popup (the ad, the ticket, the
// subscription): what a purchase adds and the most it may hold, and either
// the buy controls or the reason nothing can be bought.
class PopupAutoPlayCard {
  public:
    engine::Ref<engine::ui::Text> DurationText, MaxDurationText, StateDescriptionText;
    engine::Ref<engine::ui::Button> ConfirmButton;
    engine::Ref<engine::GameObject> ConfirmObject, StateDescriptionObject;
    int id = 0;
    int Duration = 0;  // minutes
    int MaxStack = 0;  // minutes

    // The card's views (420 x 560) at `at` under the builder's current node.
    void Build(engine::ui::Builder& b, const std::string& name, engine::Vector2 at, std::uint32_t colour,
               const std::string& caption);
    // The minutes of the configuration entry `id` (0 the ad card, 1 the ticket card).
    void Init(int cardId);
    void UpdateState(int secondsLeft);
};
