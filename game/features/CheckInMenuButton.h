#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/UIEvent.h"
#include "game/core/SyncBehaviour.h"

namespace engine::ui {
class Builder;
class Button;
class Text;
}  // namespace engine::ui

// The tab of one check-in kind in the tabbed popup: its title, a badge
// while its panel has a claim, and a highlight while open.
class CheckInMenuButton : public SyncBehaviour {
  public:
    engine::Ref<engine::ui::Text> MenuTitleText;
    engine::Ref<engine::GameObject> NotifyIcon, ActiveFX;
    engine::Ref<engine::ui::Button> Button;

    // The tab's widgets on the builder's node.
    static void Build(engine::ui::Builder& b, CheckInMenuButton& button);

    virtual std::string Title() const = 0;
    virtual bool CanBeSelected() const = 0;
    virtual void Initialize();
    virtual void Dismiss();
    void AddListener(std::function<void()> fn);
    void RemoveAllListeners();

  protected:
    void OnEnable() override;
};
