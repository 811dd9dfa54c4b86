#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Template.h"
#include "game/bullets/pipeline/BulletPoolList.h"
#include "game/bullets/pipeline/InitializePool.h"
#include "game/core/SingletonDestroy.h"

class SalvixBullet;

// The scene's bullet pool, keyed by template: hands out inactive bullets of
// a template before it creates new ones, so a running battle creates and
// destroys no bullets once warm. Expects to stand at the scene origin,
// unrotated and unscaled (its bullets are its children).
class SalvixObjectPool : public SingletonDestroy<SalvixObjectPool> {
  public:
    // Templates to pre-fill when the pool comes up; set on the pool's template.
    std::vector<InitializePool> m_initializePoolList;

    // An active bullet of the template at (x, y, 0) with the given rotation;
    // the last-created inactive one unless forceInstantiate, else a new one.
    // nullptr when the template is missing.
    SalvixBullet* GetBullet(const engine::Template& bulletTemplate, engine::Vector3 position,
                            engine::Quaternion rotation, bool forceInstantiate);
    // Deactivates the bullet (or, with destroy, destroys its object and the
    // bullet); nothing for a missing bullet or object.
    void ReleaseBullet(SalvixBullet* bullet, bool destroy);
    // Creates up to count inactive bullets of the template in advance.
    void CreatePool(const engine::Template& bulletTemplate, int count);

    // The bullets made from a template so far (nullptr when none).
    const BulletPoolList* ListOf(const engine::Template& bulletTemplate) const;

  protected:
    void OnCreated() override;

  private:
    SalvixBullet* Create(const std::shared_ptr<BulletPoolList>& list, const engine::Template& bulletTemplate);

    std::vector<std::string> m_pooledKeyList;
    std::unordered_map<std::string, std::shared_ptr<BulletPoolList>> m_pooledBulletDic;
};
