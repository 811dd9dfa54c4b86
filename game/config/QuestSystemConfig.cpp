/*
 * Turns the quest, weekly and chain tables of a config object into typed rows, checks them, and
 * looks rows up by code or index. Load runs each table through a row reader that reports problems
 * visible within one row; Validate must run on the filled object, because it compares rows with
 * each other and templates with the quests they list. Lookups by code take the first match in
 * table order, so repeated codes are only warnings, while a template that lists an unknown or
 * wrong-kind quest is an error. The readers and Validate only report problems and correct no
 * value.
 */
#include "game/config/QuestSystemConfig.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"
#include "game/config/LiveConfigChecks.h"
#include "game/config/enums/EnumTraits.h"

namespace {

// Weeks count from 0, so the accepted WeeklyIndex values are 0 to 3, and 4 is already out of
// range.
constexpr int kWeeksInCycle = 4;

// No check here returns early, so one row can report several problems in a single pass, and the
// quest is returned as read even when a check fails.
QuestConfig ReadQuest(ConfigObject& row) {
    QuestConfig q;
    row.Field("CodeName", q.CodeName);
    row.Field("Type", q.Type);
    row.Field("Require", q.Require);
    row.Field("Loop", q.Loop, false);
    q.RewardCodeName = row.GetRewardCodes("RewardCodeName");
    row.Field("RewardQuantity", q.RewardQuantity);
    row.Field("Shortcut", q.Shortcut, ShortcutType::NONE);
    row.Field("Action", q.Action);

    // CodeName starts as NONE, so this also catches a field that left it unset. TOTAL is refused
    // along with it because Validate walks the quests before TOTAL and expects a row for each.
    if (q.CodeName == QUEST::NONE || q.CodeName == QUEST::TOTAL) row.Error("CodeName", "must name a quest");
    if (q.Type == QUEST_TYPE::NONE) row.Error("Type", "must be Daily, Weekly, ChainQuest or Achievement");
    if (q.Action == QUEST_ACTION::NONE) row.Error("Action", "a quest must count an action");
    // A quest's target is Require[stage] (or Require[0] x (stage + 1)): a
    // target of 0 would be claimable before anything was done.
    if (row.RequireNotEmpty("Require", q.Require.size())) CheckAllPositive(row, "Require", q.Require);
    // The reward arrays are compared only when there are code names, so an empty list does not
    // also bring a complaint about the lengths.
    if (row.RequireNotEmpty("RewardCodeName", q.RewardCodeName.size()))
        CheckRewardArrays(row, "RewardCodeName", q.RewardCodeName.size(), "RewardQuantity", q.RewardQuantity);
    return q;
}

WeeklyQuestTemplate ReadWeekly(ConfigObject& row) {
    WeeklyQuestTemplate t;
    row.Field("CodeName", t.CodeName);
    row.Field("ListQuest", t.ListQuest);
    row.Field("WeeklyIndex", t.WeeklyIndex);
    row.Field("Duration", t.Duration);
    row.Field("SpecialAction", t.SpecialAction, QUEST_ACTION::NONE);
    if (t.CodeName == QUEST_TEMPLATE::NONE || t.CodeName == QUEST_TEMPLATE::TOTAL)
        row.Error("CodeName", "must name a weekly template");
    row.RequireNotEmpty("ListQuest", t.ListQuest.size());
    // Both ends are tested because the field is a signed int: -1 and 4 are refused, 0 and 3 pass.
    if (t.WeeklyIndex < 0 || t.WeeklyIndex >= kWeeksInCycle)
        row.Error("WeeklyIndex", fmt::format("must be a week of the cycle, 0 to {}, got {}",
                                             kWeeksInCycle - 1, t.WeeklyIndex));
    CheckPositive(row, "Duration", t.Duration);
    return t;
}

// Index is read but not judged here. Whether it repeats or leaves a gap depends on the other
// chains, so Validate decides that.
ChainQuestTemplate ReadChain(ConfigObject& row) {
    ChainQuestTemplate c;
    row.Field("Index", c.Index);
    row.Field("ListQuest", c.ListQuest);
    c.FinishRewardName = row.GetRewardCode("FinishRewardName");
    row.Field("FinishRewardQuantity", c.FinishRewardQuantity);
    row.RequireNotEmpty("ListQuest", c.ListQuest.size());
    // The cast to double may round a very large quantity but cannot change its sign, which is what
    // this check depends on.
    CheckPositive(row, "FinishRewardQuantity", static_cast<double>(c.FinishRewardQuantity));
    return c;
}

}  // namespace

std::unique_ptr<QuestSystemConfig> QuestSystemConfig::Load(ConfigObject& root) {
    auto cfg = std::make_unique<QuestSystemConfig>();
    cfg->AllQuests = root.GetRows("AllQuests", ReadQuest);
    cfg->WeeklyTemplates = root.GetRows("WeeklyTemplates", ReadWeekly);
    cfg->ChainQuestTemplates = root.GetRows("ChainQuestTemplates", ReadChain);
    return cfg;
}

void QuestSystemConfig::Validate(ConfigReader& reader) const {
    // Holds the type of each quest's first row. emplace leaves an existing entry alone, so the
    // list checks below judge the same row that GetQuest returns.
    std::map<QUEST, QUEST_TYPE> types;
    for (std::size_t i = 0; i < AllQuests.size(); ++i) {
        const QuestConfig& q = AllQuests[i];
        if (!types.emplace(q.CodeName, q.Type).second)
            reader.Warning(ConfigReader::RowName("", "AllQuests", i), "CodeName",
                           fmt::format("a second row for {}; the first one is used", q.CodeName));
    }
    // A quest without a row is only a warning at this point. It becomes an error in checkList as
    // soon as a template or chain lists it.
    for (QUEST q : EnumValuesBeforeTotal<QUEST>())
        if (!types.count(q)) reader.Warning("", "AllQuests", fmt::format("no row for {}", q));

    // Every quest a template holds must have its row, of the template's kind.
    auto checkList = [&](const std::string& row, const std::vector<QUEST>& list, QUEST_TYPE want) {
        // Reads the types map by reference, so the map must be filled before the first call. The
        // position goes into the field name: a Daily quest placed third in a weekly template is
        // reported at ListQuest[2] as the wrong kind.
        for (std::size_t k = 0; k < list.size(); ++k) {
            std::string field = fmt::format("ListQuest[{}]", k);
            auto it = types.find(list[k]);
            if (it == types.end())
                reader.Error(row, field, fmt::format("{} has no row in AllQuests", list[k]));
            else if (it->second != want)
                reader.Error(row, field, fmt::format("{} is a {} quest, not {}", list[k], it->second, want));
        }
    };

    std::set<QUEST_TEMPLATE> templates;
    for (std::size_t i = 0; i < WeeklyTemplates.size(); ++i) {
        const WeeklyQuestTemplate& t = WeeklyTemplates[i];
        std::string row = ConfigReader::RowName("", "WeeklyTemplates", i);
        // insert reports false when the code is already in the set, so the warning lands on the
        // later row, the one GetTemplate passes over.
        if (!templates.insert(t.CodeName).second)
            reader.Warning(row, "CodeName",
                           fmt::format("a second template {}; the first one is used", t.CodeName));
        checkList(row, t.ListQuest, QUEST_TYPE::Weekly);
    }
    // The rotation starts a week-0 set without its newbie template only when
    // that template comes last among the week-0 templates.
    const WeeklyQuestTemplate* lastWeek0 = nullptr;
    // Each match overwrites the one before, so the pointer ends on the last week-0 row, or stays
    // null when there is none. With WeeklyIndex values 0, 0, 1 it points at row 1.
    for (const WeeklyQuestTemplate& t : WeeklyTemplates)
        if (t.WeeklyIndex == 0) lastWeek0 = &t;
    // Rows are compared by address, not by code. A NewbieQuest template outside week 0 can never
    // be that row and is reported too, as is an earlier duplicate of it.
    for (std::size_t i = 0; i < WeeklyTemplates.size(); ++i)
        if (WeeklyTemplates[i].CodeName == QUEST_TEMPLATE::NewbieQuest && &WeeklyTemplates[i] != lastWeek0)
            reader.Error(ConfigReader::RowName("", "WeeklyTemplates", i), "WeeklyIndex",
                         "the NewbieQuest template must be the last template of week 0");

    // Being a set, it counts distinct indexes, which is what the gap check below needs. Indexes 0,
    // 1, 3 give a size of 3, so 0, 1 and 2 are tried and 2 is reported; 0, 1, 1 give a size of 2
    // and show no gap.
    std::set<int> chains;
    for (std::size_t i = 0; i < ChainQuestTemplates.size(); ++i) {
        const ChainQuestTemplate& c = ChainQuestTemplates[i];
        std::string row = ConfigReader::RowName("", "ChainQuestTemplates", i);
        if (!chains.insert(c.Index).second)
            reader.Warning(row, "Index", fmt::format("a second chain {}; the first one is used", c.Index));
        checkList(row, c.ListQuest, QUEST_TYPE::ChainQuest);
    }
    // Players move from chain n to n + 1, starting at 0.
    for (std::size_t n = 0; n < chains.size(); ++n)
        if (!chains.count(static_cast<int>(n)))
            reader.Error(
                "", "ChainQuestTemplates",
                fmt::format("no chain with Index {}; chains are numbered 0, 1, 2 ... without gaps", n));
}

const QuestConfig* QuestSystemConfig::GetQuest(QUEST code) const {
    return FindFirstRow(AllQuests, [code](const QuestConfig& q) { return q.CodeName == code; });
}

const WeeklyQuestTemplate* QuestSystemConfig::GetTemplate(QUEST_TEMPLATE code) const {
    return FindFirstRow(WeeklyTemplates, [code](const WeeklyQuestTemplate& t) { return t.CodeName == code; });
}

// The pointers lead into WeeklyTemplates, so they hold only while that vector is left unchanged.
// Table order matters to callers because of the rule that the newbie template comes last in week
// 0. A week without templates gives an empty vector.
std::vector<const WeeklyQuestTemplate*> QuestSystemConfig::GetTemplateByIndex(int index) const {
    std::vector<const WeeklyQuestTemplate*> out;
    for (const WeeklyQuestTemplate& t : WeeklyTemplates)
        if (t.WeeklyIndex == index) out.push_back(&t);
    return out;
}

const ChainQuestTemplate* QuestSystemConfig::GetChainQuestTemplate(int index) const {
    return FindFirstRow(ChainQuestTemplates,
                        [index](const ChainQuestTemplate& c) { return c.Index == index; });
}
