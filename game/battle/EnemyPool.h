#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// Pooled enemy objects by template name: a spawn takes an inactive object of
// that template or builds one; a despawn makes it inactive for the next
// spawn. Objects belong to the scene; the pool forgets destroyed ones.
class EnemyPool {
  public:
    // An active enemy object of the template; null when the template cannot be built.
    static engine::GameObject* Spawn(std::string_view templateName);
    // Back to the pool (inactive); an object already inactive is left alone.
    static void Despawn(engine::GameObject* go);
    // Builds idle objects of the template, first-initialised as enemy
    // `enemyId` with room for paths of `pathPoints` way points and
    // `curveKeys` ease keys, until `count` wait, so spawns up to that many
    // build nothing; false (logged) when the template is missing or broken.
    static bool Reserve(std::string_view templateName, int count, int enemyId, std::size_t pathPoints = 0,
                        std::size_t curveKeys = 0);
    // Objects of the template waiting in the pool.
    static int CountIdle(std::string_view templateName);
    static void Clear();
};
