#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace engine {

// The frame a translation or rotation is given in.
enum class Space { Self, World };

// Position, rotation and scale of an object, relative to its parent, and the
// object tree with ordered siblings. Every GameObject has exactly one; a
// class derived from Transform (a UI rect) added with AddComponent replaces
// it, keeping its values, parent and children.
class Transform : public Component {
  public:
    Transform() { kind_ = Kind::Transform; }
    ~Transform() override;

    // Local values (relative to the parent).
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    // Both local values as given, in one write: the rotation is stored as it
    // is (for a caller that already holds a normalised rotation, such as one
    // read back from localRotation).
    void SetLocalPose(Vector3 p, Quaternion q) {
        localPosition_ = p;
        localRotation_ = q;
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees);
    // Product of the scales up the tree (exact without rotated parents).
    Vector3 lossyScale() const;

    // World directions of the local axes.
    Vector3 up() const;
    Vector3 right() const;
    Vector3 forward() const;

    // Local point -> world point, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Directions: rotation only.
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;
    // Moves by offset along the object's own axes (Self) or the world axes.
    void Translate(Vector3 offset, Space relativeTo = Space::Self);
    // Turns by Euler degrees about the object's own axes (Self) or the world axes.
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);

    // The tree.
    Transform* parent() const { return parent_; }
    // Moves under parent (nullptr: a root), last among its siblings. With
    // worldPositionStays the world position, rotation and scale are kept, else
    // the local values. Refused (error) when parent is this or below it.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // The i-th child, nullptr (and an error) when out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    // Moves among its siblings; the index is clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name, or by path of names separated by '/'; nullptr when none.
    Transform* Find(std::string_view path) const;
    // True when this is ancestor or this itself.
    bool IsChildOf(const Transform* ancestor) const;
    const std::vector<Transform*>& children() const { return children_; }

  protected:
    // Called after this transform's parent changed (for derived transforms).
    virtual void OnParentChanged() {}
    // Called after the list of children changed.
    virtual void OnChildrenChanged() {}
    // Copies the values (not the tree) from the transform being replaced.
    virtual void CopyFrom(const Transform& other);

  private:
    friend class GameObject;
    friend class ObjectWorld;
    void DetachFromParent();

    // The tree first: destroying an object asks for its children.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
