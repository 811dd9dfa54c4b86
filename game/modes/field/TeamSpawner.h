#pragma once

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/battle/IObject.h"
#include "game/config/enums/HERO.h"

class AbsPlayerController;
class IPlayerManager;

// Puts one hero of a duel's team on the field: placed (no entry
// animation), on its side, set up with its manager's lists, aiming at the
// other side's list, and facing that side (side 1 is mirrored).
class TeamSpawner {
  public:
    // At (x, y, 0) with the rotation; with isTraining the hero fights with
    // its training stat total. Null for NONE.
    static AbsPlayerController* Spawn(HERO codeName, engine::Vector3 position, engine::Quaternion rotation,
                                      IPlayerManager* manager, std::shared_ptr<IObjectList> competitors,
                                      int idGroup, bool isTraining);
};
