// The configuration table reader: the first byte picks the table, the rest
// is that table's JSON text. A table that loads must pass its own checks,
// and the hero table's merge draws must then give a hero.
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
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

// Parses the text and builds table X from it; null when the text does not parse or LoadConfigTable
// gives no table. The content comes from the text argument, and the file name only goes to the
// reader.
template <typename X>
std::unique_ptr<X> Load(std::string_view text, const char* file) {
    ConfigReader reader(file);
    std::optional<nlohmann::json> doc = reader.ParseText(text);
    if (!doc) return nullptr;
    std::unique_ptr<X> table = LoadConfigTable<X>(*doc, reader);
    // A table handed back is one without faults.
    if (table && reader.HasErrors()) std::abort();
    return table;
}

void Hero(std::string_view text) {
    auto table = Load<HeroSystemConfig>(text, "HeroSystemConfig.json");
    if (!table) return;
    // The ratios are computed before the two draws. A refused table has already returned, so only
    // a loaded one must yield a hero.
    table->CalculateMergeRatio();
    if (table->GetMergeNovice10Result() == HERO::NONE || table->GetMergeExpertResult() == HERO::NONE)
        std::abort();
}

using Loader = void (*)(std::string_view);

// Each use makes a lambda without captures, which converts to the plain Loader pointer. The type
// name also forms the file name: ProductConfig gives "ProductConfig.json". The table is dropped at
// once, since Load's own check is the whole test here.
#define MS_TABLE(X) [](std::string_view t) { (void)Load<X>(t, #X ".json"); }
// The first input byte modulo the array length picks the entry: with 25 entries, bytes 4 and 29
// both reach Hero. Inserting or reordering entries changes which table an already saved input
// exercises.
const Loader kTables[] = {
    MS_TABLE(ProductConfig),
    MS_TABLE(AcademyConfig),
    MS_TABLE(CampaignConfig),
    MS_TABLE(SubsystemConfig),
    Hero,
    MS_TABLE(LevelUpRewardConfig),
    MS_TABLE(CheckinRewardConfig),
    MS_TABLE(ItemSystemConfig),
    MS_TABLE(EquipmentSystemConfig),
    MS_TABLE(CommanderSystem),
    MS_TABLE(IAPSystem),
    MS_TABLE(LevelDesign),
    MS_TABLE(EnemyConfigManager),
    MS_TABLE(LevelConfigManager),
    MS_TABLE(ConfigDroneSearchManager),
    MS_TABLE(QuestSystemConfig),
    MS_TABLE(ConfigMissionManager),
    MS_TABLE(BattlePassConfig),
    MS_TABLE(TrainingModeConfig),
    MS_TABLE(ElementModeConfig),
    MS_TABLE(TutSystemConfig),
    MS_TABLE(RecruitmentSystem),
    MS_TABLE(RankingRewardManager),
    MS_TABLE(HireConfig),
    MS_TABLE(ReturnRewardData),
};
#undef MS_TABLE

}  // namespace

// libFuzzer calls this once before the first input, so the silent log and the memory store are in
// place before a table loads.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input reaches no table, while a single byte hands its table an empty text.
    fuzz::PickByFirstByte(kTables, data, size);
    return 0;
}
