/*
 * Forwards skeleton changes to a SkeletonPlayer and marks the graphic dirty when the data, skin or
 * state is reset. The base class's Awake and Update run before the player's own work.
 */
#include "engine/render/SkeletonGraphic.h"

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void SkeletonGraphic::Awake() {
    ui::Graphic::Awake();
    player_.SetOwnerName(name());
}

void SkeletonGraphic::SetSkeletonData(SkeletonDataPtr data) {
    player_.SetData(std::move(data));
    SetAllDirty();
}

void SkeletonGraphic::Initialize() {
    player_.Initialize();
    SetAllDirty();
}

bool SkeletonGraphic::SetSkin(std::string_view name) {
    const bool ok = player_.SetSkin(name);
    // A refused skin leaves the player as it was, so nothing needs redrawing.
    if (ok) SetAllDirty();
    return ok;
}

void SkeletonGraphic::Update() {
    ui::Graphic::Update();
    player_.Update(unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
