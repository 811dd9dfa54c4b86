/*
 * Holds the player's quests and weekly sets, counts game actions toward them, rotates the sets by
 * the week since registration and pays out claims. An action reaches ApplyActions, which raises
 * the value of each matching quest, saves, and queues notices and the update event until after the
 * commit. A claim runs inside PlayerAction::Run, grants the reward first and only then moves the
 * stage, and may count as an action itself. Removing a quest or set only changes the lists; the
 * next Save deletes its stored keys, found by comparing the lists with the codes noted as stored.
 */
#include "game/data/QuestData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/platform/Log.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/config/ConfigManager.h"
#include "game/config/QuestSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/TypeName.h"
#include "game/data/BattlePassData.h"
#include "game/data/OtherData.h"
#include "game/data/PlayerAction.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/RewardList.h"
#include "game/data/SavedFields.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"

namespace {

// WeeklyTemplateIndex is taken modulo this, so it runs from 0 to 3.
constexpr int kWeeksInCycle = 4;
constexpr int kDaysInWeek = 7;

const QuestSystemConfig* Table() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->QuestSystemCfg.get() : nullptr;
}

bool FeatureAvailable(ShortcutType feature) {
    UserProfile* profile = UserProfile::Peek();
    // Without a profile there is nothing that could lock a feature.
    return !profile || profile->CheckUnlockedFeature(feature) == UserProfile::FeatureUnlockState::Available;
}

// Decided by the enumerator's spelling, so renaming a member can move a quest between the newbie
// and weekly groups, and with that change its notice and its gate.
bool IsNewbie(QUEST code) {
    return EnumName(code).find("Newbie") != std::string_view::npos;
}

// The kinds of claimable quest a notice is shown for, in the order the notices are shown.
enum class NoticeKind { Daily, Weekly, Chain, Achievement, Newbie };

struct Notice {
    const char* textKey;
    ShortcutType target;
};

// Indexed by NoticeKind, so the rows must stay in the order of that enum: Chain is 2 and picks the
// third row.
constexpr Notice kNotices[] = {
    {"Noti_DailyQuest", ShortcutType::DailyQuest}, {"Noti_WeeklyQuest", ShortcutType::WeeklyQuest},
    {"Noti_ChainQuest", ShortcutType::ChainQuest}, {"Noti_Achievement", ShortcutType::Achievement},
    {"Noti_Newbie", ShortcutType::NewbieEvent},
};

// A type without a kind yields nullopt; its quests are still counted, but reaching the target
// shows no notice.
std::optional<NoticeKind> KindOf(const Quest& quest, QUEST_TYPE type) {
    switch (type) {
        case QUEST_TYPE::Daily:
            return NoticeKind::Daily;
        case QUEST_TYPE::Weekly:
            return IsNewbie(quest.CodeName) ? NoticeKind::Newbie : NoticeKind::Weekly;
        case QUEST_TYPE::ChainQuest:
            return NoticeKind::Chain;
        case QUEST_TYPE::Achievement:
            return NoticeKind::Achievement;
        default:
            return std::nullopt;
    }
}

// The feature a quest type needs to be counted; NONE for none.
ShortcutType GateOf(const Quest& quest, QUEST_TYPE type) {
    switch (type) {
        case QUEST_TYPE::Daily:
            return ShortcutType::DailyQuest;
        case QUEST_TYPE::Weekly:
            // Newbie quests sit in weekly sets but count from the start, without the weekly
            // feature being unlocked.
            return IsNewbie(quest.CodeName) ? ShortcutType::NONE : ShortcutType::WeeklyQuest;
        case QUEST_TYPE::ChainQuest:
            return ShortcutType::ChainQuest;
        case QUEST_TYPE::Achievement:
            return ShortcutType::Achievement;
        default:
            return ShortcutType::NONE;
    }
}

AnalyticEnum::Action ClaimReason(QUEST_TYPE type) {
    switch (type) {
        case QUEST_TYPE::Daily:
            return AnalyticEnum::Action::DailyQuest;
        case QUEST_TYPE::Weekly:
            return AnalyticEnum::Action::WeeklyQuest;
        case QUEST_TYPE::ChainQuest:
            return AnalyticEnum::Action::ChainQuest;
        case QUEST_TYPE::Achievement:
            return AnalyticEnum::Action::Achievement;
        default:
            return AnalyticEnum::Action::Other;
    }
}

// Sums in 64 bits and clamps, so 2147483647 + 1 stays 2147483647 where int arithmetic would
// overflow.
int Add(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// After the commit of the action that counted, when there is one.
void RaiseUpdate() {
    PlayerAction::AfterCommit([] {
        if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateQuest.Raise();
    });
}

// Whole days since registration; 0 before the player part is loaded, and
// for a clock set back before the registration.
int DayIndex() {
    const UserProfile* profile = UserProfile::Peek();
    if (!profile || !profile->Other) return 0;
    return std::max(profile->Other->GetDayIndex(), 0);
}

// False means that nothing was granted; the claim methods then return before they touch any stage.
bool Grant(const Reward& reward, AnalyticEnum::Action reason) {
    UserProfile* profile = UserProfile::Peek();
    if (!profile) {
        engine::LogWarning("[QuestData] no profile to grant " + reward.CodeName() + " to");
        return false;
    }
    return profile->AddReward(reward, reason);
}

}  // namespace

QuestData::QuestData() : BaseUserData(DATA_KEY::QUEST_DATA, ::TypeName<QuestData>()) {}

void QuestData::Fields(SavedFields& f) {
    f.Records(AllQuests, &Quest::CodeName, EnumValuesBeforeTotal<QUEST>(),
              RecordRule<Quest>::WhenStored(Quest::kStageField));
    f.Field("WeeklyTemplateIndex", WeeklyTemplateIndex, 0);
    f.Field("ChainQuestIndex", ChainQuestIndex, 0);
    f.Field("ChainQuestStage", ChainQuestStage, 0);
    f.Records(AllTemplates, &QuestTemplate::CodeName, EnumValuesBeforeTotal<QUEST_TEMPLATE>(),
              RecordRule<QuestTemplate>::WhenStored(QuestTemplate::kEndTimeField));
}

void QuestData::Load() {
    BaseUserData::Load();
    // Must follow the base load, since it records the codes of the lists just read.
    NoteStored();
}

// The order matters: keys of dropped records go first, the held ones are written next, and their
// codes are noted last so that a later Save can tell what has been dropped since.
void QuestData::Save(bool pushToServer) {
    DeleteReleasedKeys(pushToServer);
    BaseUserData::Save(pushToServer);
    NoteStored();
}

// Only adds codes. One that has left the lists stays in the set until DeleteReleasedKeys has
// removed its keys, and that difference is what marks keys for deletion.
void QuestData::NoteStored() {
    for (const Quest& q : AllQuests) storedQuests_.insert(q.CodeName);
    for (const QuestTemplate& t : AllTemplates) storedTemplates_.insert(t.CodeName);
}

// Compares the stored codes with the held ones: with A and B stored and only A still held, both
// keys of B are deleted. A template has a single key, its end time. The stored sets shrink only
// after the commit, so a failure leaves them complete for another try.
void QuestData::DeleteReleasedKeys(bool pushToServer) {
    std::vector<QUEST> quests;
    for (QUEST code : storedQuests_)
        if (!GetQuest(code)) quests.push_back(code);
    std::vector<QUEST_TEMPLATE> templates;
    for (QUEST_TEMPLATE code : storedTemplates_)
        if (!GetQuestTemplate(code)) templates.push_back(code);
    if (quests.empty() && templates.empty()) return;

    std::vector<std::string> names;
    for (QUEST code : quests) {
        const std::string id(EnumName(code));
        names.push_back(id + "_" + Quest::kStageField);
        names.push_back(id + "_" + Quest::kValueField);
    }
    for (QUEST_TEMPLATE code : templates)
        names.push_back(std::string(EnumName(code)) + "_" + QuestTemplate::kEndTimeField);

    // One transaction for all names, so a quest cannot lose its stage key and keep its value key.
    engine::PrefsTransaction tx;
    bool deleted = true;
    // DeleteKey stands left of the &&, so each key is tried even after an earlier one failed.
    for (const std::string& name : names)
        deleted = ProtectedPrefs::DeleteKey(GetDataKey(name), pushToServer) && deleted;
    if (!deleted) tx.Rollback();
    if (!deleted || !tx.Commit()) {
        // The keys are still stored; the next save tries again.
        engine::LogError("[QuestData] deleting the keys of " +
                         std::to_string(quests.size() + templates.size()) +
                         " released quests and templates failed");
        return;
    }
    // A record of the code made later is written in full.
    for (const std::string& name : names) ForgetShadow(name);
    for (QUEST code : quests) storedQuests_.erase(code);
    for (QUEST_TEMPLATE code : templates) storedTemplates_.erase(code);
}

// ---- lookups -------------------------------------------------------------------

Quest* QuestData::GetQuest(QUEST code) {
    // The pointer leads into the AllQuests vector; adding or removing a quest can leave it
    // dangling.
    for (Quest& q : AllQuests)
        if (q.CodeName == code) return &q;
    return nullptr;
}

QuestTemplate* QuestData::GetQuestTemplate(QUEST_TEMPLATE code) {
    for (QuestTemplate& t : AllTemplates)
        if (t.CodeName == code) return &t;
    return nullptr;
}

// Skips quests without a row and those whose row names a shortcut that is not available. That gate
// comes from the row, unlike the one used for counting, which GateOf derives from the type. The
// pointers hold only until AllQuests grows or shrinks.
std::vector<Quest*> QuestData::GetAllQuest(QUEST_TYPE type, QUEST ignore) {
    std::vector<Quest*> out;
    for (Quest& q : AllQuests) {
        const QuestConfig* cfg = q.GetConfig();
        if (!cfg || cfg->Type != type || q.CodeName == ignore) continue;
        if (cfg->Shortcut != ShortcutType::NONE && !FeatureAvailable(cfg->Shortcut)) continue;
        out.push_back(&q);
    }
    return out;
}

// Looks from the back, so the chain quest added last wins. When none is held, it creates the
// record for the current step, which can move the other quests in memory and is not saved here.
// Null means that no record is held and there is no open step to create one from.
Quest* QuestData::GetCurrentChainQuest() {
    for (auto it = AllQuests.rbegin(); it != AllQuests.rend(); ++it) {
        const QuestConfig* cfg = it->GetConfig();
        if (cfg && cfg->Type == QUEST_TYPE::ChainQuest) return &*it;
    }
    const QuestSystemConfig* table = Table();
    const ChainQuestTemplate* chain = table ? table->GetChainQuestTemplate(ChainQuestIndex) : nullptr;
    if (!chain || ChainQuestStage < 0 || static_cast<std::size_t>(ChainQuestStage) >= chain->ListQuest.size())
        return nullptr;
    AllQuests.emplace_back(chain->ListQuest[static_cast<std::size_t>(ChainQuestStage)]);
    return &AllQuests.back();
}

// In a chain of three quests, stages 0 to 2 are open. Stage 3 means that all steps are claimed and
// only the finish reward is left, so counting and step claims stop.
bool QuestData::ChainStepOpen() const {
    const QuestSystemConfig* table = Table();
    const ChainQuestTemplate* chain = table ? table->GetChainQuestTemplate(ChainQuestIndex) : nullptr;
    return chain && ChainQuestStage >= 0 &&
           static_cast<std::size_t>(ChainQuestStage) < chain->ListQuest.size();
}

// ---- counting ------------------------------------------------------------------

void QuestData::DoQuestAction(QUEST_ACTION action, int amount, bool relative) {
    const std::pair<QUEST_ACTION, int> one{action, amount};
    DoQuestAction(std::span<const std::pair<QUEST_ACTION, int>>(&one, 1), relative);
}

void QuestData::DoQuestAction(std::span<const std::pair<QUEST_ACTION, int>> actions, bool relative) {
    // Should an action occur twice in the span, the first amount counts and the other is ignored.
    ApplyActions(
        [actions](QUEST_ACTION a) -> const int* {
            for (const auto& [action, amount] : actions)
                if (action == a) return &amount;
            return nullptr;
        },
        relative);
}

void QuestData::DoQuestAction(const std::map<QUEST_ACTION, int>& actions, bool relative) {
    ApplyActions(
        [&actions](QUEST_ACTION a) -> const int* {
            auto it = actions.find(a);
            return it == actions.end() ? nullptr : &it->second;
        },
        relative);
}

// The shared counting loop. amountOf maps an action to a pointer to its amount, or null when the
// action is not part of this call, so the span and map versions need no common container. However
// many quests change, there is a single save and at most one notice per kind.
template <typename Find>
void QuestData::ApplyActions(const Find& amountOf, bool relative) {
    bool changed = false;
    bool noticed[std::size(kNotices)] = {};
    for (Quest& quest : AllQuests) {
        const QuestConfig* cfg = quest.GetConfig();
        if (!cfg) continue;
        const ShortcutType gate = GateOf(quest, cfg->Type);
        if (gate != ShortcutType::NONE && !FeatureAvailable(gate)) continue;
        const int* amount = amountOf(cfg->Action);
        // A reached target stops counting until it is claimed: with a target of 10, a value of 9
        // plus 5 becomes 14, and later actions add nothing while the claim is open.
        if (!amount || quest.Claimable() || quest.Finished()) continue;
        // A chain record whose steps are all claimed waits for the chain's finish.
        if (cfg->Type == QUEST_TYPE::ChainQuest && !ChainStepOpen()) continue;

        // Without relative the amount replaces the value, so it can also lower it.
        quest.CurrentValue = relative ? Add(quest.CurrentValue, *amount) : *amount;
        changed = true;
        // Claimable quests were skipped above, so this is true only for the action that reaches
        // the target, and the notice is not repeated on later actions.
        if (quest.Claimable())
            if (std::optional<NoticeKind> kind = KindOf(quest, cfg->Type))
                noticed[static_cast<std::size_t>(*kind)] = true;
    }
    if (changed) Save(true);

    for (std::size_t k = 0; k < std::size(kNotices); ++k) {
        if (!noticed[k]) continue;
        const ShortcutType target = kNotices[k].target;
        const char* key = kNotices[k].textKey;
        // Captures by value, since the callback may run after this method has returned; key points
        // to a string literal and stays valid.
        PlayerAction::AfterCommit([target, key] {
            if (UserDataLinks::ShowTopNotification)
                UserDataLinks::ShowTopNotification(UserDataLinks::Text(key), [target] {
                    if (UserDataLinks::GoTo) UserDataLinks::GoTo(target);
                });
        });
    }
    // Raised even when no quest changed.
    RaiseUpdate();
}

// ---- weekly rotation -----------------------------------------------------------

void QuestData::StartTemplate(QUEST_TEMPLATE code, const engine::DateTime& endTime) {
    // Adds the set, then those of its quests not held yet; one already held keeps its progress. A
    // set without a row stays in the list but brings no quests, and the next refresh drops it.
    AllTemplates.emplace_back(code, endTime);
    const WeeklyQuestTemplate* cfg = AllTemplates.back().GetConfig();
    if (!cfg) return;
    for (QUEST q : cfg->ListQuest)
        if (!GetQuest(q)) AllQuests.emplace_back(q);
}

// Copies the quest codes, removes the set, then its quests. Nothing is saved here;
// RefreshWeeklyQuest saves once when it is done.
void QuestData::DropTemplate(std::size_t index) {
    const WeeklyQuestTemplate* cfg = AllTemplates[index].GetConfig();
    std::vector<QUEST> quests = cfg ? cfg->ListQuest : std::vector<QUEST>{};
    AllTemplates.erase(AllTemplates.begin() + static_cast<std::ptrdiff_t>(index));
    RemoveQuest(quests, false);
}

// Works out the current week, drops sets that have run out, and starts this week's sets unless one
// of them is already held. Without the table it returns before touching anything, since every held
// set would otherwise look as if it had no row and be dropped.
void QuestData::RefreshWeeklyQuest() {
    const QuestSystemConfig* table = Table();
    if (!table) {
        engine::LogWarning("[QuestData] no quest table; the weekly quests stay as they are");
        return;
    }
    const engine::DateTime now = GameClock::Now();

    if (AllTemplates.empty()) {
        for (const WeeklyQuestTemplate& t : table->WeeklyTemplates)
            if (t.WeeklyIndex == 0) StartTemplate(t.CodeName, now.AddDays(kDaysInWeek));
        WeeklyTemplateIndex = 1;
    }

    const int dayIndex = DayIndex();
    // Days 0 to 6 give index 1, day 20 gives 3, day 21 wraps to 0 and day 28 is back at 1.
    WeeklyTemplateIndex = (dayIndex / kDaysInWeek + 1) % kWeeksInCycle;

    // A set lives for Duration weeks from its WeeklyIndex, counted round the
    // cycle, and never past its end time: so a set that runs into the wrap
    // (week 3) is dropped in the next cycle, and one left over from a
    // cycle long gone is not taken for this week's set.
    for (std::size_t i = AllTemplates.size(); i-- > 0;) {
        const QuestTemplate& held = AllTemplates[i];
        const WeeklyQuestTemplate* cfg = held.GetConfig();
        bool drop = true;
        if (cfg) {
            // In C++ the remainder of a negative number is negative, so the cycle length is added
            // before the second modulo. With index 0 and a set from week 3, -3 becomes 1: the set
            // is in its second week and stays only if its Duration is at least 2 and its end time
            // lies ahead.
            const int weeksIn =
                ((WeeklyTemplateIndex - cfg->WeeklyIndex) % kWeeksInCycle + kWeeksInCycle) % kWeeksInCycle;
            drop = weeksIn >= cfg->Duration || held.EndTime <= now;
        } else {
            engine::LogWarning("[QuestData] held weekly template " + std::string(EnumName(held.CodeName)) +
                               " has no row; it is dropped");
        }
        if (drop) DropTemplate(i);
    }

    for (const QuestTemplate& held : AllTemplates) {
        const WeeklyQuestTemplate* cfg = held.GetConfig();
        if (cfg && cfg->WeeklyIndex == WeeklyTemplateIndex) {
            // Saved although nothing is started, as the loop above may have dropped other sets.
            Save(true);
            return;
        }
    }

    // The week starts on the day of the cycle the registration fixes, at the time of day of now.
    const engine::DateTime weekStart = now.AddDays(-(dayIndex % kDaysInWeek));
    std::vector<const WeeklyQuestTemplate*> week = table->GetTemplateByIndex(WeeklyTemplateIndex);
    if (WeeklyTemplateIndex == 0) {
        // The newbie set runs only from the first refresh.
        for (std::size_t i = week.size(); i-- > 0;) {
            if (week[i]->CodeName == QUEST_TEMPLATE::NewbieQuest) {
                week.erase(week.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    for (const WeeklyQuestTemplate* t : week)
        StartTemplate(t->CodeName, weekStart.AddDays(static_cast<double>(t->Duration) * kDaysInWeek));
    Save(true);
}

// Brings the held list up to the table, for example after new quests were added to it. Weekly
// quests come only from held sets, and chain quests are left to GetCurrentChainQuest. Existing
// progress is untouched, and saving is up to the caller.
void QuestData::AddMissingQuests() {
    const QuestSystemConfig* table = Table();
    if (!table) return;
    for (const QuestConfig& q : table->AllQuests) {
        if (q.Type == QUEST_TYPE::Weekly || q.Type == QUEST_TYPE::ChainQuest) continue;
        if (!GetQuest(q.CodeName)) AllQuests.emplace_back(q.CodeName);
    }
    for (std::size_t i = 0; i < AllTemplates.size(); ++i) {
        const WeeklyQuestTemplate* cfg = AllTemplates[i].GetConfig();
        if (!cfg) continue;
        for (QUEST q : cfg->ListQuest)
            if (!GetQuest(q)) AllQuests.emplace_back(q);
    }
}

// ---- removal and reset ---------------------------------------------------------

void QuestData::RemoveQuest(const std::vector<QUEST>& codes, bool save) {
    // Codes that are not held are ignored. Stored keys disappear with the next Save, through
    // DeleteReleasedKeys, so save = false only postpones that.
    for (QUEST code : codes) {
        auto it = std::find_if(AllQuests.begin(), AllQuests.end(),
                               [code](const Quest& q) { return q.CodeName == code; });
        if (it != AllQuests.end()) AllQuests.erase(it);
    }
    if (save) Save(true);
}

void QuestData::ResetQuest(QUEST_TYPE type) {
    for (Quest& q : AllQuests) {
        const QuestConfig* cfg = q.GetConfig();
        // Quests without a row have no known type and keep their progress.
        if (cfg && cfg->Type == type) q.Reset();
    }
    Save(true);
}

// ---- claims --------------------------------------------------------------------

std::optional<Reward> QuestData::ClaimQuest(Quest& quest) {
    std::optional<Reward> granted;
    PlayerAction::Run("quest claim", [&] {
        granted = ApplyClaim(quest);
        return granted.has_value();
    });
    return granted;
}

std::optional<RewardList> QuestData::ClaimAll(const std::vector<Quest*>& quests, QUEST_TYPE type) {
    RewardList rewards;
    std::vector<Quest*> claimable;
    // Chain quests are left out because their claim must also advance ChainQuestStage, which only
    // ApplyClaim does.
    for (Quest* q : quests)
        if (q && q->Claimable() && q->GetConfig() && q->GetConfig()->Type != QUEST_TYPE::ChainQuest) {
            claimable.push_back(q);
            rewards.Add(q->GetReward());
        }
    if (claimable.empty()) return std::nullopt;
    UserProfile* profile = UserProfile::Peek();
    // Checked for the sum of the rewards, so either the whole batch is paid or no quest moves on.
    if (!profile || !profile->CanGetReward(rewards)) return std::nullopt;
    const ActionResult r = PlayerAction::Run("quest claim all", [&] {
        if (!profile->AddReward(rewards, ClaimReason(type))) return false;
        for (Quest* q : claimable) ++q->CurrentStage;
        Save(true);
        RaiseUpdate();
        return true;
    });
    if (!Applied(r)) return std::nullopt;
    return rewards;
}

std::optional<Reward> QuestData::FinishChainQuestTemplate() {
    std::optional<Reward> granted;
    PlayerAction::Run("chain finish", [&] {
        granted = ApplyChainFinish();
        return granted.has_value();
    });
    return granted;
}

// Checks the claim, grants the reward, advances the quest and saves, then counts the claim as an
// action of its own. It is run inside the action opened by ClaimQuest; nullopt makes that action
// report false.
std::optional<Reward> QuestData::ApplyClaim(Quest& quest) {
    const QuestConfig* cfg = quest.GetConfig();
    if (!cfg || !quest.Claimable()) return std::nullopt;
    const bool chain = cfg->Type == QUEST_TYPE::ChainQuest;
    if (chain && !ChainStepOpen()) return std::nullopt;

    const QuestSystemConfig* table = Table();  // there, since the quest has its row
    // Code and type are copied because a chain claim gives the record another code further down,
    // while the later steps still need the claimed one.
    const QUEST code = quest.CodeName;
    const QUEST_TYPE type = cfg->Type;
    // A weekly quest counts toward the SpecialAction of the first set in the table that lists it;
    // other types have none.
    const QUEST_ACTION special = [&] {
        if (type != QUEST_TYPE::Weekly) return QUEST_ACTION::NONE;
        for (const WeeklyQuestTemplate& t : table->WeeklyTemplates)
            if (std::find(t.ListQuest.begin(), t.ListQuest.end(), code) != t.ListQuest.end())
                return t.SpecialAction;
        return QUEST_ACTION::NONE;
    }();

    Reward reward = quest.GetReward();
    // Granted before any stage moves, so a refused reward leaves the quest claimable.
    if (!Grant(reward, ClaimReason(type))) {
        engine::LogWarning("[QuestData] the reward of " + std::string(EnumName(code)) +
                           " was refused; not claimed");
        return std::nullopt;
    }

    // The same record is reused for the next step. In a chain of three, claiming the first sets
    // stage 1 and the second quest's code. Claiming the third sets stage 3, finds no further code
    // and keeps the old one at value 0, which ChainStepOpen then keeps from counting.
    if (chain) {
        ++ChainQuestStage;
        const ChainQuestTemplate* current = table->GetChainQuestTemplate(ChainQuestIndex);
        if (current && static_cast<std::size_t>(ChainQuestStage) < current->ListQuest.size())
            quest.CodeName = current->ListQuest[static_cast<std::size_t>(ChainQuestStage)];
        quest.Reset();
    } else {
        // CurrentValue is kept, so the targets are running totals: with Require 10 and 20, a claim
        // at 14 leaves 6 to go.
        ++quest.CurrentStage;
    }
    Save(true);

    std::map<QUEST_ACTION, int> claimed;
    if (special != QUEST_ACTION::NONE) claimed[special] += 1;
    if (type == QUEST_TYPE::Daily) {
        claimed[QUEST_ACTION::COMPLETE_DAILY_QUEST] += 1;
        if (UserProfile* profile = UserProfile::Peek(); profile && profile->BattlePass)
            profile->BattlePass->DoAction(QUEST_ACTION::COMPLETE_DAILY_QUEST);
    }
    // The update event is raised once on either path, since DoQuestAction ends by raising it
    // itself.
    if (claimed.empty())
        RaiseUpdate();
    else
        DoQuestAction(claimed, true);
    return reward;
}

std::optional<Reward> QuestData::ApplyChainFinish() {
    const QuestSystemConfig* table = Table();
    const ChainQuestTemplate* current = table ? table->GetChainQuestTemplate(ChainQuestIndex) : nullptr;
    // The finish is due only when the stage has passed the last step, the opposite of what
    // ChainStepOpen accepts.
    if (!current || ChainQuestStage < 0 ||
        static_cast<std::size_t>(ChainQuestStage) < current->ListQuest.size())
        return std::nullopt;

    Reward reward(current->FinishRewardName, current->FinishRewardQuantity);
    if (!Grant(reward, AnalyticEnum::Action::ChainQuest)) {
        engine::LogWarning("[QuestData] the finish reward of chain " + std::to_string(ChainQuestIndex) +
                           " was refused");
        return std::nullopt;
    }

    // Fetched while the stage is still past the end, so the call can only find a held record and
    // not create one. When it is null, a later GetCurrentChainQuest makes the first record of the
    // next chain.
    Quest* held = GetCurrentChainQuest();
    ChainQuestStage = 0;
    ++ChainQuestIndex;
    // Looked up after the index has moved; null here means that the finished chain was the last
    // one.
    const ChainQuestTemplate* next = table->GetChainQuestTemplate(ChainQuestIndex);
    if (held && next) {
        held->CodeName = next->ListQuest.front();
        held->Reset();
    } else if (held) {
        // After the last chain nothing is left to count.
        const QUEST code = held->CodeName;
        AllQuests.erase(AllQuests.begin() + (held - AllQuests.data()));
        engine::Log("[QuestData] chain " + std::to_string(ChainQuestIndex - 1) + " was the last; " +
                    std::string(EnumName(code)) + " is no longer held");
    }
    Save(true);
    RaiseUpdate();
    return reward;
}
