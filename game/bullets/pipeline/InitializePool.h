#pragma once

#include "engine/objects/Template.h"

// One pre-fill entry of a bullet pool: a template and how many of its bullets
// to create when the pool comes up.
struct InitializePool {
    engine::Template m_bulletTemplate;
    int m_initialPoolNum = 0;
};
