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
#include "game/data/OtherData.h"
#include "game/data/PackData.h"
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

void Refuse(const Reward& r, const std::string& why) {
    engine::LogWarning("[UserProfile] reward \"" + r.CodeName() + "\" x" + std::to_string(r.Quantity) +
                       " refused: " + why);
}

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

void UserProfile::OnDestroy() {
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnUpdateHeroInfo.RemoveListener(this, &UserProfile::RecalculateHeroSortPoint);
        hub->OnBuyShopPack.RemoveListener(this, &UserProfile::OnBuyShopPackSuccess);
        hub->OnResetNewDay.RemoveListener(this, &UserProfile::ProcessNewDay);
    }
}

// ---- loading -------------------------------------------------------------------

void UserProfile::LoadData() {
    LoadOther();
    LoadFormation();
    LoadResourcesData();
    LoadHeroes();
    LoadAcademy();
    LoadCampaign();
    LoadProduct();
    LoadCommander();
    LoadIAP();
    LoadDroneSearch();
    LoadBuff();
    LoadQuest();
    LoadHireHero();
    LoadMissionData();
    LoadBattlePass();
    LoadTrainingData();
    LoadNotification();
    LoadElementData();
    LoadLocalSeting();
    LoadTutData();
    // The recruitment screens read their part too.
    LoadRecruitmentData();

    if (UserDataLinks::InitHeroParameters) UserDataLinks::InitHeroParameters();
    if (UserDataLinks::GetVolumeListHero) UserDataLinks::GetVolumeListHero();
    Formation->LastShowCP = FormationData::GetTotalCP(Formation->CampaignFormation);
    Loaded = true;
    Context::isInit = true;
}

void UserProfile::LoadOther() {
    Other = std::make_shared<OtherData>();
    Other->Load();
    // The social account's name wins over the stored one.
    if (!DataManager::FbName.empty() && DataManager::FbName != Other->Nickname && UserDataLinks::ChangeName)
        UserDataLinks::ChangeName();
}

void UserProfile::LoadFormation() {
    Formation = std::make_shared<FormationData>();
    Formation->Load();
    Formation->CalculateNoviceNumber();
    if (Formation->CampaignFormation.size() > 3) Context::isBlurNoviceBullet = true;
}

void UserProfile::LoadResourcesData() {
    Resources = std::make_shared<ResourceData>();
    Resources->Load();
}

void UserProfile::LoadHeroes() {
    Heroes = std::make_shared<HeroesData>();
    Heroes->Load();
    // Older saves lack the second upgrade set and the channel slots; the
    // upgrade screens address all ten slots of set 2.
    for (Hero& hero : Heroes->Heroes) {
        if (hero.Upgrade2Level.empty()) hero.Upgrade2Level = Hero::EmptyUpgrades();
        if (hero.ListChannel.empty()) hero.ListChannel = {HERO::NONE, HERO::NONE};
        if (hero.ListChannelLevel.empty()) hero.ListChannelLevel = {0, 0};
    }
    Heroes->Save(true);
}

void UserProfile::LoadAcademy() {
    Academy = std::make_shared<AcademyData>();
    Academy->Load();
    const ConfigManager* cfg = ConfigManager::Peek();
    if (!cfg || !cfg->AcademyCfg) return;
    bool added = false;
    for (const AcademyResearchConfig& research : cfg->AcademyCfg->Researches) {
        if (Academy->GetResearch(research.CodeName)) continue;
        Academy->ListResearch.emplace_back(research.CodeName, 0);
        added = true;
    }
    if (added) Academy->Save(true);
}

void UserProfile::LoadCampaign() {
    Campaign = std::make_shared<CampaignData>();
    Campaign->Load();
}

void UserProfile::LoadProduct() {
    Production = std::make_shared<ProductData>();
    Production->Load();
}

void UserProfile::LoadCommander() {
    Commander = std::make_shared<CommanderData>();
    Commander->Load();
    if (!Commander->Commanders.empty()) return;
    // A new player starts with commander Zero; the new part writes every field.
    Commander = std::make_shared<CommanderData>();
    Commander->Commanders.emplace_back(COMMANDER::Zero, 1);
    Commander->CurrentCommander = COMMANDER::Zero;
    Commander->Save(true);
}

void UserProfile::LoadIAP() {
    IAP = std::make_shared<IAPData>();
    IAP->Load();
    IAP->RemoveEndedSales(engine::Clock::Current()->Now());
    IAP->Save(true);
    if (IAP->BlackMarketPacks.empty()) {
        IAP->RefreshBlackMarket(true);
        IAP->Save(true);
    }
}

void UserProfile::LoadDroneSearch() {
    DroneSearch = std::make_shared<DroneSearchData>();
    DroneSearch->Load();
}

void UserProfile::LoadBuff() {
    BuffData = std::make_shared<::BuffData>();
    BuffData->Load();
}

void UserProfile::LoadQuest() {
    QuestData = std::make_shared<::QuestData>();
    QuestData->Load();
    QuestData->RefreshWeeklyQuest();
    // Daily quests and achievements always exist, and so does every quest of a held weekly set.
    QuestData->AddMissingQuests();
    QuestData->GetCurrentChainQuest();
    QuestData->Save(true);
}

void UserProfile::LoadHireHero() {
    HireData = std::make_shared<HireHeroData>();
    HireData->Load();
}

void UserProfile::LoadMissionData() {
    Mission = std::make_shared<MissionData>();
    Mission->Load();
    if (!Mission->isFirstPlay) return;
    Mission->isFirstPlay = false;
    ResetMissionNewDay();
}

void UserProfile::LoadBattlePass() {
    BattlePass = std::make_shared<BattlePassData>();
    BattlePass->Load();
    const engine::DateTime now = engine::Clock::Current()->Now();
    if (BattlePass->EndTime > now) return;
    // A new season: a new part, whose first save replaces every stored value.
    const ConfigManager* cfg = ConfigManager::Peek();
    const int days = cfg && cfg->BattlePassCfg ? cfg->BattlePassCfg->DayDurations : 0;
    auto next = std::make_shared<BattlePassData>();
    next->CurrentSeasonIndex = BattlePass->CurrentSeasonIndex + 1;
    next->IsPremium = false;
    next->EndTime = now.AddDays(days);
    BattlePass = std::move(next);
    BattlePass->Save(true);
}

void UserProfile::LoadTrainingData() {
    Training = std::make_shared<TrainingTeamData>();
    Training->Load();
}

void UserProfile::LoadNotification() {
    Notifications = std::make_shared<PushNotiData>();
    Notifications->Load();
    Notifications->Refresh();
}

void UserProfile::LoadElementData() {
    ElementMode = std::make_shared<ElementTeamData>();
    ElementMode->Load();
    if (!ElementMode->HasEmptyX2Reward()) return;
    RefreshX2Reward();
    // The zones closed today get flags too, so the repair runs once and a
    // restart cannot roll today's flags again; a zone's flags are rolled anew
    // by the reset of each day it opens.
    ElementMode->RollEmptyX2Reward();
    ElementMode->Save(true);
}

void UserProfile::LoadRecruitmentData() {
    RecruitmentData = std::make_shared<::RecruitmentData>();
    RecruitmentData->Load();
    if (RecruitmentData->CurrentHeroes.empty()) {
        RecruitmentData->Refresh();
        RecruitmentData->Save(true);
    }
    const ConfigManager* cfg = ConfigManager::Peek();
    if (cfg && cfg->RecruitmentSystem &&
        RecruitmentData->CurrentRefreshCount >= cfg->RecruitmentSystem->MaxRefreshCount) {
        RecruitmentData->NextRefresh = engine::Clock::Current()->Now().AddHours(-1);
        RecruitmentData->Save(true);
    }
}

void UserProfile::ResetMissionNewDay() {
    if (!Mission) Mission = std::make_shared<MissionData>();
    Mission->RenewBoard();
}

void UserProfile::RefreshX2Reward() {
    if (ElementMode) ElementMode->RefreshX2Reward(Context::GetZoneUnlockElementMode());
}

// ---- the new day ---------------------------------------------------------------

void UserProfile::ProcessNewDay() {
    if (!Loaded) return;
    const engine::DateTime now = engine::Clock::Current()->Now();
    UpdateNewbieState();
    UpdateReturnedUserState();
    // Saturates: the counter is stored in 8 bits and must not wrap to 0.
    if (Other->DailyRewardLeft < 255) ++Other->DailyRewardLeft;
    Other->FreebieIndex = 0;
    Other->countReturnInDay = 0;
    Other->RushBought = 0;
    Other->DiamonsAdsIndex = 10;
    Other->DiamonsAdsTime = now.AddDays(-1);
    Other->RemoveExpiredMail();
    Other->Save(true);

    QuestData->ResetQuest(QUEST_TYPE::Daily);

    const ConfigManager* cfg = ConfigManager::Peek();
    Production->AdsAutoPlayRemain = cfg && cfg->ProductCfg ? cfg->ProductCfg->MaxAutoPlayAds : 0;
    Production->AdsAutoPlayTime = now.AddDays(-1);
    Production->CurrentTier = 0;
    Production->CurrentTierNoviceReceived = 0;
    Production->SuppliesReceived = 0;
    Production->Save(true);

    Campaign->AlphabetClaimedCount = 0;
    Campaign->Save(true);

    ElementMode->countBuy = 0;
    RefreshX2Reward();
    ElementMode->Save(true);

    ResetIAPNewDay();
    ResetMissionNewDay();
    IAP->RefreshBlackMarket(true);
    ResetDroneNewDay();
}

namespace {

// The first day still waiting becomes claimable; false when none waits.
bool OpenNextCheckinDay(std::vector<CLAIM_STATE>& states) {
    for (CLAIM_STATE& s : states)
        if (s == CLAIM_STATE::UNCLAIMABLE) {
            s = CLAIM_STATE::CLAIMABLE;
            return true;
        }
    return false;
}

}  // namespace

void UserProfile::UpdateNewbieState() {
    if (Other && Other->IsNewbie()) OpenNextCheckinDay(Other->NewbieRewardStates);
}

void UserProfile::UpdateReturnedUserState() {
    if (!Other || !Other->IsReturnedUser()) return;
    if (OpenNextCheckinDay(Other->ReturnedRewardStates)) return;
    const ConfigManager* cfg = ConfigManager::Peek();
    const std::size_t days =
        cfg && cfg->CheckinRewardCfg ? cfg->CheckinRewardCfg->ReturnPlayerCodeName.size() : 0;
    Other->ReturnedRewardStates.assign(days, CLAIM_STATE::UNCLAIMABLE);
}

void UserProfile::ResetIAPNewDay() {
    if (!IAP || !Other) return;
    const engine::DateTime now = engine::Clock::Current()->Now();
    auto dropTab = [this](SHOP_TAB tab) {
        if (!IAPCfg) return;
        std::vector<const ShopPack*> packs = IAPCfg->GetAllPack(tab);
        std::erase_if(IAP->ListData, [&](const PackData& bought) {
            return std::any_of(packs.begin(), packs.end(),
                               [&](const ShopPack* p) { return p && p->CodeName == bought.CodeName; });
        });
    };
    dropTab(SHOP_TAB::DAILY_BONUS_PACK);
    IAP->isBuyDailyBonus = false;
    dropTab(SHOP_TAB::DAILY_PACK);
    if (now >= Other->TimeEndWeeklyPack) {
        Other->TimeEndWeeklyPack = now.Date().AddDays(5);
        dropTab(SHOP_TAB::WEEKLY_PACK);
        Other->Save(true);
    }
    if (now >= Other->TimeEndMonthPack) {
        Other->TimeEndMonthPack = now.Date().AddDays(10);
        dropTab(SHOP_TAB::MONTHLY_PACK);
        Other->Save(true);
    }
    IAP->Save(true);
}

void UserProfile::ResetDroneNewDay() {
    if (!DroneSearch) return;
    DroneSearch->countWatchAds = DroneSearchData::kWatchAdsPerDay;
    DroneSearch->Save(true);
}

void UserProfile::LoadLocalSeting() {
    LocalSetting = std::make_shared<LocalSettingData>();
    LocalSetting->Load();
}

void UserProfile::LoadTutData() {
    TutData = std::make_shared<TutorialData>();
    TutData->Load();
}

// ---- queries -------------------------------------------------------------------

bool UserProfile::SaveAll(bool pushToServer) {
    engine::PrefsTransaction tx;
    for (BaseUserData* part :
         std::initializer_list<BaseUserData*>{Other.get(),         Resources.get(),
                                              EquipmentData.get(), Heroes.get(),
                                              Academy.get(),       Campaign.get(),
                                              Production.get(),    Formation.get(),
                                              Commander.get(),     IAP.get(),
                                              DroneSearch.get(),   BuffData.get(),
                                              QuestData.get(),     HireData.get(),
                                              Mission.get(),       BattlePass.get(),
                                              Training.get(),      Notifications.get(),
                                              ElementMode.get(),   LocalSetting.get(),
                                              TutData.get(),       RecruitmentData.get()})
        if (part) part->Save(pushToServer);
    return tx.Commit();
}

std::int64_t UserProfile::GetResouces(RESOURCE r) const {
    return Resources ? Resources->GetResource(r) : 0;
}

void UserProfile::RecalculateHeroSortPoint() {
    if (Heroes) Heroes->CalculateSortPoint(Formation.get());
}

void UserProfile::EnableTabToStart() {
    StartRoutine([]() -> engine::Routine {
        co_await engine::Wait(1.0);
        if (auto* hub = EventGlobalManager::Instance()) hub->OnActiveTapToStart.Raise(true);
    });
}

UserProfile::FeatureUnlockState UserProfile::CheckUnlockedFeature(ShortcutType type) const {
    if (type == ShortcutType::LoginFacebook && UserDataLinks::SocialLoggedIn &&
        UserDataLinks::SocialLoggedIn())
        return FeatureUnlockState::Hide;
    const ConfigManager* cfg = ConfigManager::Peek();
    const SubsystemConfig* subsystem = cfg ? cfg->SubsystemCfg.get() : nullptr;
    if (!subsystem) return FeatureUnlockState::Available;
    const UnlockFeatureConfig* row = nullptr;
    for (const UnlockFeatureConfig& r : subsystem->ListUnlockFeature)
        if (r.Shortcut == type) row = &r;
    if (!row) return FeatureUnlockState::Available;

    const int level = Campaign ? Campaign->PlayerLevel() : 0;
    auto done = [](Tutorial t) { return t == Tutorial::NONE || UserDataLinks::TutorialDone(t); };

    // The group of the first level that opens the feature, and the level before it.
    const auto& byLevel = subsystem->DicUnlockFeatureByLevel();
    auto group = byLevel.begin();
    for (; group != byLevel.end(); ++group)
        if (std::find(group->second.begin(), group->second.end(), type) != group->second.end()) break;

    FeatureUnlockState interim = FeatureUnlockState::LockByTut;
    if (group != byLevel.end() && group != byLevel.begin()) {
        if (level < row->PlayerLevelRequire) {
            const int previousLevel = std::prev(group)->first;
            if (level < previousLevel) return FeatureUnlockState::Hide;
            return done(row->TutRequireToShowLock) ? FeatureUnlockState::Lock : FeatureUnlockState::Hide;
        }
        interim = FeatureUnlockState::Lock;
    }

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
    return std::all_of(all.begin(), all.end(), [this](const Reward& r) { return CanGetReward(r); });
}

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
            if (r.Param && *r.Param > 3)
                if (const Hero* owned = Heroes->GetHero(code))
                    return std::int64_t{owned->GetMaterialCountByStar(*r.Param)} + r.Quantity >= 0;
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
            return true;
        }
        case REWARD_TYPE::NONE:
            Refuse(r, "unknown code name");
            return false;
        default:
            return true;
    }
}

// The working list of one grant, taken from the profile's kept lists.
class GrantListScope {
  public:
    explicit GrantListScope(UserProfile& p) : profile(p) {
        if (p.grantDepth_ == p.grantLists_.size()) p.grantLists_.push_back(std::make_unique<RewardList>());
        list = p.grantLists_[p.grantDepth_++].get();
        list->Clear();
    }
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

bool UserProfile::Grant(RewardList& owned, AnalyticEnum::Action reason, bool save, bool log) {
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
    if (save) {
        if (resourcesChanged) Resources->Save(true);
        if (heroesChanged) Heroes->Save(true);
    }
    // The collect tally counts whether or not the caller saves the grant.
    if (!listQuestActionOnAddReward.empty() && QuestData)
        QuestData->DoQuestAction(listQuestActionOnAddReward, true);
    if (buffsChanged && UserDataLinks::UpdateBuff) UserDataLinks::UpdateBuff();
    if (resourcesChanged)
        if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateResource.Raise();
    return true;
}

void UserProfile::GrantHero(Reward& entry, AnalyticEnum::Action reason) {
    HERO code = StringExtensions::ToEnum<HERO>(entry.CodeName());
    if (code == HERO::NONE || code == HERO::TOTAL) return;
    const HeroConfig* row = HeroRow(code);
    // A hero granted without a star comes at the lowest star of an owned hero.
    if (!entry.Param && row && EnumToInt(row->Rarity) > EnumToInt(RARITY::COMMON))
        entry.Param = EnumToInt(EVOLVE_LEVEL::STAR4);
    int star = entry.Param.value_or(0);
    if (star != 0) {
        auto count = static_cast<int>(std::clamp<std::int64_t>(
            entry.Quantity, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        Heroes->AddHero(code, count, star);
        const int maxHeroes = UserDataLinks::MaxHeroInBattle ? UserDataLinks::MaxHeroInBattle() : 0;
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
    if (queued) Formation->Save(true);
}

// ---- shop packs ------------------------------------------------------------------

namespace {

void WarnNotEnough() {
    if (UserDataLinks::PlaySound) UserDataLinks::PlaySound("NOT_ENOUGH_CURENCY");
    if (UserDataLinks::ShowWarning) UserDataLinks::ShowWarning("INSUFFICIENT_RESOURCES_WARNING", 2.0f);
}

void Warn(const std::string& key) {
    if (UserDataLinks::ShowWarning) UserDataLinks::ShowWarning(key, 2.0f);
}

}  // namespace

std::shared_ptr<IAPSystem> UserProfile::ShopConfig() const {
    if (IAPCfg) return IAPCfg;
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->IAPSystemCfg : nullptr;
}

const ShopPack* UserProfile::FindShopPack(SHOP_PACK code) const {
    std::shared_ptr<IAPSystem> shop = ShopConfig();
    return shop && code != SHOP_PACK::NONE ? shop->GetShopPack(code) : nullptr;
}

void UserProfile::BuyShopPack(SHOP_PACK codeName) {
    const ShopPack* pack = FindShopPack(codeName);
    if (!pack) return;
    auto* hub = EventGlobalManager::Instance();
    if (pack->IAP == IAP_PRODUCT::NONE) {
        if (hub) hub->OnBuyShopPack.Raise(codeName);
        return;
    }
    const std::string product = ShopConfig()->GetProductName(pack->IAP);
    engine::Ref<UserProfile> self(this);
    engine::StoreService::Instance().Purchase(
        product,
        [self, codeName, product](const engine::StoreService::Receipt& receipt) {
            if (!self || receipt.productId != product) return;
            self->verifiedPurchases_.push_back(codeName);
            if (auto* h = EventGlobalManager::Instance()) h->OnBuyShopPack.Raise(codeName);
            // A purchase no listener took is not left for a later notice.
            auto left = std::find(self->verifiedPurchases_.begin(), self->verifiedPurchases_.end(), codeName);
            if (left != self->verifiedPurchases_.end()) self->verifiedPurchases_.erase(left);
        },
        [codeName](const std::string& why) {
            engine::LogWarning("[UserProfile] purchase of " + EnumToString(codeName) + " ended: " + why);
        });
}

void UserProfile::OnBuyShopPackSuccess(SHOP_PACK packName) {
    const ShopPack* found = FindShopPack(packName);
    if (!found) return;
    const ShopPack pack = *found;
    if (pack.IAP != IAP_PRODUCT::NONE) {
        auto verified = std::find(verifiedPurchases_.begin(), verifiedPurchases_.end(), packName);
        if (verified == verifiedPurchases_.end()) {
            engine::LogWarning("[UserProfile] store pack " + EnumToString(packName) +
                               " not granted: no verified purchase");
            return;
        }
        verifiedPurchases_.erase(verified);
    }
    const bool powerUp = pack.ShopTab == SHOP_TAB::POWERUP_PACK;
    bool applied = ApplyPack(pack, true, [&] {
        if (powerUp) OnBuyPowerUpPack(pack);
        if (pack.IAP == IAP_PRODUCT::NONE) return;
        if (UserDataLinks::LogRevenueFromIAP) UserDataLinks::LogRevenueFromIAP(pack.IAP);
        if (IAP->PurchasedAnyPack) return;
        if (UserDataLinks::LogFirstIAP) UserDataLinks::LogFirstIAP(pack.IAP);
        IAP->PurchasedAnyPack = true;
        IAP->Save(true);
    });
    if (!applied) return;
    auto* hub = EventGlobalManager::Instance();
    if (powerUp) {
        if (hub) hub->OnBuyPowerUpPack.Raise();
    } else if (pack.ShopTab == SHOP_TAB::DAILY_BONUS_PACK) {
        if (hub) hub->OnBuyDailyBonus.Raise();
    }
}

bool UserProfile::ApplyPack(const ShopPack& pack, bool countBuy, const std::function<void()>& alsoStore) {
    if (!IAP || !Resources) return false;
    RewardList rewards(pack.GetRewards(IAP->RandomEpicCodeName, IAP->RandomLegendCodeName));
    RewardList cost(pack.GetCost());
    if (!CanGetReward(cost)) {
        WarnNotEnough();
        return false;
    }
    if (!CanGetReward(rewards)) {
        engine::LogWarning("[UserProfile] pack " + EnumToString(pack.CodeName) +
                           " refused: its rewards cannot be granted");
        return false;
    }
    // Everything below reaches the store together or not at all.
    engine::PrefsTransaction tx;
    bool applied =
        AddReward(rewards, AnalyticEnum::Action::BuyShopPack, true, true) &&
        (cost.AllRewards().empty() || AddReward(cost, AnalyticEnum::Action::BuyShopPack, true, true));
    if (!applied) {
        tx.Rollback();
        return false;
    }
    if (countBuy) IAP->Add(pack.CodeName);
    alsoStore();
    if (!tx.Commit()) return false;
    if (UserDataLinks::ShowReward)
        UserDataLinks::ShowReward(
            RewardList(pack.GetVisualReward(IAP->RandomEpicCodeName, IAP->RandomLegendCodeName)), "", 5.0f);
    return true;
}

void UserProfile::OnBuyPowerUpPack(const ShopPack& pack) {
    if (!IAP) return;
    constexpr std::string_view kPrefix = "PowerUp_Pack";
    std::string_view name = EnumName(pack.CodeName);
    if (name.rfind(kPrefix, 0) == 0) {
        std::string_view digits = name.substr(kPrefix.size());
        int n = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty()) {
            IAP->listActivePowerUpPack.push_back({n - 1, 0});
            IAP->Save(true);
        }
    }
    Context::CheckRewardPowerUpPack();
}

void UserProfile::OnBuySaleLegendPack(const ShopPack& pack) {
    const std::string firstReward = pack.RewardCodeName.empty() ? std::string() : pack.RewardCodeName.front();
    // The sale ends in the same transaction as the grant, so it cannot be bought twice.
    bool applied = ApplyPack(pack, false, [&] {
        auto& legends = IAP->listActiveSaleLegend;
        auto sale = std::find_if(legends.begin(), legends.end(), [&](const SaleLegendData& s) {
            return s.packName == pack.CodeName && EnumName(s.heroName) == firstReward;
        });
        if (sale != legends.end()) legends.erase(sale);
        if (auto levelup = IAP->dicActiveSaleLevelup.find(pack.CodeName);
            levelup != IAP->dicActiveSaleLevelup.end()) {
            IAP->dicActiveSaleLevelup.erase(levelup);
            if (pack.Require != SHOP_PACK::NONE) {
                SHOP_PACK next = StringExtensions::ToEnum<SHOP_PACK>(EnumToString(pack.CodeName) + "_2");
                if (next != SHOP_PACK::NONE)
                    IAP->dicActiveSaleLevelup[next] = engine::Clock::Current()->Now();
            }
        }
        IAP->Save(true);
    });
    if (applied)
        if (auto* hub = EventGlobalManager::Instance()) hub->OnReloadShopSale.Raise();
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
        if (!skip) return false;
        // The popup shows what was paid; skips it has not shown yet add up.
        if (PendingRush) {
            PendingRush->stage = skip->stage;
            PendingRush->base += skip->base;
            PendingRush->bonus += skip->bonus;
            PendingRush->gold += skip->gold;
        } else {
            PendingRush = skip;
        }
        if (!(UserDataLinks::FieldIsRushing && UserDataLinks::FieldIsRushing()))
            if (auto* hub = EventGlobalManager::Instance()) hub->OnStartRush.Raise();
        SetRushPushNotify();
        return true;
    }
    const ConfigManager* cfg = ConfigManager::Peek();
    const SubsystemConfig* subsystem = cfg ? cfg->SubsystemCfg.get() : nullptr;
    const int canBuy = subsystem ? subsystem->RushCanBuy : 0;
    if (Other->RushBought >= canBuy) {
        Warn("MaxRushBought");
        return false;
    }
    const int price = subsystem->GetRushBuyCost(Other->RushBought);
    if (UserDataLinks::ConfirmSpend) {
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
    if (!Resources || !Other ||
        !Resources->EnoughResource(RESOURCE::GEM, -static_cast<std::int64_t>(price))) {
        WarnNotEnough();
        return;
    }
    // The gems and the bought charge are stored together.
    engine::PrefsTransaction tx;
    if (!AddReward("GEM", -static_cast<std::int64_t>(price), AnalyticEnum::Action::Rush, true, true)) {
        tx.Rollback();
        WarnNotEnough();
        return;
    }
    Other->RushBought += 1;
    Other->RushRemain += 1;
    Other->Save(true);
    tx.Commit();
    SetRushPushNotify();
}

void UserProfile::SetRushPushNotify() {
    if (!Other) return;
    const int maxRush = UserDataLinks::MaxRushCount ? UserDataLinks::MaxRushCount() : 0;
    const int cooldown = UserDataLinks::RushCooldown ? UserDataLinks::RushCooldown() : 0;
    const engine::DateTime full =
        Other->LastRushTime.AddSeconds(static_cast<double>(maxRush - Other->RushRemain) * cooldown);
    if (UserDataLinks::CancelNotification) UserDataLinks::CancelNotification(PushNotificationType::Rush);
    if (Other->RushRemain >= maxRush || !UserDataLinks::ScheduleNotification) return;
    const double seconds = (full - engine::Clock::Current()->Now()).TotalSeconds();
    UserDataLinks::ScheduleNotification(PushNotificationType::Rush, "Notify_FullRushTime",
                                        static_cast<int>(seconds));
}
