/*
 * Derives a panel's kind from a case-sensitive search of its member name, so renaming a UI_PANEL
 * member can change its kind.
 */
#include "game/ui/PANEL_TYPE.h"

PANEL_TYPE GetPanelType(UI_PANEL id) {
    std::string_view name = EnumName(id);
    if (name.find("Screen") != std::string_view::npos) return PANEL_TYPE::SCREEN;
    if (name.find("Tutorial") != std::string_view::npos) return PANEL_TYPE::TUTORIAL;
    if (name.find("Popup") != std::string_view::npos) return PANEL_TYPE::POPUP;
    if (name.find("Noti") != std::string_view::npos) return PANEL_TYPE::NOTIFICATION;
    return PANEL_TYPE::NONE;
}
