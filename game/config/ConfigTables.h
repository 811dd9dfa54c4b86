#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "game/config/ConfigError.h"

class ProductConfig;
class AcademyConfig;
class CampaignConfig;
class SubsystemConfig;
class HeroSystemConfig;
class LevelUpRewardConfig;
class CheckinRewardConfig;
class ItemSystemConfig;
class EquipmentSystemConfig;
class CommanderSystem;
class IAPSystem;
class LevelDesign;
class EnemyConfigManager;
class LevelConfigManager;
class ConfigDroneSearchManager;
class QuestSystemConfig;
class ConfigMissionManager;
class BattlePassConfig;
class TrainingModeConfig;
class ElementModeConfig;
class AudioClipManager;
class TutSystemConfig;
class RecruitmentSystem;
class RankingRewardManager;
class HireConfig;
class ReturnRewardData;
class LevelPatterns;

// The 24 authored tables (and the two the screens hold), loaded from assets/config/<TableClass>.json and
// read directly afterwards. ConfigManager (the persistent manager) is this
// set of tables; tests and tools load one without the engine.
// Each table class plugs in with
//     static std::unique_ptr<X> Load(ConfigObject& root);
//     void Validate(ConfigReader& reader) const;
// (see ConfigReader.h) and one line in ConfigTables::LoadAll.
class ConfigTables {
  public:
    ConfigTables();
    ~ConfigTables();
    ConfigTables(const ConfigTables&) = delete;
    ConfigTables& operator=(const ConfigTables&) = delete;

    // Loads and validates every table from `folder`. Returns every fault
    // (file, row, field, reason), each also logged as an error; unknown
    // fields are logged as warnings. The tables are replaced only when
    // nothing failed, so a broken folder leaves the holder as it was. A
    // successful load also builds the hero merge lists (CalculateMergeRatio).
    std::vector<ConfigError> LoadAll(const std::filesystem::path& folder);
    // The config folder of the engine's assets root ("<assets>/config").
    static std::filesystem::path DefaultFolder();
    // True after a LoadAll without faults.
    bool IsLoaded() const { return loaded_; }
    // The warnings (unknown fields) of the last LoadAll.
    const std::vector<ConfigError>& Warnings() const { return warnings_; }

    // The tables, in the holder's order. Shared pointers, so a table type
    // may stay incomplete wherever only the holder is seen.
    std::shared_ptr<ProductConfig> ProductCfg;
    std::shared_ptr<AcademyConfig> AcademyCfg;
    std::shared_ptr<CampaignConfig> CampaignCfg;
    std::shared_ptr<SubsystemConfig> SubsystemCfg;
    std::shared_ptr<HeroSystemConfig> HeroSystemCfg;
    std::shared_ptr<LevelUpRewardConfig> LevelUpRewardCfg;
    std::shared_ptr<CheckinRewardConfig> CheckinRewardCfg;
    std::shared_ptr<ItemSystemConfig> ItemSystemCfg;
    std::shared_ptr<EquipmentSystemConfig> EquipmentSystemCfg;
    std::shared_ptr<CommanderSystem> CommanderSystemCfg;
    std::shared_ptr<IAPSystem> IAPSystemCfg;
    std::shared_ptr<LevelDesign> levelDesign;
    std::shared_ptr<EnemyConfigManager> enemyConfigManager;
    std::shared_ptr<LevelConfigManager> levelConfigManager;
    std::shared_ptr<ConfigDroneSearchManager> droneSearchConfigManager;
    std::shared_ptr<QuestSystemConfig> QuestSystemCfg;
    std::shared_ptr<ConfigMissionManager> configMissonManager;
    std::shared_ptr<BattlePassConfig> BattlePassCfg;
    std::shared_ptr<TrainingModeConfig> configTraining;
    std::shared_ptr<ElementModeConfig> configElement;
    // The sound table is loaded by the audio subsystem; null until then.
    std::shared_ptr<AudioClipManager> audioManager;
    std::shared_ptr<TutSystemConfig> TutSystemCfg;
    std::shared_ptr<::RecruitmentSystem> RecruitmentSystem;  // field and class share the name
    std::shared_ptr<RankingRewardManager> RankingReward;
    // The level patterns the level table names (assets/levels/).
    std::shared_ptr<LevelPatterns> levelPatterns;

    // Not among the holder's tables: the hire screens and the return popup
    // hold these two; they are loaded and checked here with the others, so
    // that a broken one stops the start too, and handed to those screens.
    std::shared_ptr<HireConfig> HireCfg;
    std::shared_ptr<ReturnRewardData> ReturnRewardCfg;

  private:
    bool loaded_ = false;
    std::vector<ConfigError> warnings_;
};
