#pragma once

// Turns a shot angle by the shooter's side.
class IDirectionHelper {
  public:
    virtual ~IDirectionHelper() = default;
    virtual float GetRealDirection(float angle) const = 0;
};
