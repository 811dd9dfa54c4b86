#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Template.h"
#include "game/core/SingletonDestroy.h"

class EffectTemplate;

// The effects shots and bullets show (muzzle flashes, slices, a bullet's own
// effect), authored in assets/shots/Effects.json in the battle effect format
// and registered as engine templates under their names. Each scene keeps, for
// every effect of the file (and any other template shown through it), one
// inactive copy under this object for SimplePool to copy from, made with its
// authored spare copies when the scene's instance comes up (or on first use).
class ShotEffects : public SingletonDestroy<ShotEffects> {
  public:
    static constexpr const char* kFile = "shots/Effects.json";

    // Reads and registers the file once; false when it did not load cleanly
    // (faults are logged with file, row and field; faulty rows are left out).
    static bool Ensure();
    // True when name is an effect of the file.
    static bool Has(std::string_view name);
    // Forgets the file and unregisters its effects (tests).
    static void Clear();

    // A pooled copy of the effect, active, at the world position and
    // rotation; nullptr when the effect is none or not a registered template.
    static engine::GameObject* Spawn(const engine::Template& effect, engine::Vector3 position,
                                     engine::Quaternion rotation);
    // The scene's template copy of the effect; nullptr as for Spawn.
    engine::GameObject* Prefab(const engine::Template& effect);

  protected:
    // Reads the file when needed and makes every authored effect's copies.
    void OnCreated() override;

  private:
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> prefabs_;
    engine::Ref<engine::GameObject> holder_;  // inactive parent of the templates
};
