#pragma once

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
    // Objects of the template waiting in the pool.
    static int CountIdle(std::string_view templateName);
    static void Clear();
};
