/*
 * Lays out two dropdowns side by side and turns their choices into a hero list for one listener.
 * Init stores the full list and fills the options so that an option's index equals its enum value.
 * Each selection stores its enum and calls ForceUpdate, which filters and sorts the stored list
 * again and sends out the result.
 */
#include "game/heroes/HeroFilterBar.h"

#include "engine/ui/Builder.h"
#include "engine/ui/Dropdown.h"
#include "game/config/HeroConfig.h"
#include "game/heroes/HeroLook.h"
#include "game/ui/Localization.h"

HeroFilterBar* HeroFilterBar::Make(engine::ui::Builder& b, const std::string& name, float width,
                                   float height) {
    HeroFilterBar* bar = nullptr;
    b.Node(name).Size(width, height).AddTo<HeroFilterBar>(&bar).Children([&] {
        // A width of 420 gives two dropdowns of 200, placed 110 either side of the centre with a
        // gap of 20.
        const float w = (width - 20) / 2;
        b.Dropdown("Filter", &bar->filterDropdown)
            .Size(w, height)
            .Pos(-(w + 20) / 2, 0)
            .Color(0x2C3A5CFF)
            .FontSize(26);
        b.Dropdown("Sort", &bar->sortDropdown)
            .Size(w, height)
            .Pos((w + 20) / 2, 0)
            .Color(0x2C3A5CFF)
            .FontSize(26);
    });
    return bar;
}

void HeroFilterBar::Init(HeroFilter::HeroList heroes,
                         std::function<void(const HeroFilter::HeroList&)> listener) {
    // Must be set before the options are built, since their counts read it.
    Heroes = std::move(heroes);
    OnUpdateList.RemoveAllListeners();
    if (listener) OnUpdateList.AddListener(std::move(listener));
    if (filterDropdown) {
        // The old callback goes first and the new one is added last, so repeated Init calls do not
        // stack callbacks.
        filterDropdown->onValueChanged.RemoveAllListeners();
        filterDropdown->ClearOptions();
        std::vector<std::string> texts;
        for (int i = 0; i <= EnumToInt(FilterType::WOOD); ++i) {
            const auto type = static_cast<FilterType>(i);
            // ToElement never returns an empty list, so front() is valid; for ALL it gives NONE,
            // which counts the whole list.
            const int count = GetCountByElement(HeroFilter::ToElement(type).front());
            texts.push_back(Localization::Get(std::string_view(EnumName(type))) + " (" +
                            std::to_string(count) + ")");
        }
        filterDropdown->AddOptions(texts);
        filterDropdown->SetValueWithoutNotify(EnumToInt(Filter));
        // The value was set silently, so this call sends the list; the listener can therefore run
        // before Init returns, and again for the sort dropdown.
        FilterSelect(*filterDropdown);
        filterDropdown->onValueChanged.AddListener([this](int) { FilterSelect(*filterDropdown); });
    }
    if (sortDropdown) {
        sortDropdown->onValueChanged.RemoveAllListeners();
        sortDropdown->ClearOptions();
        std::vector<std::string> texts;
        for (int i = 0; i < EnumToInt(SortBy::ENUM_COUNT); ++i)
            texts.push_back(Localization::Get(std::string_view(EnumName(static_cast<SortBy>(i)))));
        sortDropdown->AddOptions(texts);
        sortDropdown->SetValueWithoutNotify(EnumToInt(Sort));
        SortSelect(*sortDropdown);
        sortDropdown->onValueChanged.AddListener([this](int) { SortSelect(*sortDropdown); });
    }
}

void HeroFilterBar::FilterSelect(engine::ui::Dropdown& dropdown) {
    Filter = static_cast<FilterType>(dropdown.value());
    ForceUpdate();
}

void HeroFilterBar::SortSelect(engine::ui::Dropdown& dropdown) {
    Sort = static_cast<SortBy>(dropdown.value());
    ForceUpdate();
}

void HeroFilterBar::ForceUpdate() {
    OnUpdateList.Invoke(UpdateFilter());
}

HeroFilter::HeroList HeroFilterBar::UpdateFilter() const {
    // Starts from the full list each time, so a wider filter brings heroes back.
    return HeroFilter::FilterHero(Heroes, Filter, Sort);
}

int HeroFilterBar::GetCountByElement(ELEMENT element) const {
    if (element == ELEMENT::NONE) return static_cast<int>(Heroes.size());
    int n = 0;
    for (HERO h : Heroes) {
        const HeroConfig* row = HeroLook::Config(h);
        // A hero without a row adds to the total but to no element's count.
        if (row && row->Element == element) ++n;
    }
    return n;
}
