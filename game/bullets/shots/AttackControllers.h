#pragma once

// Registers the hero attack controllers that templates may name in the
// attack controller catalog (each maker reads its fields). Idempotent.
class AttackControllers {
  public:
    static void RegisterAll();
};
