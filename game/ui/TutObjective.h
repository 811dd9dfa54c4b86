#pragma once

#include "engine/objects/Behaviour.h"
#include "game/config/enums/TutObj.h"

// Marks its object as a tutorial target; registers itself when it comes up.
class TutObjective : public engine::Behaviour {
  public:
    TutObj Type = TutObj::NONE;

  protected:
    void Start() override;
};
