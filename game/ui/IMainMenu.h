#pragma once

// What the back key needs of the main screen: the main screen panel
// implements it, and the back key closes its menu before asking to quit.
class IMainMenu {
  public:
    virtual ~IMainMenu() = default;
    virtual bool IsShowingMenu() const = 0;
    virtual void HideMenu() = 0;
};
