#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/bullets/pipeline/InitializePool.h"

// The authored shot patterns and bullet templates of assets/shots/: the shot
// effects (Effects.json, ShotEffects) and the bullets (Bullets.json) become
// engine templates under their names, and every
// pattern (PlayerShots.json, EnemyShots.json) is registered in the shot
// pattern catalog under its id, making its class on the unit with its fields
// as authored. Faults are logged with file, row and field; a faulty pattern
// or bullet is left out and the rest still load. Main thread only.
class ConfigReader;

class ShotTemplates {
  public:
    // Reads and registers everything once; true when it all loaded cleanly.
    static bool RegisterAll();
    // A template's attack names a pattern of these files: false, with an
    // error naming row and field, for a name no file defines (an empty name
    // is the template's own check).
    static bool CheckPatternName(ConfigReader& reader, const std::string& row, const std::string& field,
                                 const std::string& id);
    // The class of a pattern of these files; empty for an unknown id.
    static const std::string& PatternClass(std::string_view id);
    // The bullets to make ahead, as Bullets.json's "Pool" counts say.
    static const std::vector<InitializePool>& InitialPools();
    // The class names a pattern may name.
    static const std::vector<std::string>& ClassNames();
    // Forgets what was registered (tests).
    static void Clear();
};
