#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/config/enums/ShortcutType.h"
#include "game/core/SyncBehaviour.h"

class UISprite;

// The badge icon on a feature's button: shown with the sprite
// "NOTIFY_<state>" while the feature's badge is on, hidden otherwise.
class NotifyItem : public SyncBehaviour {
  public:
    ShortcutType Feature = ShortcutType::NONE;
    engine::Ref<UISprite> Icon;
    std::string spriteName;  // the last sprite set

    // Redraws the icon when type is its own Feature.
    void Init(ShortcutType type);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
