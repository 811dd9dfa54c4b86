#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/Builder.h"
#include "game/config/ProductConfig.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// One boost kind's card of the production boost popup: its effect, the
// minutes a purchase adds and the most it may hold, the time left while it
// runs (its effect on), the buy controls while another purchase fits, and
// its help.
class PopupProductionBoostCard {
  public:
    engine::Ref<engine::ui::Button> ConfirmButton;
    engine::Ref<engine::GameObject> ConfirmObject;
    engine::Ref<engine::ui::Text> EffectText, DurationText, MaxDurationText, TimeLeftText;
    engine::Ref<engine::GameObject> ActiveFX;
    engine::Ref<engine::ui::Button> HelpButton, ExitHelpButton;
    engine::Ref<engine::GameObject> HelpOpenContent, HelpCloseContent;
    engine::Ref<engine::ui::Text> HelpInfoText;
    BoostCfg boostCfg;

    // "hh:mm:ss", with "d." in front when there are whole days.
    static std::string FormatSpan(long long seconds);
    // The card's views on the builder's current node (a card of 520 x 640).
    void Build(engine::ui::Builder& b, const std::string& name, engine::Vector2 at, std::uint32_t colour);

    void OnAppear(const BoostCfg& cfg);
    // The running time: below 1 the idle look; else the effect on, the
    // time left, and the buy controls while another purchase fits.
    void SetTime(int seconds);
    void SetDisable();
    bool CanAddMore(int seconds) const;
    void SetSelectable(bool selectable);
    void ShowHelp();
    void HideHelp();
    void RegisterEvent();
    void UnregisterEvent();
};
