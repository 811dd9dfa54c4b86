#pragma once

#include "engine/objects/Ref.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
class PopupRating;

// One star of the rating popup: lit up to the chosen star; a tap chooses it.
class RatingStarItem : public UIItem {
  public:
    int Star = 1;
    engine::Ref<PopupRating> Owner;
    engine::Ref<engine::GameObject> starEnable;

    void SelectStar();
};
