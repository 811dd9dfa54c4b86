/*
 * Ties a held weekly set to its configuration row and to the rows of its quests, and saves its end
 * time. Every lookup starts from the quest table held at that moment, so a replaced table is
 * noticed at the next call.
 */
#include "game/data/QuestTemplate.h"

#include "engine/platform/Clock.h"
#include "game/config/ConfigManager.h"
#include "game/config/QuestSystemConfig.h"
#include "game/data/SavedFields.h"

namespace {

std::shared_ptr<const QuestSystemConfig> QuestTable() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->QuestSystemCfg : nullptr;
}

}  // namespace

const WeeklyQuestTemplate* QuestTemplate::GetConfig() const {
    std::shared_ptr<const QuestSystemConfig> table = QuestTable();
    if (!table) return nullptr;
    // The cached row, null included, is reused only while the code and the table object both match
    // the last lookup. A replaced table fails the comparison and forces a new search.
    if (configCode_ == CodeName && configTable_.lock() == table) return config_;
    config_ = table->GetTemplate(CodeName);
    configCode_ = CodeName;
    configTable_ = table;
    return config_;
}

std::vector<const QuestConfig*> QuestTemplate::GetQuestsConfigs() const {
    std::vector<const QuestConfig*> out;
    const WeeklyQuestTemplate* cfg = GetConfig();
    std::shared_ptr<const QuestSystemConfig> table = QuestTable();
    if (!cfg || !table) return out;
    out.reserve(cfg->ListQuest.size());
    for (QUEST code : cfg->ListQuest) out.push_back(table->GetQuest(code));
    return out;
}

void QuestTemplate::Fields(SavedFields& f) {
    f.Field(kEndTimeField, EndTime, [] { return engine::Clock::Current()->Now(); });
}
