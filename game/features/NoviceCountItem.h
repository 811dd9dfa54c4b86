#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

// One novice slot pip of the main screen: filled while a novice stands in
// the slot, empty while it is free, hidden beyond the field's capacity.
class NoviceCountItem : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> objActive;  // the filled marker

    // The pip and its marker shown.
    void Active();
    // The pip shown, its marker hidden.
    void Deactive();
    // The pip hidden.
    void Disable();
};
