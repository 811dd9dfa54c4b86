#pragma once

#include "engine/objects/Ref.h"
#include "game/core/SyncBehaviour.h"
#include "game/heroes/SortBy.h"

namespace engine::ui {
class Toggle;
}
class PopupHeroFilter;

// One sort toggle of the filter popup; the popup reads it, it does nothing itself.
class SortItem : public SyncBehaviour {
  public:
    engine::Ref<PopupHeroFilter> main;
    engine::Ref<engine::ui::Toggle> mainToggle;
    SortBy Type = SortBy::CpHigh;
};
