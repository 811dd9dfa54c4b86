#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}
class AbsAttackPlayerController;
class ConfigObject;

// Attack controllers a hero template may name in place of the plain one
// ("AttackController": {"Class": ..., its fields}): each maker adds its
// controller to the unit's object and reads its fields. The shots register
// theirs; an empty name is the plain controller. Main thread only.
class AttackControllerCatalog {
  public:
    using Maker = std::function<AbsAttackPlayerController*(engine::GameObject& unit, ConfigObject& fields)>;

    // patternClass: the shot class every attack of such a unit must have
    // (empty: any).
    static void Register(std::string name, Maker maker, std::string patternClass = {});
    static bool Has(std::string_view name);
    static const std::string& PatternClass(std::string_view name);
    // The controller made on unit (the plain one for an empty name), or
    // nullptr for an unknown name.
    static AbsAttackPlayerController* Make(std::string_view name, engine::GameObject& unit,
                                           ConfigObject& fields);
};
