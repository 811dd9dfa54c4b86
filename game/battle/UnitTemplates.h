#pragma once

#include <memory>
#include <string>
#include <string_view>

class UnitTemplate;
class HeroSystemConfig;

// The unit templates of assets/units/, registered as engine templates under
// their names (HeroConfig's Prefab) the first time they are asked for.
class UnitTemplates {
  public:
    // The template read from units/<name>.json, kept for the run; nullptr
    // (with the faults logged as errors) when the file is missing or broken.
    static const UnitTemplate* Get(std::string_view name);
    // Reads and registers the template; false when it cannot be read.
    static bool Ensure(std::string_view name);
    // Reads and registers the template of every hero and novice row whose
    // file exists, so a unit's first appearance parses nothing; faults are
    // logged as Get logs them.
    static void EnsureAll(const HeroSystemConfig& heroes);
    // The row's template is registered: at once when read before, else read
    // now when its file exists.
    static bool EnsurePrefab(const std::string& prefab);
    // Forgets what was read (tests).
    static void Clear();
};
