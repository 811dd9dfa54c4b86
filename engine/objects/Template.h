#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// A named factory that builds an object tree (a prefab or a panel). The
// builder receives a fresh root object (named after the template, already
// under its parent) and adds components and children to it; Awake and
// OnEnable of everything built run after the builder returns.
class Template {
  public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    // Refers to the registered template of that name (looked up when used).
    explicit Template(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // True when a builder is registered under the name.
    bool valid() const;

    // Registers (or replaces) a builder. Process-wide, main thread.
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    static void Unregister(std::string_view name);
    // The builder of a name; nullptr when none.
    static const Builder* Find(std::string_view name);

  private:
    std::string name_;
};

}  // namespace engine
