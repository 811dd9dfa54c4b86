#pragma once

#include <memory>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/config/enums/QUEST_TEMPLATE.h"

struct QuestConfig;
struct WeeklyQuestTemplate;
class QuestSystemConfig;
class SavedFields;

// One held weekly set and when it ends. Key "QuestData_<template>_EndTime".
class QuestTemplate {
  public:
    QUEST_TEMPLATE CodeName = QUEST_TEMPLATE::NONE;
    engine::DateTime EndTime;

    QuestTemplate() = default;
    QuestTemplate(QUEST_TEMPLATE code, engine::DateTime endTime) : CodeName(code), EndTime(endTime) {}

    // The first template row of the code (cached); null without one.
    const WeeklyQuestTemplate* GetConfig() const;
    // The row of each quest of its ListQuest, in order (null for a quest without a row).
    std::vector<const QuestConfig*> GetQuestsConfigs() const;

    // "<template>_EndTime"; a damaged or missing end reads as now.
    void Fields(SavedFields& f);
    static constexpr const char* kEndTimeField = "EndTime";

  private:
    mutable const WeeklyQuestTemplate* config_ = nullptr;
    mutable QUEST_TEMPLATE configCode_ = QUEST_TEMPLATE::NONE;
    mutable std::weak_ptr<const QuestSystemConfig> configTable_;
};
