#pragma once

#include <memory>
#include <vector>

class ConfigObject;
class ConfigReader;
class HeroSystemConfig;

// The weekly hire board: hires per week and score thresholds by slot kind
// (0 the novice slot, 1 epic slots, 2 legendary slots), and the
// negotiation multipliers with their chances.
class HireConfig {
  public:
    std::vector<int> CountInWeek;
    std::vector<int> Exp;
    std::vector<float> MultiValue;
    // Shown chances, in percent.
    std::vector<float> MultiChance;
    // Running sums of the chances, used for the draw.
    std::vector<float> MultiChanceCalculate;

    // Slot kinds and the most multipliers the board has texts for.
    static constexpr std::size_t kSlotKinds = 3;
    static constexpr std::size_t kMaxMultipliers = 4;

    static std::unique_ptr<HireConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;
    // The board draws 4 distinct legendary and 3 distinct epic heroes.
    static void ValidateBoard(const HeroSystemConfig& heroes, ConfigReader& reader);
};
