#include "game/config/ConfigTables.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/jobs/ParallelFor.h"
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
// when all of them loaded. The tables are queued and read at once on threads of
// their own (each table its own file and reader); what they report is
// logged and collected in the order they were queued.
class TableLoader {
  public:
    explicit TableLoader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Queues a table; after Run, *out holds it staged, or null when it failed.
    template <typename X>
    void Queue(std::shared_ptr<X> ConfigTables::*field, std::string_view name,
               std::shared_ptr<X>* out = nullptr) {
        Job job;
        job.file = std::string(name) + ".json";
        job.load = [this, field, out](ConfigReader& reader) -> Commit {
            std::unique_ptr<X> table = LoadConfigTableFile<X>(folder_ / reader.File(), reader);
            if (!table) return {};
            auto shared = std::shared_ptr<X>(std::move(table));
            if (out) *out = shared;
            return [field, shared](ConfigTables& m) { m.*field = shared; };
        };
        jobs_.push_back(std::move(job));
    }

    // Loads the queued tables.
    void Run() {
        std::vector<std::optional<ConfigReader>> readers(jobs_.size());
        std::vector<Commit> commits(jobs_.size());
        engine::ParallelForOwnThreads(jobs_.size(), [&](std::size_t i) {
            ConfigReader& reader = readers[i].emplace(jobs_[i].file);
            try {
                commits[i] = jobs_[i].load(reader);
            } catch (const std::exception& e) {
                reader.Error("", "", std::string("the table could not be read: ") + e.what());
                commits[i] = {};
            }
        });
        for (std::size_t i = 0; i < jobs_.size(); ++i) {
            const ConfigReader& reader = *readers[i];
            for (const ConfigError& w : reader.Warnings()) engine::LogWarning("[Config] " + w.Message());
            warnings_.insert(warnings_.end(), reader.Warnings().begin(), reader.Warnings().end());
            errors_.insert(errors_.end(), reader.Errors().begin(), reader.Errors().end());
            if (commits[i] && !reader.HasErrors()) commits_.push_back(std::move(commits[i]));
        }
        jobs_.clear();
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
    using Commit = std::function<void(ConfigTables&)>;
    struct Job {
        std::string file;
        std::function<Commit(ConfigReader&)> load;
    };
    std::filesystem::path folder_;
    std::vector<Job> jobs_;
    std::vector<ConfigError> errors_;
    std::vector<ConfigError> warnings_;
    std::vector<Commit> commits_;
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
    std::shared_ptr<HeroSystemConfig> heroes;
    std::shared_ptr<EnemyConfigManager> enemies;
    std::shared_ptr<LevelConfigManager> levels;
    std::shared_ptr<HireConfig> hire;
    loader.Queue(&ConfigTables::ProductCfg, "ProductConfig");
    loader.Queue(&ConfigTables::AcademyCfg, "AcademyConfig");
    loader.Queue(&ConfigTables::CampaignCfg, "CampaignConfig");
    loader.Queue(&ConfigTables::SubsystemCfg, "SubsystemConfig");
    loader.Queue(&ConfigTables::HeroSystemCfg, "HeroSystemConfig", &heroes);
    loader.Queue(&ConfigTables::LevelUpRewardCfg, "LevelUpRewardConfig");
    loader.Queue(&ConfigTables::CheckinRewardCfg, "CheckinRewardConfig");
    loader.Queue(&ConfigTables::ItemSystemCfg, "ItemSystemConfig");
    loader.Queue(&ConfigTables::EquipmentSystemCfg, "EquipmentSystemConfig");
    loader.Queue(&ConfigTables::CommanderSystemCfg, "CommanderSystem");
    loader.Queue(&ConfigTables::IAPSystemCfg, "IAPSystem");
    loader.Queue(&ConfigTables::levelDesign, "LevelDesign");
    loader.Queue(&ConfigTables::enemyConfigManager, "EnemyConfigManager", &enemies);
    loader.Queue(&ConfigTables::levelConfigManager, "LevelConfigManager", &levels);
    loader.Queue(&ConfigTables::droneSearchConfigManager, "ConfigDroneSearchManager");
    loader.Queue(&ConfigTables::QuestSystemCfg, "QuestSystemConfig");
    loader.Queue(&ConfigTables::configMissonManager, "ConfigMissionManager");
    loader.Queue(&ConfigTables::BattlePassCfg, "BattlePassConfig");
    loader.Queue(&ConfigTables::configTraining, "TrainingModeConfig");
    loader.Queue(&ConfigTables::configElement, "ElementModeConfig");
    loader.Queue(&ConfigTables::TutSystemCfg, "TutSystemConfig");
    loader.Queue(&ConfigTables::RecruitmentSystem, "RecruitmentSystem");
    loader.Queue(&ConfigTables::RankingReward, "RankingRewardManager");
    loader.Queue(&ConfigTables::HireCfg, "HireConfig", &hire);
    loader.Queue(&ConfigTables::ReturnRewardCfg, "ReturnRewardData");
    loader.Run();
    if (hire && heroes)
        loader.Check("HireConfig.json", [&](ConfigReader& r) { HireConfig::ValidateBoard(*heroes, r); });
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
