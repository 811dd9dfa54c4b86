/*
 * Stores only local position, rotation and scale, and derives world values by recursing through
 * parent_ on every call, so nothing is cached and moving a parent moves its whole subtree without
 * an update. World setters convert back into the parent's frame before storing. Tree links run
 * both ways: parent_ and the parent's children_ must change together, which SetParent does through
 * DetachFromParent followed by a push_back. The order of children_ is the sibling order.
 */
#include "engine/objects/Transform.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// A zero scale cannot be undone, so the result is 0 for that axis rather than an infinity that
// would spread through later positions.
float SafeDiv(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}
}  // namespace

Transform::~Transform() = default;

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
}
void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Quaternion::Euler(degrees);
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the parent's inverse on the left leaves the local
    // part; normalising stops rounding errors building up over repeated calls.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::up() const {
    return rotation() * Vector3::up();
}
Vector3 Transform::right() const {
    return rotation() * Vector3::right();
}
Vector3 Transform::forward() const {
    return rotation() * Vector3::forward();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move, and on up the parents: with no rotation, scale 2 and position
    // 10, local 3 becomes 16.
    Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Ancestors are undone first, from the root down, then this object's own steps in reverse
    // order: (16 - 10) / 2 gives 3 again.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    return {SafeDiv(p.x, localScale_.x), SafeDiv(p.y, localScale_.y), SafeDiv(p.z, localScale_.z)};
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    return rotation() * local;
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(rotation()) * world;
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // A turn multiplied on the right acts in the object's own axes, one on the left in the world
    // axes.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Logf(LogLevel::Error, "GetChild: index {} out of range ({} children of '{}')", index, childCount(),
             name());
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    // Roots count in creation order among the roots of their scene.
    int i = 0;
    for (GameObject* o : AllGameObjects()) {
        if (o == gameObject()) return i;
        if (o->IsAlive() && !o->transform()->parent_ && o->sceneHandle_ == gameObject()->sceneHandle_) ++i;
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;  // roots keep creation order
    auto& sibs = parent_->children_;
    auto it = std::find(sibs.begin(), sibs.end(), this);
    if (it == sibs.end()) return;
    sibs.erase(it);
    // The index is applied after the removal, so it is the final place: in A, B, C, moving A to 1
    // leaves B, C and then gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(sibs.size()));
    sibs.insert(sibs.begin() + index, this);
    parent_->OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first living child with the name wins; there is no backtracking, so a later sibling
        // of the same name is not tried when the rest of the path fails.
        for (Transform* c : t->children_)
            if (c->IsAlive() && c->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    Transform* p = parent_;
    std::erase(p->children_, this);
    parent_ = nullptr;
    p->OnChildrenChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent that is no longer alive is treated as none, so this becomes a root.
    if (parent && !parent->IsAlive()) parent = nullptr;
    if (parent == parent_) return;
    // A cycle would make the walks up parent_ endless.
    if (parent && parent->IsChildOf(this)) {
        Logf(LogLevel::Error, "SetParent: '{}' cannot become a child of itself or of its own child '{}'",
             name(), parent->name());
        return;
    }
    // Read before detaching, while the old parent chain still defines them.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        if (ObjectWorld* w = ObjectWorld::Current())
            w->MoveToScene(gameObject(), parent->gameObject()->sceneHandle_);
        parent->OnChildrenChanged();
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        if (parent_) {
            // World scale 2 under a parent of scale 4 gives local scale 0.5.
            Vector3 ps = parent_->lossyScale();
            localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y),
                           SafeDiv(worldScale.z, ps.z)};
        } else {
            localScale_ = worldScale;
        }
    }
    // Called after the values are settled, so overrides see the new parent together with the final
    // local values.
    OnParentChanged();
    if (ObjectWorld* w = ObjectWorld::Current()) w->RefreshActive(gameObject());
}

void Transform::CopyFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

}  // namespace engine
