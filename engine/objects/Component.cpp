/*
 * Answers a component's transform, name and tag queries from its owner, so gameObject_ must be set
 * before any of them is called.
 */
#include "engine/objects/Component.h"

#include "engine/objects/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

}  // namespace engine
