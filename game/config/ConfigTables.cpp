#include "game/config/ConfigTables.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/config/ConfigReader.h"

// Table classes are written alongside this holder; a table whose class is
// not in this build reports itself as a start-up fault instead of vanishing.
#if __has_include("game/config/ProductConfig.h")
#include "game/config/ProductConfig.h"
#define MS_CONFIG_HAS_ProductConfig 1
#endif
#if __has_include("game/config/AcademyConfig.h")
#include "game/config/AcademyConfig.h"
#define MS_CONFIG_HAS_AcademyConfig 1
#endif
#if __has_include("game/config/CampaignConfig.h")
#include "game/config/CampaignConfig.h"
#define MS_CONFIG_HAS_CampaignConfig 1
#endif
#if __has_include("game/config/SubsystemConfig.h")
#include "game/config/SubsystemConfig.h"
#define MS_CONFIG_HAS_SubsystemConfig 1
#endif
#if __has_include("game/config/HeroSystemConfig.h")
#include "game/config/HeroSystemConfig.h"
#define MS_CONFIG_HAS_HeroSystemConfig 1
#endif
#if __has_include("game/config/LevelUpRewardConfig.h")
#include "game/config/LevelUpRewardConfig.h"
#define MS_CONFIG_HAS_LevelUpRewardConfig 1
#endif
#if __has_include("game/config/CheckinRewardConfig.h")
#include "game/config/CheckinRewardConfig.h"
#define MS_CONFIG_HAS_CheckinRewardConfig 1
#endif
#if __has_include("game/config/ItemSystemConfig.h")
#include "game/config/ItemSystemConfig.h"
#define MS_CONFIG_HAS_ItemSystemConfig 1
#endif
#if __has_include("game/config/EquipmentSystemConfig.h")
#include "game/config/EquipmentSystemConfig.h"
#define MS_CONFIG_HAS_EquipmentSystemConfig 1
#endif
#if __has_include("game/config/CommanderSystem.h")
#include "game/config/CommanderSystem.h"
#define MS_CONFIG_HAS_CommanderSystem 1
#endif
#if __has_include("game/config/IAPSystem.h")
#include "game/config/IAPSystem.h"
#define MS_CONFIG_HAS_IAPSystem 1
#endif
#if __has_include("game/config/LevelDesign.h")
#include "game/config/LevelDesign.h"
#define MS_CONFIG_HAS_LevelDesign 1
#endif
#if __has_include("game/config/EnemyConfigManager.h")
#include "game/config/EnemyConfigManager.h"
#define MS_CONFIG_HAS_EnemyConfigManager 1
#endif
#if __has_include("game/config/LevelConfigManager.h")
#include "game/config/LevelConfigManager.h"
#define MS_CONFIG_HAS_LevelConfigManager 1
#endif
#if __has_include("game/config/ConfigDroneSearchManager.h")
#include "game/config/ConfigDroneSearchManager.h"
#define MS_CONFIG_HAS_ConfigDroneSearchManager 1
#endif
#if __has_include("game/config/QuestSystemConfig.h")
#include "game/config/QuestSystemConfig.h"
#define MS_CONFIG_HAS_QuestSystemConfig 1
#endif
#if __has_include("game/config/ConfigMissionManager.h")
#include "game/config/ConfigMissionManager.h"
#define MS_CONFIG_HAS_ConfigMissionManager 1
#endif
#if __has_include("game/config/BattlePassConfig.h")
#include "game/config/BattlePassConfig.h"
#define MS_CONFIG_HAS_BattlePassConfig 1
#endif
#if __has_include("game/config/TrainingModeConfig.h")
#include "game/config/TrainingModeConfig.h"
#define MS_CONFIG_HAS_TrainingModeConfig 1
#endif
#if __has_include("game/config/ElementModeConfig.h")
#include "game/config/ElementModeConfig.h"
#define MS_CONFIG_HAS_ElementModeConfig 1
#endif
#if __has_include("game/config/TutSystemConfig.h")
#include "game/config/TutSystemConfig.h"
#define MS_CONFIG_HAS_TutSystemConfig 1
#endif
#if __has_include("game/config/RecruitmentSystem.h")
#include "game/config/RecruitmentSystem.h"
#define MS_CONFIG_HAS_RecruitmentSystem 1
#endif
#if __has_include("game/config/RankingRewardManager.h")
#include "game/config/RankingRewardManager.h"
#define MS_CONFIG_HAS_RankingRewardManager 1
#endif

namespace {

// Loads every table into a staging list; the holder's fields change only
// when all of them loaded.
class TableLoader {
  public:
    explicit TableLoader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    template <typename X>
    void Load(std::shared_ptr<X> ConfigTables::*field, std::string_view name) {
        std::string file = std::string(name) + ".json";
        ConfigReader reader(file);
        std::unique_ptr<X> table = LoadConfigTableFile<X>(folder_ / file, reader);
        for (const ConfigError& w : reader.Warnings()) engine::LogWarning("[Config] " + w.Message());
        warnings_.insert(warnings_.end(), reader.Warnings().begin(), reader.Warnings().end());
        errors_.insert(errors_.end(), reader.Errors().begin(), reader.Errors().end());
        if (!table) return;
        commits_.push_back(
            [field, shared = std::shared_ptr<X>(std::move(table))](ConfigTables& m) { m.*field = shared; });
    }

    [[maybe_unused]] void NotBuilt(std::string_view name) {
        errors_.emplace_back(std::string(name) + ".json", "", "", "no loader for this table in this build");
    }

    std::vector<ConfigError> Finish(ConfigTables& manager, std::vector<ConfigError>& warnings) {
        if (errors_.empty())
            for (auto& commit : commits_) commit(manager);
        warnings = std::move(warnings_);
        return std::move(errors_);
    }

  private:
    std::filesystem::path folder_;
    std::vector<ConfigError> errors_;
    std::vector<ConfigError> warnings_;
    std::vector<std::function<void(ConfigTables&)>> commits_;
};

}  // namespace

ConfigTables::ConfigTables() = default;
ConfigTables::~ConfigTables() = default;

std::filesystem::path ConfigTables::DefaultFolder() {
    return engine::Resources::Root() / "config";
}

std::vector<ConfigError> ConfigTables::LoadAll(const std::filesystem::path& folder) {
    TableLoader loader(folder);
    // In the holder's order. The sound table (audioManager) is not an
    // authored JSON table of this folder: the audio subsystem fills it.
#ifdef MS_CONFIG_HAS_ProductConfig
    loader.Load(&ConfigTables::ProductCfg, "ProductConfig");
#else
    loader.NotBuilt("ProductConfig");
#endif
#ifdef MS_CONFIG_HAS_AcademyConfig
    loader.Load(&ConfigTables::AcademyCfg, "AcademyConfig");
#else
    loader.NotBuilt("AcademyConfig");
#endif
#ifdef MS_CONFIG_HAS_CampaignConfig
    loader.Load(&ConfigTables::CampaignCfg, "CampaignConfig");
#else
    loader.NotBuilt("CampaignConfig");
#endif
#ifdef MS_CONFIG_HAS_SubsystemConfig
    loader.Load(&ConfigTables::SubsystemCfg, "SubsystemConfig");
#else
    loader.NotBuilt("SubsystemConfig");
#endif
#ifdef MS_CONFIG_HAS_HeroSystemConfig
    loader.Load(&ConfigTables::HeroSystemCfg, "HeroSystemConfig");
#else
    loader.NotBuilt("HeroSystemConfig");
#endif
#ifdef MS_CONFIG_HAS_LevelUpRewardConfig
    loader.Load(&ConfigTables::LevelUpRewardCfg, "LevelUpRewardConfig");
#else
    loader.NotBuilt("LevelUpRewardConfig");
#endif
#ifdef MS_CONFIG_HAS_CheckinRewardConfig
    loader.Load(&ConfigTables::CheckinRewardCfg, "CheckinRewardConfig");
#else
    loader.NotBuilt("CheckinRewardConfig");
#endif
#ifdef MS_CONFIG_HAS_ItemSystemConfig
    loader.Load(&ConfigTables::ItemSystemCfg, "ItemSystemConfig");
#else
    loader.NotBuilt("ItemSystemConfig");
#endif
#ifdef MS_CONFIG_HAS_EquipmentSystemConfig
    loader.Load(&ConfigTables::EquipmentSystemCfg, "EquipmentSystemConfig");
#else
    loader.NotBuilt("EquipmentSystemConfig");
#endif
#ifdef MS_CONFIG_HAS_CommanderSystem
    loader.Load(&ConfigTables::CommanderSystemCfg, "CommanderSystem");
#else
    loader.NotBuilt("CommanderSystem");
#endif
#ifdef MS_CONFIG_HAS_IAPSystem
    loader.Load(&ConfigTables::IAPSystemCfg, "IAPSystem");
#else
    loader.NotBuilt("IAPSystem");
#endif
#ifdef MS_CONFIG_HAS_LevelDesign
    loader.Load(&ConfigTables::levelDesign, "LevelDesign");
#else
    loader.NotBuilt("LevelDesign");
#endif
#ifdef MS_CONFIG_HAS_EnemyConfigManager
    loader.Load(&ConfigTables::enemyConfigManager, "EnemyConfigManager");
#else
    loader.NotBuilt("EnemyConfigManager");
#endif
#ifdef MS_CONFIG_HAS_LevelConfigManager
    loader.Load(&ConfigTables::levelConfigManager, "LevelConfigManager");
#else
    loader.NotBuilt("LevelConfigManager");
#endif
#ifdef MS_CONFIG_HAS_ConfigDroneSearchManager
    loader.Load(&ConfigTables::droneSearchConfigManager, "ConfigDroneSearchManager");
#else
    loader.NotBuilt("ConfigDroneSearchManager");
#endif
#ifdef MS_CONFIG_HAS_QuestSystemConfig
    loader.Load(&ConfigTables::QuestSystemCfg, "QuestSystemConfig");
#else
    loader.NotBuilt("QuestSystemConfig");
#endif
#ifdef MS_CONFIG_HAS_ConfigMissionManager
    loader.Load(&ConfigTables::configMissonManager, "ConfigMissionManager");
#else
    loader.NotBuilt("ConfigMissionManager");
#endif
#ifdef MS_CONFIG_HAS_BattlePassConfig
    loader.Load(&ConfigTables::BattlePassCfg, "BattlePassConfig");
#else
    loader.NotBuilt("BattlePassConfig");
#endif
#ifdef MS_CONFIG_HAS_TrainingModeConfig
    loader.Load(&ConfigTables::configTraining, "TrainingModeConfig");
#else
    loader.NotBuilt("TrainingModeConfig");
#endif
#ifdef MS_CONFIG_HAS_ElementModeConfig
    loader.Load(&ConfigTables::configElement, "ElementModeConfig");
#else
    loader.NotBuilt("ElementModeConfig");
#endif
#ifdef MS_CONFIG_HAS_TutSystemConfig
    loader.Load(&ConfigTables::TutSystemCfg, "TutSystemConfig");
#else
    loader.NotBuilt("TutSystemConfig");
#endif
#ifdef MS_CONFIG_HAS_RecruitmentSystem
    loader.Load(&ConfigTables::RecruitmentSystem, "RecruitmentSystem");
#else
    loader.NotBuilt("RecruitmentSystem");
#endif
#ifdef MS_CONFIG_HAS_RankingRewardManager
    loader.Load(&ConfigTables::RankingReward, "RankingRewardManager");
#else
    loader.NotBuilt("RankingRewardManager");
#endif
    std::vector<ConfigError> errors = loader.Finish(*this, warnings_);
    for (const ConfigError& e : errors) engine::LogError("[Config] " + e.Message());
    if (errors.empty()) {
        loaded_ = true;
    } else {
        engine::LogError("[Config] " + std::to_string(errors.size()) +
                         " fault(s) in the configuration tables; the game cannot start on them");
    }
    return errors;
}
