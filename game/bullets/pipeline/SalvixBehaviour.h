#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

// Base of the bullet framework's components: serves the component's own
// object and transform from a cache filled on first access (fetched again
// when the cache is empty).
class SalvixBehaviour : public engine::Behaviour {
  public:
    engine::GameObject* cachedGameObject();
    engine::Transform* cachedTransform();

  protected:
    SalvixBehaviour() = default;

  private:
    engine::GameObject* m_gameObject = nullptr;
    engine::Transform* m_transform = nullptr;
};
