#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "game/battle/IObject.h"

// A player shot's target search among enemies; each gives the chosen unit or
// nullptr.
class IFindEnemy {
  public:
    virtual ~IFindEnemy() = default;

    // Binds the finder to the shooting unit.
    virtual void Init(IObject* controller) = 0;
    // Searches from the shooter's position.
    virtual IObject* Find(const IObjectList& objects) = 0;
    virtual IObject* Find(const IObjectList& objects, engine::Vector3 posStart) = 0;
    // Leaves out the units whose object instance ids are in lsExcept.
    virtual IObject* Find(const IObjectList& objects, engine::Vector3 posStart,
                          const std::vector<int>& lsExcept) = 0;
};
