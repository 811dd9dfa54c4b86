#pragma once

#include "game/core/Singleton.h"

// The persistent buff aggregator. Its buffs and recomputation come with the
// production and buff features.
class BuffManager : public Singleton<BuffManager> {
  public:
    BuffManager() = default;
};
