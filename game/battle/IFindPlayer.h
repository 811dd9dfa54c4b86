#pragma once

class AbsPlayerController;
class IObject;

// An enemy shot's target search among the player units of the current mode.
class IFindPlayer {
  public:
    virtual ~IFindPlayer() = default;

    // Binds the finder to the shooting enemy.
    virtual void Init(IObject* enemyController) = 0;
    // The chosen live player unit, or nullptr.
    virtual AbsPlayerController* Find() = 0;
};
