#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/Builder.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class NoviceCountItem;

// The main screen's production panel (bottom left): novices left in the
// ship's tier, the expert bonus, which pays one NOVICE11 a claim, the novice
// slots of the field and the ship tier's tab above them.
class MainBottomPanel {
  public:
    engine::Ref<engine::ui::Text> NoviceLeftLb, CurrentExpertProgressLb, ExpertProgressRequireLb;
    engine::Ref<engine::ui::Image> ExpertProgressBar;
    engine::Ref<engine::ui::Button> btnExpert;
    std::vector<engine::Ref<NoviceCountItem>> listNoviceSlot;
    engine::Ref<engine::GameObject> shipInfoTab;
    engine::Ref<engine::ui::Text> shipTitle;

    void Build(engine::ui::Builder& b);

    void UpdateDispatchInfo();
    // One NOVICE11 when the expert progress reached its requirement.
    void ClaimExpert();
    void UpdateNoviceSlot();
    void ShowShipInfo();
    void HideShipInfo();
};
