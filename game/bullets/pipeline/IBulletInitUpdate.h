#pragma once

// A mode's pass-list builder: a component of the mode's scene that builds its
// list once (asking for SalvixTimer first) and installs it with
// SalvixBulletManager::SetListUpdate.
class IBulletInitUpdate {
  public:
    virtual ~IBulletInitUpdate() = default;
    virtual void Init() = 0;
};
