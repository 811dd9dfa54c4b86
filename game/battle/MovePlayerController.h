#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

class AbsPlayerController;

// Moves a player unit while the player drags it and leans it toward the move.
class MovePlayerController : public engine::Behaviour {
  public:
    AbsPlayerController* playerController = nullptr;
    // Lean angles in degrees (about x and z).
    engine::Vector3 targetRotation;

    virtual void InitFirst(AbsPlayerController* unit);
    // Has no effect.
    virtual void SetAnimation(engine::Vector3 current, engine::Vector3 target);

    // Leans toward the move, then puts the unit at newPosition.
    void Move(engine::Vector3 newPosition);
    // Tilt x -50 / +50 for a move up / down, z +25 / -25 for right / left
    // (moves within 0.01 count as none).
    void SetLeanAngle(engine::Vector3 offset);

  protected:
    // Each frame: the dragged unit leans toward targetRotation, the others
    // straighten up.
    void Update() override;
};
