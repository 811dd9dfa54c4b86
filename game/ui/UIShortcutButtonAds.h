#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"
#include "game/ui/UIShortcutButton.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
class OtherData;

// The gem offer's button (DiamonsAds): the videos left today, a first
// sprite and no tap once none is left, and a countdown of the cooldown after
// each video. It redraws itself instead of being listed.
class UIShortcutButtonAds : public UIShortcutButton {
  public:
    engine::Ref<engine::GameObject> objColdown;
    engine::Ref<engine::ui::Text> txtColdown;
    // 0: no video left, 1: videos left (tools/gen/sprites.py draws these names).
    std::vector<std::string> sprButton{"AdsButton_NoVideo", "AdsButton_Video"};
    std::shared_ptr<OtherData> data;
    bool isColdown = false;
    engine::TimeSpan tp;

    void RegisterEvent() override;
    // Once a second: the countdown, then the button back on when it ends.
    void UpdateTime();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetCooldown(bool on);
};
