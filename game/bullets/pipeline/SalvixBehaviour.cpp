#include "game/bullets/pipeline/SalvixBehaviour.h"

engine::GameObject* SalvixBehaviour::cachedGameObject() {
    if (!m_gameObject) m_gameObject = gameObject();
    return m_gameObject;
}

engine::Transform* SalvixBehaviour::cachedTransform() {
    // A UI rect may replace an object's transform; the cache follows it.
    engine::GameObject* go = cachedGameObject();
    if (!m_transform || (go && go->transform() != m_transform)) m_transform = go ? go->transform() : nullptr;
    return m_transform;
}
