/*
 * Shows the check-in tabs that apply to the player and switches between them. Build makes a
 * CheckInMenu, a tab button paired with its panel, for each of the three kinds. The first OnAppear
 * calls CreateMenu to pick those that should be shown, and then opens the first. The menus vector
 * owns the objects, while activeMenus and openningMenu only point into it, so menus must outlive
 * both.
 */
#include "game/features/PopupCheckInExtended.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/features/CheckInMenu.h"
#include "game/features/DailyCheckInMenuButton.h"
#include "game/features/DailyCheckInPanel.h"
#include "game/features/NewbieCheckInMenuButton.h"
#include "game/features/NewbieCheckInPanel.h"
#include "game/features/PopupFrame.h"
#include "game/features/ReturnedCheckInMenuButton.h"
#include "game/features/ReturnedCheckInPanel.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"

PopupCheckInExtended* PopupCheckInExtended::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupCheckInExtended>(UI_PANEL::PopupCheckInExtended) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

// Defined here because the header only forward declares CheckInMenu, and destroying the unique_ptr
// elements needs the complete type.
PopupCheckInExtended::PopupCheckInExtended() = default;
PopupCheckInExtended::~PopupCheckInExtended() = default;

namespace {

// Builds one tab and its panel side by side. The panel type chooses the layout at compile time: a
// type derived from SeriesCheckInPanel gets the series layout, others the grid.
template <typename Button, typename Panel>
std::unique_ptr<CheckInMenu> Menu(engine::ui::Builder& b, const char* name) {
    auto menu = std::make_unique<CheckInMenu>();
    b.Node(std::string(name) + "Tab");
    auto* button = b.node().AddComponent<Button>();
    CheckInMenuButton::Build(b, *button);
    menu->MenuButton = button;
    b.Node(std::string(name) + "Panel").Stretch(0, 0, 0, 120);
    auto* panel = b.node().AddComponent<Panel>();
    if constexpr (std::is_base_of_v<SeriesCheckInPanel, Panel>)
        SeriesCheckInPanel::BuildSeries(b, *panel);
    else
        CheckInPanel::BuildGrid(b, *panel);
    menu->Panel = panel;
    return menu;
}

}  // namespace

void PopupCheckInExtended::Build(engine::ui::Builder& b) {
    PopupFrame::Build(b, *this, 1400, 1040, &title, &CloseButton, &BGClose, [&] {
        b.Node("Menus", &MenuContainer).Size(1200, 110).Pos(0, 380).Row(12);
        b.Node("Content", &ContentContainer).Stretch(0, 0, 0, 120);
        // Tab buttons start out here beside their panels; CreateMenu later moves those that apply
        // into MenuContainer.
        b.Children([&] {
            menus.push_back(Menu<DailyCheckInMenuButton, DailyCheckInPanel>(b, "Daily"));
            menus.push_back(Menu<NewbieCheckInMenuButton, NewbieCheckInPanel>(b, "Newbie"));
            menus.push_back(Menu<ReturnedCheckInMenuButton, ReturnedCheckInPanel>(b, "Returned"));
        });
    });
    if (title) title->SetText(Localization::Get(KEY_LOCALIZATION::CheckIn));
}

void PopupCheckInExtended::OnAppear(float dismissTimer) {
    UIPanel::OnAppear(dismissTimer);
    // A filled list is kept for later openings, so tab listeners are not added again; an empty one
    // is worked out anew each time.
    if (activeMenus.empty()) CreateMenu();
    if (activeMenus.empty()) {
        engine::LogError(std::string("PopupCheckInExtended is called but there is nothing to show!"));
        Close();
        return;
    }
    // Set before Show, so a click on this same menu is already ignored by MenuButton_Click.
    openningMenu = activeMenus.front();
    openningMenu->Show();
}

void PopupCheckInExtended::CreateMenu() {
    activeMenus.clear();
    for (auto& menu : menus) {
        if (!menu->ShouldBeShown()) {
            menu->SetActive(false);
            continue;
        }
        menu->SetActive(true);
        if (MenuContainer) menu->MenuButton->transform()->SetParent(MenuContainer.get(), false);
        // The listener captures the plain pointer, not the loop's reference, which would dangle
        // after this pass.
        CheckInMenu* m = menu.get();
        menu->MenuButton->AddListener([this, m] { MenuButton_Click(m); });
        activeMenus.push_back(m);
    }
}

// Hides the previous menu and records the new one. A tap on the open tab returns early, or it
// would hide the menu the player is looking at.
void PopupCheckInExtended::MenuButton_Click(CheckInMenu* caller) {
    if (caller == openningMenu) return;
    if (openningMenu) openningMenu->Hide();
    openningMenu = caller;
}

void PopupCheckInExtended::OnDisappear() {
    UIPanel::OnDisappear();
    // Goes through all menus, not just the active ones.
    for (auto& menu : menus) menu->Dismiss();
}

void PopupCheckInExtended::RegisterEvent() {
    PopupFrame::BindClose(*this, {CloseButton.get(), BGClose.get()});
}

void PopupCheckInExtended::UnregisterEvent() {
    PopupFrame::UnbindClose({CloseButton.get(), BGClose.get()});
}
