#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/FilterType.h"
#include "game/heroes/SortBy.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
}
class ElementFilterItem;
class SortItem;
class UILabel;

// A filter popup of element toggles and sort toggles keeping a set of chosen
// filter values. Nothing opens it yet and nothing reads its choice.
class PopupHeroFilter : public UIPanel {
  public:
    std::vector<FilterType> Types{FilterType::ALL};
    std::vector<engine::Ref<ElementFilterItem>> ListElementItem;
    std::vector<engine::Ref<SortItem>> ListSortItem;
    ::SortBy SortBy = ::SortBy::CpHigh;
    engine::Ref<UILabel> ContentLb;
    engine::Ref<UILabel> ButtonLb;
    engine::Ref<engine::ui::Button> BGInteract;
    engine::Ref<engine::ui::Button> ConfirmButton;
    std::function<void()> onConfirmAction;

    // An empty content closes it at once; the action is not kept.
    static PopupHeroFilter* Show(const std::string& content, std::function<void()> action,
                                 const std::string& customButtonText);

    UI_PANEL GetID() const override { return UI_PANEL::PopupHeroFilter; }
    void Build(engine::ui::Builder& b) override;
    // ALL, or a fourth single element, leaves only ALL; a value held changes nothing.
    void Add(FilterType type);
    void Remove(FilterType type);
    void ShowFilterElements();
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
