#pragma once

#include "engine/objects/Ref.h"
#include "game/config/enums/FilterType.h"
#include "game/core/SyncBehaviour.h"

namespace engine::ui {
class Toggle;
}
class PopupHeroFilter;

// One element toggle of the filter popup.
class ElementFilterItem : public SyncBehaviour {
  public:
    FilterType Type = FilterType::ALL;
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<PopupHeroFilter> main;

    // The toggle's tap: on removes the type from the popup's choice, off adds it.
    void Select();
};
