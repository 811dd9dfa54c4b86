/*
 * Builds the player's save from separate parts, mends what loading left incomplete, and applies
 * grants and costs to it. One static table drives both directions: LoadData makes, loads and
 * repairs the parts in table order, and SaveAll walks the same table within one transaction. Each
 * AddReward form first asks CanGetReward about the entries and only then hands a working copy to
 * Grant, which changes the parts, saves them, feeds the quest tally and tells the listeners. A
 * cost is a reward with a negative quantity. Shop packs are passed on to purchases_, the daily
 * reset to NewDayReset, and the running game is reached through the UserDataLinks hooks.
 */
#include "game/data/UserProfile.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <limits>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/routines/Routine.h"
#include "engine/storage/PrefsTransaction.h"
#include "engine/store/StoreService.h"
#include "game/config/AcademyConfig.h"
#include "game/config/BattlePassConfig.h"
#include "game/config/CheckinRewardConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/IAPSystem.h"
#include "game/config/ProductConfig.h"
#include "game/config/QuestSystemConfig.h"
#include "game/config/RecruitmentSystem.h"
#include "game/config/ShopPack.h"
#include "game/config/SubsystemConfig.h"
#include "game/config/enums/BUFF.h"
#include "game/config/enums/CLAIM_STATE.h"
#include "game/config/enums/QUEST_TYPE.h"
#include "game/config/enums/SHOP_TAB.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/AcademyData.h"
#include "game/data/BattlePassData.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/CommanderData.h"
#include "game/data/DataManager.h"
#include "game/data/DroneSearchData.h"
#include "game/data/ElementTeamData.h"
#include "game/data/EquipmentData.h"
#include "game/data/FormationData.h"
#include "game/data/HeroesData.h"
#include "game/data/HireHeroData.h"
#include "game/data/IAPData.h"
#include "game/data/LocalSettingData.h"
#include "game/data/MailData.h"
#include "game/data/MissionData.h"
#include "game/data/NewDayReset.h"
#include "game/data/OtherData.h"
#include "game/data/PackData.h"
#include "game/data/PlayerAction.h"
#include "game/data/ProductData.h"
#include "game/data/ProfileRunRules.h"
#include "game/data/PushNotiData.h"
#include "game/data/QuestData.h"
#include "game/data/RecruitmentData.h"
#include "game/data/ResourceData.h"
#include "game/data/RushAction.h"
#include "game/data/TrainingTeamData.h"
#include "game/data/TutorialData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/ZoneData.h"

namespace {

// Used for rewards that are malformed or whose part isn't loaded. A plain shortage makes
// CanGetReward return false without a line in the log.
void Refuse(const Reward& r, const std::string& why) {
    engine::LogWarning("[UserProfile] reward \"" + r.CodeName() + "\" x" + std::to_string(r.Quantity) +
                       " refused: " + why);
}

// Gives null while the config or its hero table is absent, so callers must test the row before
// reading rarity or element.
const HeroConfig* HeroRow(HERO code) {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(code) : nullptr;
}

}  // namespace

UserProfile::UserProfile() {
    ProfileRunRules::Register();
}
UserProfile::~UserProfile() = default;

void UserProfile::OnCreated() {
    Singleton<UserProfile>::OnCreated();
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnUpdateHeroInfo.AddListener(this, &UserProfile::RecalculateHeroSortPoint);
        hub->OnBuyShopPack.AddListener(this, &UserProfile::OnBuyShopPackSuccess);
        hub->OnResetNewDay.AddListener(this, &UserProfile::ProcessNewDay);
    }
    if (auto* cfg = ConfigManager::Instance()) IAPCfg = cfg->IAPSystemCfg;
}

// Mirrors OnCreated: a listener added there needs its removal here, or the hub keeps a binding to
// a destroyed profile.
void UserProfile::OnDestroy() {
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnUpdateHeroInfo.RemoveListener(this, &UserProfile::RecalculateHeroSortPoint);
        hub->OnBuyShopPack.RemoveListener(this, &UserProfile::OnBuyShopPackSuccess);
        hub->OnResetNewDay.RemoveListener(this, &UserProfile::ProcessNewDay);
    }
}

// ---- the parts -------------------------------------------------------------------

template <class T, std::shared_ptr<T> UserProfile::*Member>
UserProfile::Part UserProfile::MakePart(void (UserProfile::*repair)()) {
    // The member pointer is a template argument, so these lambdas need no captures. Loading first
    // puts a new object into the member, so a repeated LoadData replaces the old part instead of
    // reading over it. The last function gives null until the part exists, and SaveAll skips it
    // then.
    return {[](UserProfile& p) {
                p.*Member = std::make_shared<T>();
                (p.*Member)->Load();
            },
            repair, [](UserProfile& p) -> BaseUserData* { return (p.*Member).get(); }};
}

const std::vector<UserProfile::Part>& UserProfile::Parts() {
    // The order matters: a part is repaired right after its own load, before the rows below it are
    // loaded. RepairFormation, for example, runs before this pass has made Heroes, so a repair may
    // rely only on its own part and the rows above.
    static const std::vector<Part> parts{
        MakePart<OtherData, &UserProfile::Other>(&UserProfile::RepairOther),
        MakePart<FormationData, &UserProfile::Formation>(&UserProfile::RepairFormation),
        MakePart<ResourceData, &UserProfile::Resources>(),
        // Never made by the profile; saved when another part made it.
        {nullptr, nullptr, [](UserProfile& p) -> BaseUserData* { return p.EquipmentData.get(); }},
        MakePart<HeroesData, &UserProfile::Heroes>(&UserProfile::RepairHeroes),
        MakePart<AcademyData, &UserProfile::Academy>(&UserProfile::RepairAcademy),
        MakePart<CampaignData, &UserProfile::Campaign>(),
        MakePart<ProductData, &UserProfile::Production>(),
        MakePart<CommanderData, &UserProfile::Commander>(&UserProfile::RepairCommander),
        MakePart<IAPData, &UserProfile::IAP>(&UserProfile::RepairIAP),
        MakePart<DroneSearchData, &UserProfile::DroneSearch>(),
        MakePart<::BuffData, &UserProfile::BuffData>(),
        MakePart<::QuestData, &UserProfile::QuestData>(&UserProfile::RepairQuestData),
        MakePart<HireHeroData, &UserProfile::HireData>(),
        MakePart<MissionData, &UserProfile::Mission>(&UserProfile::RepairMission),
        MakePart<BattlePassData, &UserProfile::BattlePass>(&UserProfile::RepairBattlePass),
        MakePart<TrainingTeamData, &UserProfile::Training>(),
        MakePart<PushNotiData, &UserProfile::Notifications>(&UserProfile::RepairNotifications),
        MakePart<ElementTeamData, &UserProfile::ElementMode>(&UserProfile::RepairElementMode),
        MakePart<LocalSettingData, &UserProfile::LocalSetting>(),
        MakePart<TutorialData, &UserProfile::TutData>(),
        MakePart<::RecruitmentData, &UserProfile::RecruitmentData>(&UserProfile::RepairRecruitmentData),
    };
    return parts;
}

// ---- loading -------------------------------------------------------------------

void UserProfile::LoadData() {
    for (const Part& part : Parts()) {
        if (!part.load) continue;
        part.load(*this);
        if (part.repair) (this->*part.repair)();
    }

    // These hooks run after the loop, when every part the table makes is present and repaired.
    if (UserDataLinks::InitHeroParameters) UserDataLinks::InitHeroParameters();
    if (UserDataLinks::GetVolumeListHero) UserDataLinks::GetVolumeListHero();
    Formation->LastShowCP = FormationData::GetTotalCP(Formation->CampaignFormation);
    // Both flags turn true before the store connects, because an order delivered then is granted
    // into the parts and needs them complete.
    Loaded = true;
    Context::isInit = true;
    // Store orders paid while away, or not granted before the last quit, arrive now.
    purchases_.ConnectStore();
}

void UserProfile::RepairOther() {
    // The social account's name wins over the stored one.
    if (!DataManager::FbName.empty() && DataManager::FbName != Other->Nickname && UserDataLinks::ChangeName)
        UserDataLinks::ChangeName();
}

void UserProfile::RepairFormation() {
    Formation->CalculateNoviceNumber();
    // The flag is only switched on here; a formation of three or fewer leaves it as it was.
    if (Formation->CampaignFormation.size() > 3) Context::isBlurNoviceBullet = true;
}

void UserProfile::RepairHeroes() {
    // Older saves lack the second upgrade set and the channel slots; the
    // upgrade screens address all ten slots of set 2.
    for (Hero& hero : Heroes->Heroes) {
        // Each list is filled only when it is empty, so stored values survive. The two channel
        // lists are given the same length, two slots and two levels.
        if (hero.Upgrade2Level.empty()) hero.Upgrade2Level = Hero::EmptyUpgrades();
        if (hero.ListChannel.empty()) hero.ListChannel = {HERO::NONE, HERO::NONE};
        if (hero.ListChannelLevel.empty()) hero.ListChannelLevel = {0, 0};
    }
    Heroes->Save(true);
}

void UserProfile::RepairAcademy() {
    const ConfigManager* cfg = ConfigManager::Peek();
    if (!cfg || !cfg->AcademyCfg) return;
    bool added = false;
    for (const AcademyResearchConfig& research : cfg->AcademyCfg->Researches) {
        // Brings a save up to the current table: a research the save lacks gets an entry with 0,
        // existing entries keep their values, and the part is written only if something was added.
        if (Academy->GetResearch(research.CodeName)) continue;
        Academy->ListResearch.emplace_back(research.CodeName, 0);
        added = true;
    }
    if (added) Academy->Save(true);
}

void UserProfile::RepairCommander() {
    // One stored commander is enough to end the repair; only an empty list leads to a new part.
    if (!Commander->Commanders.empty()) return;
    // A new player starts with commander Zero; the new part writes every field.
    Commander = std::make_shared<CommanderData>();
    Commander->Commanders.emplace_back(COMMANDER::Zero, 1);
    Commander->CurrentCommander = COMMANDER::Zero;
    Commander->Save(true);
}

void UserProfile::RepairIAP() {
    IAP->RemoveEndedSales(engine::Clock::Current()->Now());
    IAP->Save(true);
    // Only an empty black market is filled here. The result is saved again because the save above
    // came before the new packs.
    if (IAP->BlackMarketPacks.empty()) {
        IAP->RefreshBlackMarket(true);
        IAP->Save(true);
    }
}

void UserProfile::RepairQuestData() {
    // The weekly set is settled first, since the next step adds the missing quests of whichever
    // set is held by then.
    QuestData->RefreshWeeklyQuest();
    // Daily quests and achievements always exist, and so does every quest of a held weekly set.
    QuestData->AddMissingQuests();
    QuestData->GetCurrentChainQuest();
    QuestData->Save(true);
}

void UserProfile::RepairMission() {
    // Gives a new save its first mission board. With the flag down, later calls leave the board
    // alone.
    if (!Mission->isFirstPlay) return;
    Mission->isFirstPlay = false;
    ResetMissionNewDay();
}

void UserProfile::RepairBattlePass() {
    const engine::DateTime now = engine::Clock::Current()->Now();
    if (BattlePass->EndTime > now) return;
    // A new season: a new part, whose first save replaces every stored value.
    const ConfigManager* cfg = ConfigManager::Peek();
    const int days = cfg && cfg->BattlePassCfg ? cfg->BattlePassCfg->DayDurations : 0;
    auto next = std::make_shared<BattlePassData>();
    next->CurrentSeasonIndex = BattlePass->CurrentSeasonIndex + 1;
    next->IsPremium = false;
    // The new season counts from this load, not from the old end. With 30-day seasons, a player
    // who returns 10 days after season 4 ended gets season 5 with a full 30 days, and the index
    // rises by one however long the absence was.
    next->EndTime = now.AddDays(days);
    BattlePass = std::move(next);
    BattlePass->Save(true);
}

void UserProfile::RepairNotifications() {
    Notifications->Refresh();
}

void UserProfile::RepairElementMode() {
    if (!ElementMode->HasEmptyX2Reward()) return;
    RefreshX2Reward();
    // The zones closed today get flags too, so the repair runs once and a
    // restart cannot roll today's flags again; a zone's flags are rolled anew
    // by the reset of each day it opens.
    ElementMode->RollEmptyX2Reward();
    ElementMode->Save(true);
}

void UserProfile::RepairRecruitmentData() {
    if (RecruitmentData->CurrentHeroes.empty()) {
        RecruitmentData->Refresh();
        RecruitmentData->Save(true);
    }
    const ConfigManager* cfg = ConfigManager::Peek();
    if (cfg && cfg->RecruitmentSystem &&
        RecruitmentData->CurrentRefreshCount >= cfg->RecruitmentSystem->MaxRefreshCount) {
        // Moves the next refresh into the past: at 10:00 it becomes 09:00, so a comparison with
        // the current time finds it already reached.
        RecruitmentData->NextRefresh = engine::Clock::Current()->Now().AddHours(-1);
        RecruitmentData->Save(true);
    }
}

void UserProfile::ResetMissionNewDay() {
    // Without a loaded part the board is renewed on a new one, which a later LoadData replaces
    // with the stored part.
    if (!Mission) Mission = std::make_shared<MissionData>();
    Mission->RenewBoard();
}

void UserProfile::RefreshX2Reward() {
    if (ElementMode) ElementMode->RefreshX2Reward(Context::GetZoneUnlockElementMode());
}

// ---- the new day (NewDayReset) --------------------------------------------------

void UserProfile::ProcessNewDay() {
    NewDayReset::Process(*this);
}

void UserProfile::UpdateNewbieState() {
    NewDayReset::UpdateNewbieState(*this);
}

void UserProfile::UpdateReturnedUserState() {
    NewDayReset::UpdateReturnedUserState(*this);
}

void UserProfile::ResetIAPNewDay() {
    NewDayReset::ResetIAPNewDay(*this);
}

void UserProfile::ResetDroneNewDay() {
    NewDayReset::ResetDroneNewDay(*this);
}

// ---- queries -------------------------------------------------------------------

bool UserProfile::SaveAll(bool pushToServer) {
    // The transaction is open before the first part saves and is committed after the last, so the
    // one result returned stands for the whole profile. Parts that don't exist yet are skipped.
    engine::PrefsTransaction tx;
    for (const Part& part : Parts())
        if (BaseUserData* data = part.get(*this)) data->Save(pushToServer);
    return tx.Commit();
}

std::int64_t UserProfile::GetResouces(RESOURCE r) const {
    // Zero also stands for resources that aren't loaded, so the result can't tell the two cases
    // apart.
    return Resources ? Resources->GetResource(r) : 0;
}

void UserProfile::RecalculateHeroSortPoint() {
    if (Heroes) Heroes->CalculateSortPoint(Formation.get());
}

void UserProfile::EnableTabToStart() {
    // The hub is looked up after the wait instead of being kept across it, because it may be gone
    // a second later.
    StartRoutine([]() -> engine::Routine {
        co_await engine::Wait(1.0);
        if (auto* hub = EventGlobalManager::Instance()) hub->OnActiveTapToStart.Raise(true);
    });
}

// Answers in a fixed order: a social login already made hides its shortcut, a missing config or
// row leaves the feature open, then the player level decides, and last the tutorials. A later
// check is reached only if the earlier ones gave no answer.
UserProfile::FeatureUnlockState UserProfile::CheckUnlockedFeature(ShortcutType type) const {
    if (type == ShortcutType::LoginFacebook && UserDataLinks::SocialLoggedIn &&
        UserDataLinks::SocialLoggedIn())
        return FeatureUnlockState::Hide;
    const ConfigManager* cfg = ConfigManager::Peek();
    const SubsystemConfig* subsystem = cfg ? cfg->SubsystemCfg.get() : nullptr;
    if (!subsystem) return FeatureUnlockState::Available;
    const UnlockFeatureConfig* row = nullptr;
    // The loop doesn't stop at a match, so with several rows for one shortcut the last one counts.
    for (const UnlockFeatureConfig& r : subsystem->ListUnlockFeature)
        if (r.Shortcut == type) row = &r;
    if (!row) return FeatureUnlockState::Available;

    const int level = Campaign ? Campaign->PlayerLevel() : 0;
    // NONE means that no tutorial is required and counts as done.
    auto done = [](Tutorial t) { return t == Tutorial::NONE || UserDataLinks::TutorialDone(t); };

    // The group of the first level that opens the feature, and the level before it.
    const auto& byLevel = subsystem->DicUnlockFeatureByLevel();
    auto group = byLevel.begin();
    for (; group != byLevel.end(); ++group)
        if (std::find(group->second.begin(), group->second.end(), type) != group->second.end()) break;

    FeatureUnlockState interim = FeatureUnlockState::LockByTut;
    // Features in the first level group, or in no group, skip the level check. This also
    // guarantees that std::prev below has a group to return.
    if (group != byLevel.end() && group != byLevel.begin()) {
        // With groups at levels 5 and 10 and a feature of the second group that requires 10, a
        // player at level 4 sees nothing. At level 7 the feature shows as locked if its lock
        // tutorial is done and stays hidden otherwise. From level 10 on the tutorial check
        // decides.
        if (level < row->PlayerLevelRequire) {
            const int previousLevel = std::prev(group)->first;
            if (level < previousLevel) return FeatureUnlockState::Hide;
            return done(row->TutRequireToShowLock) ? FeatureUnlockState::Lock : FeatureUnlockState::Hide;
        }
        // Only features of a later group get here. If their unlock tutorial is still open and no
        // lock tutorial is set, they show the plain lock, while first-group or ungrouped features
        // show LockByTut.
        interim = FeatureUnlockState::Lock;
    }

    // While the unlock tutorial is open, the lock tutorial decides what shows: hidden until it is
    // done, LockByTut afterwards. Without a lock tutorial the interim state chosen above is
    // returned.
    if (row->TutRequireToShowUnlock != Tutorial::NONE &&
        !UserDataLinks::TutorialDone(row->TutRequireToShowUnlock)) {
        if (row->TutRequireToShowLock == Tutorial::NONE) return interim;
        return UserDataLinks::TutorialDone(row->TutRequireToShowLock) ? FeatureUnlockState::LockByTut
                                                                      : FeatureUnlockState::Hide;
    }
    return FeatureUnlockState::Available;
}

// ---- grants and costs ------------------------------------------------------------

bool UserProfile::CanGetReward(const RewardList& reward) const {
    const std::vector<Reward>& all = reward.AllRewards();
    // An empty list passes, because all_of is true for no elements.
    return std::all_of(all.begin(), all.end(), [this](const Reward& r) { return CanGetReward(r); });
}

// Checks one entry without changing anything. Grant uses the parts without null tests, so the
// checks for loaded parts here are what its calls depend on.
bool UserProfile::CanGetReward(const Reward& r) const {
    switch (r.Type) {
        case REWARD_TYPE::HERO: {
            HERO code = StringExtensions::ToEnum<HERO>(r.CodeName());
            if (code == HERO::NONE || code == HERO::TOTAL) {
                Refuse(r, "not a hero");
                return false;
            }
            if (!Heroes) {
                Refuse(r, "the heroes are not loaded");
                return false;
            }
            // A star outside the evolve levels would index no copies.
            if (r.Param && *r.Param != 0 &&
                (*r.Param < EnumToInt(EVOLVE_LEVEL::STAR4) ||
                 *r.Param > EnumToInt(EVOLVE_LEVEL::SUPER_EVO6_3))) {
                Refuse(r, "no star " + std::to_string(*r.Param));
                return false;
            }
            // For an owned hero a negative quantity takes material copies of that star, and the
            // count may reach zero but not fall below it: with 5 copies, -5 passes and -6 fails.
            // The sum is made in 64 bits so that a large quantity can't overflow an int.
            if (r.Param && *r.Param > 3)
                if (const Hero* owned = Heroes->GetHero(code))
                    return std::int64_t{owned->GetMaterialCountByStar(*r.Param)} + r.Quantity >= 0;
            // A hero that isn't owned, or a reward without a star, can only be given, never taken.
            return r.Quantity > 0;
        }
        case REWARD_TYPE::RESOURCE: {
            RESOURCE code = StringExtensions::ToEnum<RESOURCE>(r.CodeName());
            if (code == RESOURCE::NONE || code == RESOURCE::TOTAL) {
                Refuse(r, "not a resource");
                return false;
            }
            if (!Resources) {
                Refuse(r, "the resources are not loaded");
                return false;
            }
            // The signed change is passed, not an amount: a cost of 50 arrives as -50, the same
            // form BuyRush uses.
            return Resources->EnoughResource(code, r.Quantity);
        }
        case REWARD_TYPE::BUFF: {
            BUFF code = StringExtensions::ToEnum<BUFF>(r.CodeName());
            if (code == BUFF::NONE || code == BUFF::TOTAL) {
                Refuse(r, "not a buff");
                return false;
            }
            if (!BuffData) {
                Refuse(r, "the buffs are not loaded");
                return false;
            }
            // The quantity isn't limited here, since -1 is a valid duration.
            return true;
        }
        case REWARD_TYPE::NONE:
            Refuse(r, "unknown code name");
            return false;
        default:
            // Other types pass, and Grant then does nothing for them, so such an entry doesn't
            // block the rest of its list.
            return true;
    }
}

// The working list of one grant, taken from the profile's kept lists.
class GrantListScope {
  public:
    // Grants can nest, for example when a listener of OnUpdateResource adds a reward: the outer
    // grant works on list 0 and the inner one takes list 1. The lists are held by pointer, so
    // growing the vector doesn't move one that is in use.
    explicit GrantListScope(UserProfile& p) : profile(p) {
        if (p.grantDepth_ == p.grantLists_.size()) p.grantLists_.push_back(std::make_unique<RewardList>());
        list = p.grantLists_[p.grantDepth_++].get();
        list->Clear();
    }
    // Hands the list back for the next grant. Scopes must end in the reverse order of their start,
    // which holds as long as they are local variables; a copied scope would lower the depth twice.
    ~GrantListScope() { --profile.grantDepth_; }
    GrantListScope(const GrantListScope&) = delete;
    GrantListScope& operator=(const GrantListScope&) = delete;

    UserProfile& profile;
    RewardList* list = nullptr;
};

bool UserProfile::AddReward(std::string codeName, std::int64_t quantity, AnalyticEnum::Action reason,
                            bool save, bool log) {
    GrantListScope scope(*this);
    scope.list->AllRewards().emplace_back(std::move(codeName), quantity);
    if (!CanGetReward(*scope.list)) return false;
    return Grant(*scope.list, reason, save, log);
}

bool UserProfile::AddReward(const Reward& rw, AnalyticEnum::Action reason, bool save, bool log) {
    if (!CanGetReward(rw)) return false;
    GrantListScope scope(*this);
    // The copy matters because GrantHero may write a star into the entry, and the caller's reward
    // is const.
    scope.list->AllRewards().push_back(rw);
    return Grant(*scope.list, reason, save, log);
}

bool UserProfile::AddReward(const RewardList& reward, AnalyticEnum::Action reason, bool save, bool log) {
    if (!CanGetReward(reward)) return false;
    // A copy merged like Clone, so the caller's list stays as it was.
    GrantListScope scope(*this);
    scope.list->Add(reward.AllRewards());
    return Grant(*scope.list, reason, save, log);
}

// Expects entries that have passed CanGetReward and applies them in list order. It may write to
// the entries, so it gets the working list and not the caller's.
bool UserProfile::Grant(RewardList& owned, AnalyticEnum::Action reason, bool save, bool log) {
    // GrantHero adds to this member, so it must start empty or the counts of the previous grant
    // would be reported again.
    listQuestActionOnAddReward.clear();
    bool resourcesChanged = false;
    bool heroesChanged = false;
    bool buffsChanged = false;
    for (Reward& entry : owned.AllRewards()) {
        switch (entry.Type) {
            case REWARD_TYPE::RESOURCE: {
                RESOURCE code = StringExtensions::ToEnum<RESOURCE>(entry.CodeName());
                if (code == RESOURCE::NONE || code == RESOURCE::TOTAL) break;
                Resources->UpdateResource(code, entry.Quantity, true);
                resourcesChanged = true;
                // Gains and costs go to separate hooks. A cost keeps its minus sign, and a
                // quantity of zero is logged by neither.
                if (log && entry.Quantity > 0 && UserDataLinks::LogEarnCurrency)
                    UserDataLinks::LogEarnCurrency(code, reason, entry.Quantity);
                if (log && entry.Quantity < 0 && UserDataLinks::LogSpentCurrency)
                    UserDataLinks::LogSpentCurrency(code, reason, entry.Quantity);
                break;
            }
            case REWARD_TYPE::HERO:
                GrantHero(entry, reason);
                heroesChanged = true;
                break;
            case REWARD_TYPE::BUFF: {
                // The quantity is the duration in days (-1 permanent); AddBuff saves.
                BUFF code = StringExtensions::ToEnum<BUFF>(entry.CodeName());
                if (code == BUFF::NONE || code == BUFF::TOTAL) break;
                BuffData->AddBuff(code, entry.Quantity);
                buffsChanged = true;
                break;
            }
            default:
                break;
        }
    }
    // Saving waits until the loop is done, so ten resource entries cause one write of the
    // resources, not ten.
    if (save) {
        if (resourcesChanged) Resources->Save(true);
        if (heroesChanged) Heroes->Save(true);
    }
    // The collect tally counts whether or not the caller saves the grant.
    if (!listQuestActionOnAddReward.empty() && QuestData)
        QuestData->DoQuestAction(listQuestActionOnAddReward, true);
    if (buffsChanged && UserDataLinks::UpdateBuff) UserDataLinks::UpdateBuff();
    // Raised last, so listeners see the finished balances, and also when the caller asked for no
    // save.
    if (resourcesChanged)
        if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateResource.Raise();
    return true;
}

// Takes one of two paths. An entry with a star goes into the hero collection and perhaps onto the
// field; an entry without one is treated as novices. Either way the quest tally is filled from the
// config row afterwards.
void UserProfile::GrantHero(Reward& entry, AnalyticEnum::Action reason) {
    HERO code = StringExtensions::ToEnum<HERO>(entry.CodeName());
    if (code == HERO::NONE || code == HERO::TOTAL) return;
    const HeroConfig* row = HeroRow(code);
    // A hero granted without a star comes at the lowest star of an owned hero.
    if (!entry.Param && row && EnumToInt(row->Rarity) > EnumToInt(RARITY::COMMON))
        entry.Param = EnumToInt(EVOLVE_LEVEL::STAR4);
    int star = entry.Param.value_or(0);
    if (star != 0) {
        // AddHero is given an int, so the quantity is clamped instead of wrapped: 3000000000
        // becomes 2147483647.
        auto count = static_cast<int>(std::clamp<std::int64_t>(
            entry.Quantity, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        Heroes->AddHero(code, count, star);
        const int maxHeroes = UserDataLinks::MaxHeroInBattle ? UserDataLinks::MaxHeroInBattle() : 0;
        // A new hero steps onto the field at once only in the normal mode, with room in the
        // campaign formation and not already standing there, and never when heroes come back from
        // a reset. Without the MaxHeroInBattle hook the limit is 0, so nobody is placed.
        if (reason != AnalyticEnum::Action::ResetHero && Context::modePlay == MODE_PLAY::NORMAL_MODE &&
            Formation && static_cast<int>(Formation->CampaignFormation.size()) < maxHeroes &&
            !Formation->CheckCampaignFormationContainHero(code)) {
            engine::Vector3 at =
                UserDataLinks::EmptyFieldPosition ? UserDataLinks::EmptyFieldPosition() : engine::Vector3{};
            if (UserDataLinks::SpawnOnField) UserDataLinks::SpawnOnField(code, at);
            if (EnumToInt(code) > EnumToInt(HERO::NOVICE11))
                if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateSlotDamageHero.Raise();
        }
    } else if (entry.Quantity > 0) {
        GrantNovices(code, entry.Quantity);
    }
    // One count per entry (not per copy), by element and by rarity.
    if (!row) return;
    // Element and rarity are counted separately, so one entry can add to two actions: a fire hero
    // of epic rarity with quantity 10 adds one to COLLECT_FIRE and one to COLLECT_EPIC.
    switch (row->Element) {
        case ELEMENT::THUNDER:
            ++listQuestActionOnAddReward[QUEST_ACTION::COLLECT_THUNDER];
            break;
        case ELEMENT::WOOD:
            ++listQuestActionOnAddReward[QUEST_ACTION::COLLECT_WOOD];
            break;
        case ELEMENT::FIRE:
            ++listQuestActionOnAddReward[QUEST_ACTION::COLLECT_FIRE];
            break;
        case ELEMENT::WATER:
            ++listQuestActionOnAddReward[QUEST_ACTION::COLLECT_WATER];
            break;
        default:
            break;
    }
    // Only rare, epic and legendary heroes have a rarity count; the others add at most their
    // element.
    switch (row->Rarity) {
        case RARITY::RARE:
            ++listQuestActionOnAddReward[QUEST_ACTION::COLLECT_RARE];
            break;
        case RARITY::EPIC:
            ++listQuestActionOnAddReward[QUEST_ACTION::COLLECT_EPIC];
            break;
        case RARITY::LEGENDARY:
            ++listQuestActionOnAddReward[QUEST_ACTION::COLLECT_LEGEND];
            break;
        default:
            break;
    }
}

void UserProfile::GrantNovices(HERO code, std::int64_t count) {
    // More than the field could ever hold comes only from bad input (a table or a server reward).
    constexpr std::int64_t kMostNovices = 1000;
    if (count > kMostNovices) {
        engine::LogWarning("[UserProfile] a grant of " + std::to_string(count) + " " + EnumToString(code) +
                           " is cut to " + std::to_string(kMostNovices));
        count = kMostNovices;
    }
    const bool onField = Context::modePlay == MODE_PLAY::NORMAL_MODE;
    bool queued = false;
    for (std::int64_t n = 0; n < count; ++n) {
        // The position is asked for again for every novice, so the hook can answer with a
        // different place once the previous one has been spawned.
        engine::Vector3 at =
            UserDataLinks::EmptyFieldPosition ? UserDataLinks::EmptyFieldPosition() : engine::Vector3{};
        if (onField) {
            if (UserDataLinks::SpawnOnField) UserDataLinks::SpawnOnField(code, at);
        } else if (Formation) {
            // Another mode runs: the novices wait in the campaign formation.
            Formation->AddNovice(NoviceUnit{code, at});
            queued = true;
        }
    }
    // One save covers the whole batch. The flag is set only where Formation was found, so the
    // pointer needs no second test here.
    if (queued) Formation->Save(true);
}

// ---- shop packs ------------------------------------------------------------------

void UserProfile::WarnNotEnough() {
    if (UserDataLinks::PlaySound) UserDataLinks::PlaySound("NOT_ENOUGH_CURENCY");
    if (UserDataLinks::ShowWarning) UserDataLinks::ShowWarning("INSUFFICIENT_RESOURCES_WARNING", 2.0f);
}

namespace {

void Warn(const std::string& key) {
    if (UserDataLinks::ShowWarning) UserDataLinks::ShowWarning(key, 2.0f);
}

}  // namespace

void UserProfile::BuyShopPack(SHOP_PACK codeName) {
    purchases_.BuyShopPack(codeName);
}

// Bound to the hub's OnBuyShopPack in OnCreated, so it has to remain a member of this class
// although it only forwards.
void UserProfile::OnBuyShopPackSuccess(SHOP_PACK packName) {
    purchases_.OnBuyShopPackSuccess(packName);
}

void UserProfile::OnBuyPowerUpPack(const ShopPack& pack) {
    purchases_.OnBuyPowerUpPack(pack);
}

void UserProfile::OnBuySaleLegendPack(const ShopPack& pack) {
    purchases_.OnBuySaleLegendPack(pack);
}

// ---- mail ------------------------------------------------------------------------

void UserProfile::AddMail(const std::vector<std::string>& reward, const std::vector<std::int64_t>& quality,
                          const std::string& title, const std::string& content,
                          const engine::DateTime& timeEnd) {
    if (!Other) return;
    auto taken = [this](const std::string& id) {
        return std::any_of(Other->listMail.begin(), Other->listMail.end(),
                           [&id](const MailData& m) { return m.id == id; });
    };
    std::string id;
    // The mail id must be unique within the list, so a number already in use is drawn again.
    do {
        id = std::to_string(engine::Random::Range(1, 9999999));
    } while (taken(id));
    Other->listMail.emplace_back(id, reward, quality, title, content, timeEnd, 0, true);
    Other->Save(true);
}

// ---- rush ------------------------------------------------------------------------

bool UserProfile::CheckRushCondition() {
    ZoneData* zone = Campaign ? Campaign->GetCurrentZone() : nullptr;
    if (!zone || !Other) return false;
    if (zone->CurrentStage() == zone->MaxStage) {
        Warn("RushHighestStage");
        return false;
    }
    const int maxRush = UserDataLinks::MaxRushCount ? UserDataLinks::MaxRushCount() : 0;
    if (Other->RushRemain > 0) {
        const int base = UserDataLinks::LevelPerRush ? UserDataLinks::LevelPerRush() : 0;
        const int extra = UserDataLinks::AdditionalLevelPerRush ? UserDataLinks::AdditionalLevelPerRush() : 0;
        std::optional<RushSkip> skip = RushAction::Spend(*this, maxRush, base, extra);
        // An empty result means that nothing was spent, so neither the popup data nor the
        // notification changes.
        if (!skip) return false;
        // The popup shows what was paid; skips it has not shown yet add up.
        if (PendingRush) {
            // The stage is replaced, because only the latest one counts, while the other values
            // are summed: a pending base of 5 and a new one of 5 show as 10.
            PendingRush->stage = skip->stage;
            PendingRush->base += skip->base;
            PendingRush->bonus += skip->bonus;
            PendingRush->gold += skip->gold;
        } else {
            PendingRush = skip;
        }
        // A field that is already rushing isn't started again; the new skip is still added to the
        // pending one. Without the hook the field counts as not rushing.
        if (!(UserDataLinks::FieldIsRushing && UserDataLinks::FieldIsRushing()))
            if (auto* hub = EventGlobalManager::Instance()) hub->OnStartRush.Raise();
        SetRushPushNotify();
        return true;
    }
    const ConfigManager* cfg = ConfigManager::Peek();
    const SubsystemConfig* subsystem = cfg ? cfg->SubsystemCfg.get() : nullptr;
    // A missing config allows no purchase, so the limit check below ends the call before the price
    // is read from it.
    const int canBuy = subsystem ? subsystem->RushCanBuy : 0;
    if (Other->RushBought >= canBuy) {
        Warn("MaxRushBought");
        return false;
    }
    const int price = subsystem->GetRushBuyCost(Other->RushBought);
    if (UserDataLinks::ConfirmSpend) {
        // The confirmation may be answered after the profile is gone, so the callback holds a
        // reference it can test. The price is captured as well, so the player pays what was shown.
        engine::Ref<UserProfile> self(this);
        UserDataLinks::ConfirmSpend("Rush", "BuyRush",
                                    {std::to_string(Other->RushBought), std::to_string(canBuy)}, "Buy",
                                    Reward("GEM", price), [self, price] {
                                        if (self) self->BuyRush(price);
                                    });
    }
    return false;
}

void UserProfile::BuyRush(int price) {
    // The balance is checked again because gems may have been spent while the confirmation was
    // open.
    if (!Resources || !Other ||
        !Resources->EnoughResource(RESOURCE::GEM, -static_cast<std::int64_t>(price))) {
        WarnNotEnough();
        return;
    }
    // The gems and the bought charge are stored together.
    const ActionResult bought = PlayerAction::Run("rush charge", [&] {
        if (!AddReward("GEM", -static_cast<std::int64_t>(price), AnalyticEnum::Action::Rush, true, true)) {
            WarnNotEnough();
            return false;
        }
        // RushBought counts towards the purchase limit and selects the next price, while
        // RushRemain is the charge that CheckRushCondition spends. Both must rise together.
        Other->RushBought += 1;
        Other->RushRemain += 1;
        Other->Save(true);
        return true;
    });
    if (Applied(bought)) SetRushPushNotify();
}

void UserProfile::SetRushPushNotify() {
    if (!Other) return;
    const int maxRush = UserDataLinks::MaxRushCount ? UserDataLinks::MaxRushCount() : 0;
    const int cooldown = UserDataLinks::RushCooldown ? UserDataLinks::RushCooldown() : 0;
    // Each missing charge adds one cooldown to the last rush time: with a maximum of 5, 2
    // remaining and a cooldown of 600 seconds, the charges are full 1800 seconds after it.
    const engine::DateTime full =
        Other->LastRushTime.AddSeconds(static_cast<double>(maxRush - Other->RushRemain) * cooldown);
    // The old notification is cancelled before any return. Otherwise one planned earlier would
    // still appear after a purchase filled the charges, or would stand beside the new one.
    if (UserDataLinks::CancelNotification) UserDataLinks::CancelNotification(PushNotificationType::Rush);
    if (Other->RushRemain >= maxRush || !UserDataLinks::ScheduleNotification) return;
    const double seconds = (full - engine::Clock::Current()->Now()).TotalSeconds();
    UserDataLinks::ScheduleNotification(PushNotificationType::Rush, "Notify_FullRushTime",
                                        static_cast<int>(seconds));
}
