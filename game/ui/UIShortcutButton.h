#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/ShortcutType.h"
#include "game/data/UserProfile.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Canvas;
}

// A button that sends the player to a feature: it shows whether the
// feature is open, locked (with the unlocking level) or hidden, and a tap on
// an open feature closes the topmost popup and navigates. The feature's
// state is read again on every tap, so a feature unlocked meanwhile opens.
class UIShortcutButton : public UIItem {
  public:
    ShortcutType Type = ShortcutType::NONE;
    engine::Ref<engine::ui::Canvas> Root;  // shows or hides the drawing without deactivating
    engine::Ref<engine::GameObject> lockObj;
    UserProfile::FeatureUnlockState state = UserProfile::FeatureUnlockState::Available;

    // Takes a new type and redraws.
    void SetShortcut(ShortcutType type);
    // Reads the feature's state and redraws; lists the button for
    // UpdateListShortcut.
    virtual void RegisterEvent();
    // The tap.
    void GoShortcut();

    // Redraws every listed button (the game manager calls it whenever
    // features may have opened); buttons whose feature is hidden are
    // deactivated.
    static void UpdateListShortcut();
    static const std::vector<engine::Ref<UIShortcutButton>>& ListShortcut();

  protected:
    void BindGlobalSync() override;
    void OnDestroy() override;
    // Lists or unlists the button.
    void Listed(bool on);

  private:
    void Draw();
};
