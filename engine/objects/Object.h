#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;
class Template;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object is destroyed.
// Counted in place (the object's hold and each link's), so an object carries
// one pointer for it, not a shared_ptr's two.
struct Liveness {
    std::atomic<int> holds{1};
    bool alive = true;
};

// A counted hold on an object's Liveness: what Refs and tweens keep. Copies
// are thread-safe.
class LifeLink {
  public:
    LifeLink() = default;
    LifeLink(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    LifeLink(const LifeLink& o) noexcept : life_(o.life_) { Hold(); }
    LifeLink(LifeLink&& o) noexcept : life_(o.life_) { o.life_ = nullptr; }
    LifeLink& operator=(LifeLink o) noexcept {
        std::swap(life_, o.life_);
        return *this;
    }
    ~LifeLink() { Drop(life_); }

    const Liveness* operator->() const { return life_; }
    const Liveness* get() const { return life_; }
    explicit operator bool() const { return life_ != nullptr; }
    void reset() { LifeLink().swap(*this); }
    void swap(LifeLink& o) noexcept { std::swap(life_, o.life_); }

    // Makes a link of one more hold on life (not null).
    static LifeLink Share(Liveness* life) {
        LifeLink l;
        l.life_ = life;
        l.Hold();
        return l;
    }
    // Gives back one hold; the last one frees the block.
    static void Drop(Liveness* life) noexcept;

  private:
    void Hold() const {
        if (life_) life_->holds.fetch_add(1, std::memory_order_relaxed);
    }
    Liveness* life_ = nullptr;
};
}  // namespace detail

// Base of everything that lives in a scene (objects and components): a unique
// instance id, destruction, and the engine-wide object functions, so that
// behaviours can call Destroy, Instantiate or FindObjectOfType unqualified.
class Object {
  public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the process, never reused, never 0.
    int GetInstanceID() const { return instanceId_; }
    // False once the object was destroyed (its memory is reclaimed later, at
    // the end of the frame).
    bool IsAlive() const { return alive_; }
    // True from a Destroy request until the destruction runs (and after it).
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Destroys obj at the end of the frame (after delay seconds of scaled
    // time, when given): a GameObject with its children and components, a
    // component alone. Notices (OnDisable, OnDestroy) run then. Null is ignored.
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    // Destroys obj now, notices included (tests and tools).
    static void DestroyImmediate(Object* obj);
    // Keeps the root of obj's object across scene loads (a child's root is marked).
    static void DontDestroyOnLoad(Object* obj);

    // A fresh copy built by the named template, under parent (local values as
    // the template sets them); nullptr and an error when the name is unknown.
    static GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
    // As above, placed at a world position and rotation.
    static GameObject* Instantiate(std::string_view templateName, Transform* parent, Vector3 position,
                                   Quaternion rotation = Quaternion::identity());
    static GameObject* Instantiate(const Template& tpl, Transform* parent = nullptr);
    static GameObject* Instantiate(const Template& tpl, Transform* parent, Vector3 position,
                                   Quaternion rotation = Quaternion::identity());
    // A fresh copy of an object, built again by the template it came from
    // (never copied field by field); nullptr and an error when it has none.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject* original, Transform* parent, Vector3 position,
                                   Quaternion rotation = Quaternion::identity());
    // Same for a component: the copy's component of the same type.
    template <typename T>
    requires std::is_base_of_v<Object, T>
    static T* Instantiate(const T* originalComponent, Transform* parent = nullptr);
    // The root component T of a fresh copy of the template (nullptr when absent).
    template <typename T>
    static T* InstantiateAs(const Template& tpl, Transform* parent = nullptr);

    // The first component T on an object active in the hierarchy, across every
    // loaded scene including the kept objects; objects waiting for destruction
    // are skipped. Creation order.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    // The first such component for which pred holds.
    template <typename T, typename Pred>
    requires std::is_invocable_r_v<bool, Pred&, T*>
    static T* FindObjectOfType(Pred pred, bool includeInactive = false);
    // Every such component, in creation order.
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Objects and components live in ObjectPool memory (churn without heap trips).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t align);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept;

    // A hold on the Liveness block shared with Refs (created on first use).
    detail::LifeLink Liveness() const;

  protected:
    Object();
    // What the object is, so the engine's hot paths need no dynamic_cast.
    enum class Kind : std::uint8_t { Other, GameObject, Component, Behaviour, Transform };

  private:
    friend class GameObject;
    friend class Component;
    friend class ObjectWorld;
    void MarkDead();

    // Packed without holes, and small: a behaviour with a float or two of
    // its own fits one cache line, which is all the update pass reads of it.
    // Component puts its flags in the bytes left after these.
    mutable detail::Liveness* life_ = nullptr;
    int instanceId_;

  protected:
    Kind kind_ = Kind::Other;

  private:
    bool alive_ : 1 = true;
    bool destroyRequested_ : 1 = false;
};

inline void Destroy(Object* obj, float delaySeconds = 0.0f) {
    Object::Destroy(obj, delaySeconds);
}
inline void DestroyImmediate(Object* obj) {
    Object::DestroyImmediate(obj);
}
inline void DontDestroyOnLoad(Object* obj) {
    Object::DontDestroyOnLoad(obj);
}

}  // namespace engine
