/*
 * Resolves a Scene value through its handle at each call, so a copy can outlive the scene it
 * names.
 */
#include "engine/scene/Scene.h"

#include "engine/objects/GameObject.h"
#include "engine/scene/SceneRegistry.h"

namespace engine {

bool Scene::isLoaded() const {
    SceneRegistry* s = SceneRegistry::Current();
    return s && handle >= 0 && s->IsLoaded(handle);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* o : AllGameObjects())
        if (o->IsAlive() && !o->transform()->parent() && o->scene().handle == handle) out.push_back(o);
    return out;
}

// Builds the whole root list and walks all objects for each call.
int Scene::rootCount() const {
    return static_cast<int>(GetRootGameObjects().size());
}

}  // namespace engine
