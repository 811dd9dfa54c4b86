#pragma once

#include "game/bullets/pipeline/BulletFieldBounds.h"
#include "game/bullets/pipeline/IUpdateBullet.h"
#include "game/bullets/pipeline/SlotChunks.h"

// The second pass of every mode: releases every bullet that left the bullet
// bounds by more than its own margins (a bullet exactly on the line stays).
// The test runs as a parallel job; releases follow from the last bullet to
// the first.
class BulletCheckBoundManager : public IUpdateBullet {
  public:
    explicit BulletCheckBoundManager(BulletBoundsSource bounds);

    void Init() override;
    void Update(BulletList& bullets) override;
    void OnDestroy() override;

    // The bounds test of one bullet at (x, y) with margins (mx, my).
    static bool IsOutBound(const BulletFieldBounds& b, float x, float y, float mx, float my);

  private:
    BulletBoundsSource m_bounds;
    SlotChunks m_chunks{1024};  // per chunk of 1024 slots: those out of bounds
    bool m_isInit = false;
};
