#pragma once

#include "engine/objects/Ref.h"
#include "game/core/SyncBehaviour.h"

namespace engine::ui {
class Builder;
class Text;
}  // namespace engine::ui
class UIProgressBar;

// The pass's level and experience toward the next level ("MAX" and a full
// bar at the last), with a gift mark while something is claimable.
class BattlePassStatusBar : public SyncBehaviour {
  public:
    engine::Ref<UIProgressBar> expbar;
    engine::Ref<engine::ui::Text> expLabel, levelLabel;
    engine::Ref<engine::GameObject> giftAvailable;  // optional
    bool showSimpleLevel = false;

    // The bar's widgets on the builder's node.
    static BattlePassStatusBar* Build(engine::ui::Builder& b, float width);
    // The small form under a pass button: the plain level number over a thin
    // bar, no gift mark (the button carries the pass's badge).
    static BattlePassStatusBar* BuildSimple(engine::ui::Builder& b, float width);

    void Init();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Listen(bool on);
};
