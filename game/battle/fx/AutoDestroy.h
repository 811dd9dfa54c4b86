#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_TYPE_DESTROY(X) X(DISABLE, 0) X(DESPAWN, 1) X(DESTROY, 2)
// clang-format on
MS_DEFINE_ENUM(TYPE_DESTROY, MS_ENUM_TYPE_DESTROY)

// Ends its object after timeOut seconds of game time, and also when it is
// disabled or destroyed: inactive, back to its SimplePool (an object of no
// pool is made inactive), or destroyed.
class AutoDestroy : public engine::Behaviour {
  public:
    float timeOut = 0.5f;
    TYPE_DESTROY typeDestroy = TYPE_DESTROY::DISABLE;
    float timeStart = 0.0f;

    // Ends an effect's object the way `how` says (a pooled copy despawns,
    // an object of no pool is made inactive).
    static void RemoveObject(engine::GameObject* go, TYPE_DESTROY how);

  protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { End(); }
    void OnDestroy() override { End(); }

  private:
    void End();
    bool ending_ = false;
};
