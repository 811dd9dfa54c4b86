#pragma once

#include <memory>
#include <vector>

class ConfigObject;
class ConfigReader;

// One step of the enemy strength curve: stages with a zero-based index
// below `key` (and above the previous step's key) use `value`.
struct TypeValue {
    int key = 0;
    float value = 1.0f;
};

// Enemy strength of one stage: ordinary enemies and the mini-boss/boss.
struct LevelBaseConfig {
    float DPS = 0.0f;
    float HP = 0.0f;
    float DEF = 0.0f;
    float DPSBoss = 0.0f;
    float HPBoss = 0.0f;
    float DEFBoss = 0.0f;
};

// The enemy strength curve: a linear rise per stage, scaled by a step
// multiplier that changes at authored stage bounds.
class LevelDesign {
  public:
    float baseATK = 0.0f;
    float ATKLevelUp = 0.0f;
    std::vector<TypeValue> lsATKLevel;
    float baseHP = 0.0f;
    float HPLevelUp = 0.0f;
    std::vector<TypeValue> lsHPLevel;
    float baseDEF = 0.0f;
    float DEFLevelUp = 0.0f;
    std::vector<TypeValue> lsDEFLevel;
    float defaultATKBoss = 1.0f;
    float defaultHPBoss = 1.0f;
    float defaultDEFBoss = 1.0f;

    // Strength of a stage (from 1), in single precision.
    LevelBaseConfig GetLevelConfig(int stage) const;
    // Appends one step to each of the three step lists (authoring aid).
    void AddValue(int atkKey, float atkValue, int hpKey, float hpValue, int defKey, float defValue);

    // Multiplier of the zero-based stage index s: the first step whose key
    // is above s, else the last step; 1 for an empty list.
    static float StepMultiplier(const std::vector<TypeValue>& steps, int s);

    static std::unique_ptr<LevelDesign> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;
};
