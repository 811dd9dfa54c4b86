#pragma once

#include <memory>
#include <vector>

#include "game/config/TutConfig.h"
#include "game/config/enums/Tutorial.h"

class ConfigObject;
class ConfigReader;

// The steps of every tutorial.
class TutSystemConfig {
  public:
    std::vector<TutConfig> AllTuts;

    static std::unique_ptr<TutSystemConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

    // First row of that tutorial and step, or null.
    const TutConfig* GetTutCfg(::Tutorial tut, int step) const;
    // The largest Step of the tutorial's rows; 0 when it has none.
    int GetTutMaxStep(::Tutorial tut) const;
};
