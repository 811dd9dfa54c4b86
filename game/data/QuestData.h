#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "game/config/enums/QUEST.h"
#include "game/config/enums/QUEST_ACTION.h"
#include "game/config/enums/QUEST_TEMPLATE.h"
#include "game/config/enums/QUEST_TYPE.h"
#include "game/data/BaseUserData.h"
#include "game/data/Quest.h"
#include "game/data/QuestTemplate.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"

// The quests held: daily quests and achievements, the weekly sets of the
// four-week cycle (the newbie quests among them) and the current chain step.
// Every countable game action arrives through DoQuestAction. Keys
// "QuestData_<quest>_CurrentStage" / "_CurrentValue", "QuestData_<template>_EndTime",
// "QuestData_WeeklyTemplateIndex", "QuestData_ChainQuestIndex",
// "QuestData_ChainQuestStage". A quest or template that leaves the held lists
// (dropped, removed, or recoded to another step) has its keys deleted by the
// next Save, so it does not come back at the next load.
class QuestData : public BaseUserData {
  public:
    std::vector<Quest> AllQuests;  // in the order they were added (code order after a load)
    int WeeklyTemplateIndex = 0;   // week of the cycle, 0 to 3
    int ChainQuestIndex = 0;       // the current chain's Index
    int ChainQuestStage = 0;       // the step within it
    std::vector<QuestTemplate> AllTemplates;

    QuestData();

    // Reads every stored quest and template (those whose keys exist) and the three indexes.
    void Load() override;
    // Deletes the keys of every quest and template that was stored and is no
    // longer held, then writes what changed.
    void Save(bool pushToServer) override;

    // The first held quest / template of the code; null when none. Pointers
    // stay valid until the held list changes.
    Quest* GetQuest(QUEST code);
    QuestTemplate* GetQuestTemplate(QUEST_TEMPLATE code);
    // The held quests of a type except `ignore`, in held order, leaving out
    // those whose row names a feature that is not Available.
    std::vector<Quest*> GetAllQuest(QUEST_TYPE type, QUEST ignore = QUEST::NONE);
    // The last held chain quest; without one, a new record of step
    // ChainQuestStage of chain ChainQuestIndex is appended (not saved). Null
    // past the last chain or its last step.
    Quest* GetCurrentChainQuest();

    // Counts one action (relative: adds; else sets the value).
    void DoQuestAction(QUEST_ACTION action, int amount, bool relative);
    // Counts every open quest whose action is in the map (gated by its
    // feature; claimable and finished quests are skipped), saves with upload
    // when something changed, shows one top notice per quest kind that became
    // claimable and raises OnUpdateQuest (always).
    void DoQuestAction(const std::map<QUEST_ACTION, int>& actions, bool relative);
    // The same for a short list of distinct actions (no map built per drop or merge).
    void DoQuestAction(std::span<const std::pair<QUEST_ACTION, int>> actions, bool relative);

    // The weekly rotation: the first run holds the week-0 sets; then the
    // week of the cycle follows the days since registration, every held set
    // outside its weeks or past its end is dropped with its quests, and the
    // week's sets start unless one is held. Saves with upload.
    void RefreshWeeklyQuest();
    // Appends a new record for every daily quest and achievement of the
    // table and every quest of a held template that is not held (the load repair).
    void AddMissingQuests();

    // Removes the first held quest of each code; saves with upload when asked.
    void RemoveQuest(const std::vector<QUEST>& codes, bool save);
    // Resets every held quest of the type, then saves with upload.
    void ResetQuest(QUEST_TYPE type);

    // Claims a claimable quest: grants GetReward() (with the analytics action
    // of its type), moves the record on (a chain quest to the chain's next
    // step, any other to its next stage), saves with upload and counts the
    // claim (its weekly set's special action, COMPLETE_DAILY_QUEST for a
    // daily quest), raising OnUpdateQuest. A chain quest needs an open
    // step (ChainStepOpen). The granted reward, or nothing when the
    // quest cannot be claimed or the grant is refused. A daily claim also
    // gives the battle pass its COMPLETE_DAILY_QUEST experience. The grant,
    // the record, the count and the experience are one store transaction;
    // the notices and OnUpdateQuest follow its commit.
    std::optional<Reward> ClaimQuest(Quest& quest);
    // Claims every claimable quest of the list (chain steps left out) in
    // list order: one grant of their rewards merged, each record one stage
    // on, one save, in one store transaction; no action counted and no
    // battle-pass experience. The rewards granted, or nothing when none was
    // claimable or the grant is refused (then nothing changes).
    std::optional<RewardList> ClaimAll(const std::vector<Quest*>& quests, QUEST_TYPE type);
    // Once every step of the current chain is claimed: grants the chain's
    // finish reward, moves to the next chain (its first step takes over the
    // held chain record; after the last chain the record is removed), saves
    // with upload and raises OnUpdateQuest, in one store transaction. The
    // granted reward, or nothing.
    std::optional<Reward> FinishChainQuestTemplate();

    // The current chain has a step at ChainQuestStage (false once its last
    // step is claimed and until the chain is finished).
    bool ChainStepOpen() const;

  protected:
    void Fields(SavedFields& f) override;

  private:
    // The claims' steps, inside the transaction their entry points open.
    std::optional<Reward> ApplyClaim(Quest& quest);
    std::optional<Reward> ApplyChainFinish();
    // Counts the open quests whose action amountOf(action) names (a pointer to the amount, or null).
    template <typename Find>
    void ApplyActions(const Find& amountOf, bool relative);
    // Holds a template and appends a new record for each of its quests not held.
    void StartTemplate(QUEST_TEMPLATE code, const engine::DateTime& endTime);
    // Removes a held template and its quests (not saved).
    void DropTemplate(std::size_t index);
    // Deletes the keys of what was stored and is held no more.
    void DeleteReleasedKeys(bool pushToServer);
    void NoteStored();

    // The codes whose keys are in the store, as of the last load or save.
    std::set<QUEST> storedQuests_;
    std::set<QUEST_TEMPLATE> storedTemplates_;
};
