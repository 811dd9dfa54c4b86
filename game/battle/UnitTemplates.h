#pragma once

#include <memory>
#include <string>
#include <string_view>

class UnitTemplate;

// The unit templates of assets/units/, registered as engine templates under
// their names (HeroConfig's Prefab) the first time they are asked for.
class UnitTemplates {
  public:
    // The template read from units/<name>.json, kept for the run; nullptr
    // (with the faults logged as errors) when the file is missing or broken.
    static const UnitTemplate* Get(std::string_view name);
    // Reads and registers the template; false when it cannot be read.
    static bool Ensure(std::string_view name);
    // Forgets what was read (tests).
    static void Clear();
};
