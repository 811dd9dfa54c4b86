#pragma once

#include <cstddef>
#include <memory>

#include "game/bullets/pipeline/BulletPack.h"
#include "game/bullets/pipeline/IUpdateBullet.h"
#include "game/core/SingletonDontDestroy.h"

// The registry of enabled bullets and the installed pass list. Bullets list
// themselves when enabled and leave when disabled, both in O(1): a leaving
// bullet's slot is emptied and the list is closed up at the next step, so
// the order of the others (the order in which they were enabled) never
// changes.
class SalvixBulletManager : public SingletonDontDestroy<SalvixBulletManager> {
  public:
    // The manager while it exists; never creates one.
    static SalvixBulletManager* Peek() { return instance.get(); }

    // Appends the bullet (a listed bullet stays where it is).
    void AddBullet(SalvixBullet* bullet);
    // Unlists the bullet; nothing when it is not listed.
    void RemoveBullet(SalvixBullet* bullet);
    // Tells the passes of the installed list to release their buffers, then
    // installs the given list (which may be the same list again).
    void SetListUpdate(BulletUpdateList list);
    // Runs the installed passes in order over the live bullets; nothing
    // without a list or without bullets.
    void UpdateBullets();
    // Releases every bullet that is listed at the call to its pool.
    void RemoveAllBulletAppear();

    // The live list as the passes see it (may hold empty slots).
    const BulletList& bulletList() const { return m_bulletList; }
    // Number of listed bullets.
    std::size_t Count() const { return m_bulletList.size() - m_holes; }
    const BulletUpdateList& bulletUpdates() const { return m_bulletUpdates; }
    // The packed rows of the listed bullets, by slot, that the passes of a
    // step share.
    BulletPack& pack() { return m_pack; }

  protected:
    void OnDestroy() override;

  private:
    void Compact();

    BulletList m_bulletList;
    BulletUpdateList m_bulletUpdates;
    BulletPack m_pack;
    std::size_t m_holes = 0;
    bool m_running = false;
};
