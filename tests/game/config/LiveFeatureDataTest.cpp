/*
 * Loads the shipped tables of the live features from the source tree and checks rules that tie
 * them to the enums, to each other and to flows written down here. LoadShipped turns reader errors
 * and warnings into test failures and still hands back the pointer, so a test asserts it is not
 * null before reading through it. The tests share no state, as each loads its own tables. Expected
 * values such as the box rarities, the number of chain steps and the tutorial steps stand in this
 * code, so a deliberate change of the data needs the matching change here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/config/BattlePassConfig.h"
#include "game/config/CheckinRewardConfig.h"
#include "game/config/ConfigDroneSearchManager.h"
#include "game/config/ConfigMissionManager.h"
#include "game/config/ConfigReader.h"
#include "game/config/ElementModeConfig.h"
#include "game/config/EquipmentSystemConfig.h"
#include "game/config/ItemSystemConfig.h"
#include "game/config/QuestSystemConfig.h"
#include "game/config/RankingRewardManager.h"
#include "game/config/TrainingModeConfig.h"
#include "game/config/TutSystemConfig.h"

// The shipped live-feature tables: they load without a fault or a warning,
// and hold what the features rely on beyond what each table checks alone.
namespace {

// Without MS_SOURCE_DIR the working directory is taken as the source root, so a run from another
// folder needs the variable to find the tables.
std::filesystem::path ConfigFolder() {
    const char* root = std::getenv("MS_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "assets" / "config";
}

template <typename X>
std::unique_ptr<X> LoadShipped(const char* name) {
    ConfigReader reader(std::string(name) + ".json");
    std::unique_ptr<X> table = LoadConfigTableFile<X>(ConfigFolder() / (std::string(name) + ".json"), reader);
    // ADD_FAILURE records a fault and goes on, so one run lists the errors and warnings of a table
    // together. A warning fails the test even when the table itself was loaded.
    for (const ConfigError& e : reader.Errors()) ADD_FAILURE() << e.Message();
    for (const ConfigError& w : reader.Warnings()) ADD_FAILURE() << "warning: " << w.Message();
    return table;
}

// EXPECT_NE rather than ASSERT_NE: a table that is refused does not hide the result of the ones
// after it.
TEST(LiveFeatureData, EveryTableLoadsCleanly) {
    EXPECT_NE(LoadShipped<CheckinRewardConfig>("CheckinRewardConfig"), nullptr);
    EXPECT_NE(LoadShipped<ItemSystemConfig>("ItemSystemConfig"), nullptr);  // a row for every resource
    EXPECT_NE(LoadShipped<EquipmentSystemConfig>("EquipmentSystemConfig"), nullptr);
    EXPECT_NE(LoadShipped<ConfigDroneSearchManager>("ConfigDroneSearchManager"), nullptr);
    EXPECT_NE(LoadShipped<ConfigMissionManager>("ConfigMissionManager"), nullptr);
    EXPECT_NE(LoadShipped<BattlePassConfig>("BattlePassConfig"), nullptr);
    EXPECT_NE(LoadShipped<TrainingModeConfig>("TrainingModeConfig"), nullptr);
    EXPECT_NE(LoadShipped<ElementModeConfig>("ElementModeConfig"), nullptr);
    EXPECT_NE(LoadShipped<RankingRewardManager>("RankingRewardManager"), nullptr);
    EXPECT_NE(LoadShipped<QuestSystemConfig>("QuestSystemConfig"), nullptr);  // a row for every quest
    EXPECT_NE(LoadShipped<TutSystemConfig>("TutSystemConfig"), nullptr);
}

// A box lists its heroes by code name while the rarity stands in the hero table, so the check
// joins the two. The hero file is read as plain JSON, without the validation of its config class.
TEST(LiveFeatureData, HeroBoxesHoldHeroesOfTheirRarity) {
    std::ifstream in(ConfigFolder() / "HeroSystemConfig.json");
    ASSERT_TRUE(in.good());
    nlohmann::json heroes = nlohmann::json::parse(in);
    std::map<std::string, std::string> rarity;
    // at() throws on an absent key, which ends the test, so a renamed column cannot slip through
    // as a blank rarity.
    for (const auto& h : heroes.at("ListHeroes")) rarity[h.at("CodeName")] = h.at("Rarity");

    auto items = LoadShipped<ItemSystemConfig>("ItemSystemConfig");
    ASSERT_NE(items, nullptr);
    const std::pair<RESOURCE, std::set<std::string>> boxes[] = {
        {RESOURCE::RARE_HERO_BOX, {"RARE"}},
        {RESOURCE::EPIC_HERO_BOX, {"EPIC"}},
        {RESOURCE::LEGEND_HERO_BOX, {"LEGENDARY"}},
        {RESOURCE::RARE_LEGEND_HERO_BOX, {"RARE", "LEGENDARY"}},
        {RESOURCE::EPIC_LEGEND_HERO_BOX, {"EPIC", "LEGENDARY"}}};
    for (const auto& [box, allowed] : boxes) {
        const ItemConfig* cfg = items->GetItem(box);
        ASSERT_NE(cfg, nullptr);
        std::set<std::string> seen;
        for (const std::string& code : cfg->RewardCodeName) {
            // A code that has no hero row gets a default entry from operator[], which is in no
            // allowed set, so a misspelled hero fails here too.
            EXPECT_TRUE(allowed.count(rarity[code])) << EnumName(box) << " holds " << code;
            seen.insert(rarity[code]);
        }
        // The loop only rejects foreign rarities; this also demands that each allowed one occurs.
        // A RARE_LEGEND_HERO_BOX holding only RARE heroes passes the loop, but {RARE} differs from
        // {RARE, LEGENDARY}.
        EXPECT_EQ(seen, allowed) << EnumName(box);
    }
    // Every hero of a rarity can come out of its box.
    std::set<std::string> legends;
    for (const auto& [code, r] : rarity)
        if (r == "LEGENDARY") legends.insert(code);
    // The loop over the boxes has already asserted that this item exists, so it is dereferenced
    // without another check. Comparing sets ignores order and repeats in the box.
    const ItemConfig* legend = items->GetItem(RESOURCE::LEGEND_HERO_BOX);
    EXPECT_EQ(std::set<std::string>(legend->RewardCodeName.begin(), legend->RewardCodeName.end()), legends);
}

TEST(LiveFeatureData, QuestSetsCanBeCompleted) {
    auto quests = LoadShipped<QuestSystemConfig>("QuestSystemConfig");
    ASSERT_NE(quests, nullptr);
    // Walking the enum instead of the table makes a member without a template fail.
    for (QUEST_TEMPLATE t : EnumValuesBeforeTotal<QUEST_TEMPLATE>()) {
        const WeeklyQuestTemplate* tpl = quests->GetTemplate(t);
        ASSERT_NE(tpl, nullptr) << EnumName(t);
        // The last quest counts the set's claims and needs fewer than the set holds.
        const QuestConfig* last = quests->GetQuest(tpl->ListQuest.back());
        EXPECT_EQ(last->Action, tpl->SpecialAction) << EnumName(t);
        // The comparison is strict because the last quest is itself part of the set: in a set of 8
        // it may ask for at most 7 claims, since asking for 8 would make it wait for itself.
        EXPECT_LT(last->Require[0], static_cast<int>(tpl->ListQuest.size())) << EnumName(t);
    }
    // The chains follow the QUEST members: chain k holds ChainQuest<k>_Stage0, 1, 2 ... in order.
    std::size_t steps = 0;
    // The loop ends at the first index without a chain, so an empty table would pass it unchecked;
    // the total after it catches that.
    for (int k = 0;; ++k) {
        const ChainQuestTemplate* chain = quests->GetChainQuestTemplate(k);
        if (!chain) break;
        for (std::size_t n = 0; n < chain->ListQuest.size(); ++n)
            EXPECT_EQ(EnumName(chain->ListQuest[n]),
                      "ChainQuest" + std::to_string(k) + "_Stage" + std::to_string(n));
        steps += chain->ListQuest.size();
    }
    // Names are compared only for steps that exist, so a chain cut short at its end is noticed by
    // this total alone. Adding or removing steps means changing the number.
    EXPECT_EQ(steps, 192u);
    // The daily popup's master quest counts the other daily claims.
    EXPECT_EQ(quests->GetQuest(QUEST::Daily1)->Action, QUEST_ACTION::COMPLETE_DAILY_QUEST);
    // The newbie event's days span the newbie template.
    auto checkin = LoadShipped<CheckinRewardConfig>("CheckinRewardConfig");
    // Duration is multiplied by 7 to get days: a Duration of 2 would need 14 code names.
    ASSERT_NE(checkin, nullptr);
    EXPECT_EQ(checkin->NewbieEventCodename.size(),
              static_cast<std::size_t>(quests->GetTemplate(QUEST_TEMPLATE::NewbieQuest)->Duration * 7));
}

TEST(LiveFeatureData, TutorialStepsMatchTheirFlows) {
    auto tuts = LoadShipped<TutSystemConfig>("TutSystemConfig");
    ASSERT_NE(tuts, nullptr);
    // Last step of each tutorial, and the steps that have a text: only those
    // may show a guide (any other text step would show the sample text).
    const std::map<Tutorial, std::pair<int, std::set<int>>> flows = {
        {Tutorial::DispatchAndMerge, {16, {0, 1, 2, 4, 5, 6, 7, 9, 10, 13, 16}}},
        {Tutorial::LevelUpAcademy, {7, {0, 1, 2, 3, 6}}},
        {Tutorial::DoubleTapMerge, {19, {0, 3, 6, 9, 11, 12, 13, 14, 17}}},
        {Tutorial::FirstHero, {11, {0, 1, 5, 8, 10}}},
        {Tutorial::FirstReturn, {6, {0, 1, 2}}},
        {Tutorial::FirstUpgrade, {7, {0, 5, 7}}},
        {Tutorial::FirstAutoPlay, {3, {0, 3}}},
        {Tutorial::SetupName, {2, {0, 2}}},
        {Tutorial::FirstEvo, {9, {0, 1, 5, 9}}},
        {Tutorial::TrainingTut, {15, {0, 3, 4, 6, 8, 13, 15}}},
        {Tutorial::SecretaryTut, {6, {0, 1, 4, 5, 6}}},
        {Tutorial::DroneTut, {10, {0, 1, 4, 5, 10}}},
        {Tutorial::HireTut, {6, {0, 1, 4, 5, 6}}},
        {Tutorial::AlphabetTut, {3, {0, 1, 2}}},
    };
    for (Tutorial t : EnumValuesBeforeTotal<Tutorial>()) {
        auto it = flows.find(t);
        // A new Tutorial member without an entry in flows stops here, before the end iterator is
        // dereferenced.
        ASSERT_NE(it, flows.end()) << EnumName(t);
        const auto& [last, texts] = it->second;
        EXPECT_EQ(tuts->GetTutMaxStep(t), last) << EnumName(t);
        // Steps 0 to last must have a row without gaps, including those that show no text.
        for (int step = 0; step <= last; ++step) {
            const TutConfig* cfg = tuts->GetTutCfg(t, step);
            ASSERT_NE(cfg, nullptr) << EnumName(t) << " " << step;
            bool text = cfg->Type == TutType::Full || cfg->Type == TutType::Popup ||
                        cfg->Type == TutType::PopupNoBlock;
            // The equality works both ways. Step 3 of DispatchAndMerge is not in its set, so it
            // must not have one of the three text types, while step 4 is in the set and must have
            // one.
            EXPECT_EQ(text, texts.count(step) == 1) << EnumName(t) << " step " << step;
            // A step that grants something is saved, so a restart cannot grant it twice.
            if (!cfg->GetAllReward().empty()) {
                EXPECT_NE(cfg->ProgressType, TutProgressType::NONE) << EnumName(t) << " step " << step;
            }
        }
        // The final step must carry Done itself; a different saved progress type is not enough.
        // Its row was asserted in the loop above.
        EXPECT_EQ(tuts->GetTutCfg(t, last)->ProgressType, TutProgressType::Done) << EnumName(t);
    }
    // The steps that build their battle-field targets name them.
    EXPECT_EQ(tuts->GetTutCfg(Tutorial::DispatchAndMerge, 7)->ListObject,
              (std::vector<TutObj>{TutObj::Novice1_1, TutObj::Novice1_2}));
    EXPECT_EQ(tuts->GetTutCfg(Tutorial::DoubleTapMerge, 12)->ListObject,
              std::vector<TutObj>{TutObj::Novice2_1});
    EXPECT_EQ(tuts->GetTutCfg(Tutorial::FirstHero, 2)->ListObject,
              (std::vector<TutObj>{TutObj::Novice10_1, TutObj::Novice10_2}));
}

}  // namespace
