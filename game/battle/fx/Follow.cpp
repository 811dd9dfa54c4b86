/*
 * Copies position only; without a target the object stays put.
 */
#include "game/battle/fx/Follow.h"

#include "engine/objects/Transform.h"

void Follow::Update() {
    if (tfFollow) transform()->SetPosition(tfFollow->position() + offset);
}
