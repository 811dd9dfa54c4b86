#include "game/config/ConfigTables.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/config/AcademyConfig.h"
#include "game/config/BattlePassConfig.h"
#include "game/config/CampaignConfig.h"
#include "game/config/CheckinRewardConfig.h"
#include "game/config/CommanderSystem.h"
#include "game/config/ConfigDroneSearchManager.h"
#include "game/config/ConfigMissionManager.h"
#include "game/config/ConfigReader.h"
#include "game/config/ElementModeConfig.h"
#include "game/config/EnemyConfigManager.h"
#include "game/config/EquipmentSystemConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/HireConfig.h"
#include "game/config/IAPSystem.h"
#include "game/config/ItemSystemConfig.h"
#include "game/config/LevelConfigManager.h"
#include "game/config/LevelDesign.h"
#include "game/config/LevelPatterns.h"
#include "game/config/LevelUpRewardConfig.h"
#include "game/config/ProductConfig.h"
#include "game/config/QuestSystemConfig.h"
#include "game/config/RankingRewardManager.h"
#include "game/config/RecruitmentSystem.h"
#include "game/config/ReturnRewardData.h"
#include "game/config/SubsystemConfig.h"
#include "game/config/TrainingModeConfig.h"
#include "game/config/TutSystemConfig.h"

namespace {

// Loads every table into a staging list; the holder's fields change only
// when all of them loaded.
class TableLoader {
  public:
    explicit TableLoader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The staged table, or null when it failed.
    template <typename X>
    std::shared_ptr<X> Load(std::shared_ptr<X> ConfigTables::*field, std::string_view name) {
        std::string file = std::string(name) + ".json";
        ConfigReader reader(file);
        std::unique_ptr<X> table = LoadConfigTableFile<X>(folder_ / file, reader);
        for (const ConfigError& w : reader.Warnings()) engine::LogWarning("[Config] " + w.Message());
        warnings_.insert(warnings_.end(), reader.Warnings().begin(), reader.Warnings().end());
        errors_.insert(errors_.end(), reader.Errors().begin(), reader.Errors().end());
        if (!table) return nullptr;
        auto shared = std::shared_ptr<X>(std::move(table));
        commits_.push_back([field, shared](ConfigTables& m) { m.*field = shared; });
        return shared;
    }

    // The level patterns the level table names, from the levels folder beside this one.
    void LoadPatterns(const LevelConfigManager* levels, const EnemyConfigManager* enemies) {
        if (!levels || !enemies) return;
        auto patterns = LevelPatterns::LoadAll(folder_.parent_path() / "levels", *levels, *enemies, errors_);
        if (patterns) commits_.push_back([patterns](ConfigTables& m) { m.levelPatterns = patterns; });
    }

    // A check across loaded tables, reported under `file`.
    void Check(std::string_view file, const std::function<void(ConfigReader&)>& check) {
        ConfigReader reader{std::string(file)};
        check(reader);
        errors_.insert(errors_.end(), reader.Errors().begin(), reader.Errors().end());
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
    loader.Load(&ConfigTables::ProductCfg, "ProductConfig");
    loader.Load(&ConfigTables::AcademyCfg, "AcademyConfig");
    loader.Load(&ConfigTables::CampaignCfg, "CampaignConfig");
    loader.Load(&ConfigTables::SubsystemCfg, "SubsystemConfig");
    auto heroes = loader.Load(&ConfigTables::HeroSystemCfg, "HeroSystemConfig");
    loader.Load(&ConfigTables::LevelUpRewardCfg, "LevelUpRewardConfig");
    loader.Load(&ConfigTables::CheckinRewardCfg, "CheckinRewardConfig");
    loader.Load(&ConfigTables::ItemSystemCfg, "ItemSystemConfig");
    loader.Load(&ConfigTables::EquipmentSystemCfg, "EquipmentSystemConfig");
    loader.Load(&ConfigTables::CommanderSystemCfg, "CommanderSystem");
    loader.Load(&ConfigTables::IAPSystemCfg, "IAPSystem");
    loader.Load(&ConfigTables::levelDesign, "LevelDesign");
    auto enemies = loader.Load(&ConfigTables::enemyConfigManager, "EnemyConfigManager");
    auto levels = loader.Load(&ConfigTables::levelConfigManager, "LevelConfigManager");
    loader.Load(&ConfigTables::droneSearchConfigManager, "ConfigDroneSearchManager");
    loader.Load(&ConfigTables::QuestSystemCfg, "QuestSystemConfig");
    loader.Load(&ConfigTables::configMissonManager, "ConfigMissionManager");
    loader.Load(&ConfigTables::BattlePassCfg, "BattlePassConfig");
    loader.Load(&ConfigTables::configTraining, "TrainingModeConfig");
    loader.Load(&ConfigTables::configElement, "ElementModeConfig");
    loader.Load(&ConfigTables::TutSystemCfg, "TutSystemConfig");
    loader.Load(&ConfigTables::RecruitmentSystem, "RecruitmentSystem");
    loader.Load(&ConfigTables::RankingReward, "RankingRewardManager");
    auto hire = loader.Load(&ConfigTables::HireCfg, "HireConfig");
    if (hire && heroes)
        loader.Check("HireConfig.json", [&](ConfigReader& r) { HireConfig::ValidateBoard(*heroes, r); });
    loader.Load(&ConfigTables::ReturnRewardCfg, "ReturnRewardData");
    loader.LoadPatterns(levels.get(), enemies.get());
    std::vector<ConfigError> errors = loader.Finish(*this, warnings_);
    for (const ConfigError& e : errors) engine::LogError("[Config] " + e.Message());
    if (errors.empty()) {
        // The merge draws read running sums built from the hero rows; build
        // them with the load so a merge never meets empty lists. Rebuilding
        // gives the same lists, so a later start-up call changes nothing.
        HeroSystemCfg->CalculateMergeRatio();
        loaded_ = true;
    }
    return errors;
}
