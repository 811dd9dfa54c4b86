#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/ZONE.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
}  // namespace engine::ui
class ScreenElement;
class UILabel;

// One zone of the element zone view: open today or closed, and the zone's
// current stage. A tap on either kind goes to the screen (a closed zone warns).
class ElementItemSelectZone : public engine::Behaviour {
  public:
    static inline const engine::Color kClosedGrey{0.43f, 0.43f, 0.43f, 1.0f};

    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::GameObject> objClose, objActive, objActive2;
    engine::Ref<UILabel> txtBestStage, txtBestRecord;
    engine::Color colorTxtBestStage{1.0f, 0.85f, 0.4f, 1.0f};
    ZONE zone = ZONE::NONE;

    // A zone card named after the zone under the builder's parent; its node becomes current.
    static ElementItemSelectZone* Make(engine::ui::Builder& b, ZONE zone);
    // stageBest: the zone's StageUnlock (its current stage is one more).
    void Init(ScreenElement* controller, ZONE zone, bool isActive, int stageBest);
};
