#pragma once

#include "game/config/enums/EnumTraits.h"
#include "game/config/enums/UI_PANEL.h"

// A panel's kind: picks its layer and the list GUIManager files it in.
// clang-format off
#define MS_ENUM_PANEL_TYPE(X) \
    X(NONE, 0) X(UI) X(SCREEN) X(POPUP) X(NOTIFICATION) X(TUTORIAL) X(LOADING)
// clang-format on
MS_DEFINE_ENUM(PANEL_TYPE, MS_ENUM_PANEL_TYPE)

// The kind of a panel id, from its member name: containing "Screen" SCREEN,
// else "Tutorial" TUTORIAL, else "Popup" POPUP, else "Noti" NOTIFICATION,
// else NONE (PopupTutorial is a TUTORIAL, PopupNotify a POPUP).
PANEL_TYPE GetPanelType(UI_PANEL id);
