#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}
class ConfigReader;
class IShotPattern;

// Shot patterns by the id unit templates name them with: each id makes its
// pattern component on a unit's object. The patterns register themselves
// with the shots, which set the catalog's loader so that a template read
// first still finds every authored pattern; a unit built before an id is
// known gets an attack that never fires. Main thread only.
class ShotPatternCatalog {
  public:
    using Maker = std::function<IShotPattern*(engine::GameObject& unit)>;
    // Registers every authored pattern once; true when they all loaded cleanly.
    using Loader = bool (*)();

    // The shots set it when they are part of the program; unset, Load does nothing.
    static void SetLoader(Loader loader);
    // Runs the loader; true unset.
    static bool Load();

    // patternClass: the class the pattern makes, for controllers that fire only one class.
    static void Register(std::string id, Maker maker, std::string patternClass = {});
    static bool Has(std::string_view id);
    // The pattern made on unit, or nullptr for an unknown id.
    static IShotPattern* Make(std::string_view id, engine::GameObject& unit);
    // The class of a loaded pattern; empty for an unknown id.
    static const std::string& PatternClass(std::string_view id);
    // A template's attack names a loaded pattern: false, with an error naming
    // row and field, for a name no pattern file defines (an empty name is the
    // template's own check).
    static bool CheckPatternName(ConfigReader& reader, const std::string& row, const std::string& field,
                                 const std::string& id);
    static void Clear();
};
