/*
 * Builds a popup of element and sort toggles and keeps the chosen elements in Types. That list is
 * the source of truth and the element toggles only mirror it: Add and Remove change the list, then
 * ShowFilterElements repaints the toggles from it. A tap goes the other way round: the listener
 * set in Build puts the toggle back and leaves the decision to the item's Select. Show builds the
 * panel, sets its texts and does the first repaint.
 */
#include "game/heroes/PopupHeroFilter.h"

#include <algorithm>

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/heroes/ElementFilterItem.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/SortItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"

PopupHeroFilter* PopupHeroFilter::Show(const std::string& content, std::function<void()> /*action*/,
                                       const std::string& customButtonText) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupHeroFilter>(UI_PANEL::PopupHeroFilter) : nullptr;
    // A panel that is already inited is returned as it stands, so a second Show does not change
    // its texts.
    if (!popup || popup->isInited) return popup;
    // The caller still gets the pointer of the popup just closed, so a non-null result does not
    // prove that it is open.
    if (content.empty()) {
        popup->Close();
        return popup;
    }
    popup->OnAppear(0.0f);
    if (popup->ContentLb) popup->ContentLb->SetText(content);
    if (popup->ButtonLb && !customButtonText.empty()) popup->ButtonLb->SetText(customButtonText);
    // Build gives the toggles no state, so the first repaint is done here. With Types at its
    // initial {ALL}, the ALL toggle goes on and the four elements go off.
    popup->ShowFilterElements();
    return popup;
}

void PopupHeroFilter::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    b.Button("Background", &BGInteract).Stretch().Color(0x000000B4);
    b.Image("Box").Size(900, 620).Color(0x23304AF0).Children([&] {
        b.Text("Content")
            .Size(820, 70)
            .Pos(0, 250)
            .FontSize(40)
            .Bold()
            .Align(engine::ui::Center)
            .AddTo<UILabel>(&ContentLb);
        b.Node("Elements").Size(820, 110).Pos(0, 120).Row(16).Children([&] {
            // Five toggles of 150 with four gaps of 16 take 814 of the row's 820, so a sixth would
            // not fit at this size.
            for (FilterType t : {FilterType::ALL, FilterType::THUNDER, FilterType::FIRE, FilterType::WATER,
                                 FilterType::WOOD}) {
                ElementFilterItem* item = nullptr;
                b.Toggle(std::string(EnumName(t)))
                    .Size(150, 100)
                    .Color(0x2C3A5CFF)
                    .AddTo<ElementFilterItem>(&item);
                // AddTo has filled item by now. The item gets its value, its way back to this
                // popup and its toggle here, before a tap can reach Select.
                item->Type = t;
                item->main = this;
                item->toggle = b.Get<engine::ui::Toggle>();
                b.Label(Localization::Get(std::string_view(EnumName(t))))
                    .Do([&](engine::GameObject& go) { HeroLook::Localize(go, EnumName(t)); })
                    .FontSize(24);
                // The lambda captures the pointer by value because item is a local of this loop
                // pass. It is bound in Build rather than in RegisterEvent, so UnregisterEvent
                // leaves it in place.
                item->toggle->onValueChanged.AddListener([item](bool) {
                    // The toggle has switched already: undo it and let the choice decide.
                    item->toggle->SetIsOnWithoutNotify(!item->toggle->isOn());
                    // Select runs with the toggle back in its state from before the tap: tapping
                    // FIRE while it is off reaches Select with it still off.
                    item->Select();
                });
                ListElementItem.emplace_back(item);
            }
        });
        b.Node("Sorts").Size(820, 90).Pos(0, -20).Row(10).Children([&] {
            // Relies on the sort values running from 0 without gaps up to ENUM_COUNT. At 125 wide
            // with gaps of 10, six toggles take 800 of the 820 available.
            for (int i = 0; i < EnumToInt(::SortBy::ENUM_COUNT); ++i) {
                SortItem* item = nullptr;
                const auto t = static_cast<::SortBy>(i);
                b.Toggle(std::string(EnumName(t))).Size(125, 80).Color(0x2C3A5CFF).AddTo<SortItem>(&item);
                item->Type = t;
                item->main = this;
                item->mainToggle = b.Get<engine::ui::Toggle>();
                b.Label(Localization::Get(std::string_view(EnumName(t))))
                    .Do([&](engine::GameObject& go) { HeroLook::Localize(go, EnumName(t)); })
                    .FontSize(20);
                ListSortItem.emplace_back(item);
            }
        });
        b.Button("Confirm", &ConfirmButton).Size(320, 90).Pos(0, -220).Color(0x3FAE5AFF).Children([&] {
            b.Text("Label")
                .Stretch()
                .FontSize(32)
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .AddTo<UILabel>(&ButtonLb);
        });
    });
}

// The early return keeps Types free of duplicates, which is why Remove can stop at the first
// match. Choosing ALL replaces the list: {FIRE, WATER} becomes {ALL}.
void PopupHeroFilter::Add(FilterType type) {
    if (std::find(Types.begin(), Types.end(), type) != Types.end()) return;
    auto holds = [this](FilterType t) { return std::find(Types.begin(), Types.end(), t) != Types.end(); };
    const bool allFour = holds(FilterType::FIRE) && holds(FilterType::WOOD) && holds(FilterType::THUNDER) &&
                         holds(FilterType::WATER);
    if (type == FilterType::ALL || allFour)
        Types = {FilterType::ALL};
    else
        Types.push_back(type);
    ShowFilterElements();
}

// A value that is not held changes nothing and skips the repaint. Removing the last one leaves
// Types empty, which shows as all element toggles off.
void PopupHeroFilter::Remove(FilterType type) {
    auto it = std::find(Types.begin(), Types.end(), type);
    if (it == Types.end()) return;
    Types.erase(it);
    ShowFilterElements();
}

// Must set the toggles without notifying: a notification would run the listener from Build, which
// would flip the toggle back and call Select in the middle of the repaint.
void PopupHeroFilter::ShowFilterElements() {
    for (auto& item : ListElementItem)
        if (item && item->toggle)
            item->toggle->SetIsOnWithoutNotify(std::find(Types.begin(), Types.end(), item->Type) !=
                                               Types.end());
}

// The backdrop and the confirm button do the same thing here, they close the popup. The cast
// selects the Close that takes no arguments.
void PopupHeroFilter::RegisterEvent() {
    for (engine::ui::Button* button : {BGInteract.get(), ConfirmButton.get()})
        if (button) button->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

void PopupHeroFilter::UnregisterEvent() {
    for (engine::ui::Button* button : {BGInteract.get(), ConfirmButton.get()})
        if (button) button->onClick.RemoveAllListeners();
}
