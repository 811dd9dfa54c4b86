#pragma once

#include <functional>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/UIEvent.h"
#include "game/config/enums/ELEMENT.h"
#include "game/core/SyncBehaviour.h"
#include "game/heroes/HeroFilter.h"

namespace engine::ui {
class Builder;
class Dropdown;
}  // namespace engine::ui

// The filter and sort drop-downs over a list of owned heroes: every change
// hands the re-filtered list to the one listener given to Init. Either
// drop-down may be missing from a layout. Filter and Sort outlive Init, so a
// screen reopened later shows the last choice.
class HeroFilterBar : public SyncBehaviour {
  public:
    engine::Ref<engine::ui::Dropdown> filterDropdown;
    engine::Ref<engine::ui::Dropdown> sortDropdown;
    FilterType Filter = FilterType::ALL;
    SortBy Sort = SortBy::CpHigh;
    HeroFilter::HeroList Heroes;  // the unfiltered list; never changed by the bar
    engine::ui::UIEvent<const HeroFilter::HeroList&> OnUpdateList;

    // A bar of width x height with both drop-downs under the builder's parent.
    static HeroFilterBar* Make(engine::ui::Builder& b, const std::string& name, float width, float height);

    // Binds the list and the listener (replacing any earlier one), fills the
    // drop-downs and dispatches once per drop-down present.
    void Init(HeroFilter::HeroList heroes, std::function<void(const HeroFilter::HeroList&)> listener);
    void FilterSelect(engine::ui::Dropdown& dropdown);
    void SortSelect(engine::ui::Dropdown& dropdown);
    // Dispatches the filtered list.
    void ForceUpdate();
    // The filtered list, not dispatched.
    HeroFilter::HeroList UpdateFilter() const;
    // Heroes of the element in the list; NONE: all of them.
    int GetCountByElement(ELEMENT element) const;
};
