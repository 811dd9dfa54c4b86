#pragma once

#include <vector>

#include "engine/objects/Ref.h"

class SalvixBullet;

// Every bullet made from one template, in creation order (an emptied entry is
// a bullet that was destroyed), and the indices of those that went inactive,
// kept as a max-heap so that reuse takes the last-created inactive bullet
// without scanning the list.
struct BulletPoolList {
    std::vector<engine::Ref<SalvixBullet>> bullets;
    std::vector<int> freeHeap;

    // Records that the bullet at index went inactive (once until taken).
    void MarkFree(SalvixBullet* bullet);
};
