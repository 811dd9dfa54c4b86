/*
 * Computes enemy strength per stage from a linear rise and a step multiplier, and loads and checks
 * the numbers behind it. Attack, HP and defence each have their own base, rise and step list, and
 * the boss values are multiples of the finished ordinary ones. The lookup relies on step keys that
 * rise, which Validate checks and the lookup itself does not.
 */
#include "game/config/LevelDesign.h"

#include <string>

#include "game/config/ConfigReader.h"

float LevelDesign::StepMultiplier(const std::vector<TypeValue>& steps, int s) {
    if (steps.empty()) return 1.0f;
    // With steps (50, 1.0) and (100, 1.5), index 49 gives 1.0 and index 50 gives 1.5. Index 120 is
    // past the last key and still gives 1.5, so the last key does not end the curve.
    for (const TypeValue& step : steps)
        if (step.key > s) return step.value;
    return steps.back().value;
}

LevelBaseConfig LevelDesign::GetLevelConfig(int stage) const {
    const int s = stage - 1;
    const float fs = static_cast<float>(s);
    LevelBaseConfig out;
    // Stage 1 has index 0 and gets the base without any rise. With base 10, rise 2 and multiplier
    // 1.5, stage 51 gives 1.5 * (10 + 2 * 50) = 165.
    out.DPS = StepMultiplier(lsATKLevel, s) * (baseATK + ATKLevelUp * fs);
    out.HP = StepMultiplier(lsHPLevel, s) * (baseHP + HPLevelUp * fs);
    out.DEF = StepMultiplier(lsDEFLevel, s) * (baseDEF + DEFLevelUp * fs);
    // The boss lines must follow the three above, as they scale results that already contain the
    // step multiplier: 165 with a boss factor of 3 gives 495.
    out.DPSBoss = out.DPS * defaultATKBoss;
    out.HPBoss = out.HP * defaultHPBoss;
    out.DEFBoss = out.DEF * defaultDEFBoss;
    return out;
}

// Steps go to the end of the lists without a check, so calls must come with rising keys; a lower
// key added later would never be reached.
void LevelDesign::AddValue(int atkKey, float atkValue, int hpKey, float hpValue, int defKey, float defValue) {
    lsATKLevel.push_back({atkKey, atkValue});
    lsHPLevel.push_back({hpKey, hpValue});
    lsDEFLevel.push_back({defKey, defValue});
}

namespace {

std::vector<TypeValue> ReadSteps(ConfigObject& root, const char* key) {
    return root.GetRows(key, [](ConfigObject& row) {
        TypeValue v;
        row.Field("key", v.key);
        row.Field("value", v.value);
        return v;
    });
}

// Defence may be switched off for a range (multiplier 0); attack and HP may not.
void CheckSteps(ConfigReader& reader, const std::vector<TypeValue>& steps, const char* key, bool allowZero) {
    if (steps.empty()) {
        reader.Error("", key, "must not be empty");
        return;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        std::string row = ConfigReader::RowName("", key, i);
        if (steps[i].value < 0.0f || (!allowZero && steps[i].value == 0.0f))
            reader.Error(
                row, "value",
                allowZero ? "a step multiplier must not be negative" : "a step multiplier must be above 0");
        // The first step whose key is above the stage wins, so a key that
        // does not rise would make the later step unreachable.
        if (i > 0 && steps[i].key <= steps[i - 1].key)
            reader.Error(row, "key",
                         "keys must rise from step to step (" + std::to_string(steps[i].key) + " after " +
                             std::to_string(steps[i - 1].key) + ")");
    }
}

}  // namespace

std::unique_ptr<LevelDesign> LevelDesign::Load(ConfigObject& root) {
    auto t = std::make_unique<LevelDesign>();
    root.Field("baseATK", t->baseATK);
    root.Field("ATKLevelUp", t->ATKLevelUp);
    t->lsATKLevel = ReadSteps(root, "lsATKLevel");
    root.Field("baseHP", t->baseHP);
    root.Field("HPLevelUp", t->HPLevelUp);
    t->lsHPLevel = ReadSteps(root, "lsHPLevel");
    root.Field("baseDEF", t->baseDEF);
    root.Field("DEFLevelUp", t->DEFLevelUp);
    t->lsDEFLevel = ReadSteps(root, "lsDEFLevel");
    root.Field("defaultATKBoss", t->defaultATKBoss);
    root.Field("defaultHPBoss", t->defaultHPBoss);
    root.Field("defaultDEFBoss", t->defaultDEFBoss);
    return t;
}

void LevelDesign::Validate(ConfigReader& reader) const {
    CheckSteps(reader, lsATKLevel, "lsATKLevel", false);
    CheckSteps(reader, lsHPLevel, "lsHPLevel", false);
    CheckSteps(reader, lsDEFLevel, "lsDEFLevel", true);
    // Stage 1 enemies must be able to hurt and be hurt.
    if (baseATK <= 0.0f) reader.Error("", "baseATK", "must be above 0");
    if (baseHP <= 0.0f) reader.Error("", "baseHP", "must be above 0");
    if (baseDEF < 0.0f) reader.Error("", "baseDEF", "must not be negative");
    // A rise of 0 is allowed and gives a flat curve. A negative one would wear the stat down to
    // nothing: base 10 with a rise of -1 reaches 0 at stage 11.
    if (ATKLevelUp < 0.0f) reader.Error("", "ATKLevelUp", "must not be negative");
    if (HPLevelUp < 0.0f) reader.Error("", "HPLevelUp", "must not be negative");
    if (DEFLevelUp < 0.0f) reader.Error("", "DEFLevelUp", "must not be negative");
    if (defaultATKBoss <= 0.0f) reader.Error("", "defaultATKBoss", "must be above 0");
    if (defaultHPBoss <= 0.0f) reader.Error("", "defaultHPBoss", "must be above 0");
    // Like the defence steps, this factor may be 0, which leaves the boss without defence.
    if (defaultDEFBoss < 0.0f) reader.Error("", "defaultDEFBoss", "must not be negative");
}
