#pragma once

#include "game/battle/find/FindEnemyNearest.h"

// The chain lightning's finder: the plain search is the nearest rule; the
// exclusion search jumps to the nearest fresh unit more than 1 unit away
// inside the play field's damage bounds, in any direction.
class FE_PurpleLightningNearest : public FindEnemyNearest {
  public:
    using FindEnemyNearest::Find;
    IObject* Find(const IObjectList& objects, engine::Vector3 posStart,
                  const std::vector<int>& lsExcept) override;
};
