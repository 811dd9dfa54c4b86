#pragma once

#include "game/core/Singleton.h"

// The persistent UI manager: layers, screens, popups, bars and the popup
// queue. Its panels and operations come with the panel manager.
class GUIManager : public Singleton<GUIManager> {
  public:
    GUIManager() = default;
};
