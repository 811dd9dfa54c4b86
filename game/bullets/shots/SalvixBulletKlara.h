#pragma once

#include <functional>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/bullets/pipeline/SalvixBulletPlayer.h"

// One link of KLARA's bouncing volley: a strike on a live target deals its
// damage and, while bounces remain, tells its shot where it struck so the
// shot fires the next link.
class SalvixBulletKlara : public SalvixBulletPlayer {
  public:
    using Bounce =
        std::function<void(engine::Vector3 position, int bouncesLeft, const std::vector<int>& except)>;
    Bounce ColliderEvent;  // the one listener: the firing shot
    // That shot; the event is raised only while it exists.
    engine::Ref<engine::Behaviour> listener;
    int bouncingNumber = 1;       // bounces still allowed
    std::vector<int> listExcept;  // units this chain has aimed at

    void OnColliderWithEnemy(IObject* unit) override;
};
