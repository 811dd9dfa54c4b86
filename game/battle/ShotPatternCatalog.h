#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}
class SalvixBaseShot;

// Shot patterns by the id unit templates name them with: each id makes its
// pattern component on a unit's object. The patterns register themselves
// with the shots; a unit built before an id is known gets an attack that
// never fires. Main thread only.
class ShotPatternCatalog {
  public:
    using Maker = std::function<SalvixBaseShot*(engine::GameObject& unit)>;

    static void Register(std::string id, Maker maker);
    static bool Has(std::string_view id);
    // The pattern made on unit, or nullptr for an unknown id.
    static SalvixBaseShot* Make(std::string_view id, engine::GameObject& unit);
    static void Clear();
};
