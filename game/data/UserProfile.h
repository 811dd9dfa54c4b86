#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/QUEST_ACTION.h"
#include "game/config/enums/RESOURCE.h"
#include "game/config/enums/SHOP_PACK.h"
#include "game/config/enums/ShortcutType.h"
#include "game/core/Singleton.h"
#include "game/data/RewardList.h"
#include "game/data/RushAction.h"
#include "game/data/ShopPurchase.h"
#include "game/online/AnalyticEnum.h"

class AcademyData;
class BaseUserData;
class BattlePassData;
class BuffData;
class CampaignData;
class CommanderData;
class DroneSearchData;
class ElementTeamData;
class EquipmentData;
class FormationData;
class HeroesData;
class HireHeroData;
class IAPData;
class IAPSystem;
class LocalSettingData;
class MissionData;
class OtherData;
class ProductData;
class PushNotiData;
class QuestData;
class RecruitmentData;
class ResourceData;
class ShopPack;
class TrainingTeamData;
class TutorialData;

// The one owner of the player's saved state: one field per saved-data part,
// null until LoadData made and loaded it, and the grant and cost entry
// points. A persistent manager (Singleton).
class UserProfile : public Singleton<UserProfile> {
  public:
    UserProfile();
    ~UserProfile() override;

    // The saved-data parts, in the profile's order.
    std::shared_ptr<OtherData> Other;
    std::shared_ptr<ResourceData> Resources;
    std::shared_ptr<::EquipmentData> EquipmentData;  // never created by the profile
    std::shared_ptr<HeroesData> Heroes;
    std::shared_ptr<AcademyData> Academy;
    std::shared_ptr<CampaignData> Campaign;
    std::shared_ptr<ProductData> Production;
    std::shared_ptr<FormationData> Formation;
    std::shared_ptr<CommanderData> Commander;
    std::shared_ptr<IAPData> IAP;
    std::shared_ptr<DroneSearchData> DroneSearch;
    std::shared_ptr<::BuffData> BuffData;
    std::shared_ptr<::QuestData> QuestData;
    std::shared_ptr<HireHeroData> HireData;
    std::shared_ptr<MissionData> Mission;
    std::shared_ptr<BattlePassData> BattlePass;
    std::shared_ptr<TrainingTeamData> Training;
    std::shared_ptr<PushNotiData> Notifications;
    std::shared_ptr<ElementTeamData> ElementMode;
    std::shared_ptr<LocalSettingData> LocalSetting;
    std::shared_ptr<TutorialData> TutData;
    std::shared_ptr<::RecruitmentData> RecruitmentData;

    // True once LoadData has finished; other code tests it before touching the parts.
    bool Loaded = false;
    // The shop configuration, taken from the configuration when the profile comes up.
    std::shared_ptr<IAPSystem> IAPCfg;
    // The collect tally of the AddReward call in progress.
    std::map<QUEST_ACTION, int> listQuestActionOnAddReward;

    // Makes and loads every part in the fixed order, repairing what a fresh
    // or older save lacks; called once by the login.
    void LoadData();
    // Saves every part made so far in one store transaction: all of it is
    // stored, or (false, logged) none of it and the next save tries again.
    bool SaveAll(bool pushToServer);
    // The quantity held; 0 while the resources are not loaded.
    std::int64_t GetResouces(RESOURCE r) const;
    // The hero collection's order, when it is loaded.
    void RecalculateHeroSortPoint();
    // One second from now, switches the splash screen's tap on (OnActiveTapToStart true).
    void EnableTabToStart();
    // The mission board's renewal of a new day (made first when missing); saves.
    void ResetMissionNewDay();
    // Rolls the element x2 flags again for the zones open today. Does not save.
    void RefreshX2Reward();
    // The reset of a new day (on OnResetNewDay; NewDayReset, game/data/NewDayReset.cpp).
    void ProcessNewDay();
    // The newbie / returned-player check-in: the first day still waiting
    // becomes claimable (a finished returned-player event starts again).
    void UpdateNewbieState();
    void UpdateReturnedUserState();
    // Drops the daily and bonus pack purchases, and the weekly and monthly
    // ones when their period ended (the next period starts from today).
    void ResetIAPNewDay();
    void ResetDroneNewDay();

    // A feature's state in the unlock table (its badge and buttons follow it).
    enum class FeatureUnlockState { Available = 0, Lock = 1, Hide = 2, LockByTut = 3 };
    // From the last unlock row of the feature, the player level and the
    // tutorials done; Available without a row. The social login is Hide
    // while a social account is logged in.
    FeatureUnlockState CheckUnlockedFeature(ShortcutType type) const;

    // Applies the whole list in one step, or nothing: false when
    // CanGetReward refuses it. save: save the changed parts (with upload);
    // log: log the currency analytics.
    bool AddReward(const RewardList& reward, AnalyticEnum::Action reason, bool save = true, bool log = true);
    bool AddReward(std::string codeName, std::int64_t quantity, AnalyticEnum::Action reason, bool save = true,
                   bool log = true);
    bool AddReward(const Reward& rw, AnalyticEnum::Action reason, bool save = true, bool log = true);
    // Every entry can be applied; an empty list passes.
    bool CanGetReward(const RewardList& reward) const;
    // A resource cost must be payable, a hero cost must be held, a code name
    // must name a reward; a refusal of a bad entry is logged.
    bool CanGetReward(const Reward& reward) const;

    // Buys a pack the shop configuration knows (others: nothing). A pack paid
    // in game currency raises OnBuyShopPack at once; a store-product pack
    // goes to the store service, and only its verified purchase raises it.
    void BuyShopPack(SHOP_PACK codeName);
    // The OnBuyShopPack listener: applies the pack when its cost can be paid
    // (else the not-enough warning), and a store-product pack only for a
    // verified purchase. Rewards, cost and the count of the buy are stored
    // together or not at all.
    void OnBuyShopPackSuccess(SHOP_PACK packName);
    // Starts the pack's power-up mails (PowerUp_Pack<n>).
    void OnBuyPowerUpPack(const ShopPack& pack);
    // A legend or level-up sale pack: rewards and cost together, then the
    // sale ends (a level-up sale with a follow-up starts "<name>_2"). Refused
    // (logged) unless the sale runs: an ended one is dropped and the sale
    // lists are told to rebuild.
    void OnBuySaleLegendPack(const ShopPack& pack);
    // A mail with rewards in the local box, under an id no mail there has.
    void AddMail(const std::vector<std::string>& reward, const std::vector<std::int64_t>& quality,
                 const std::string& title, const std::string& content, const engine::DateTime& timeEnd);
    // The purchase flow's state (its store callbacks reach it through the profile).
    ShopPurchase& Purchases() { return purchases_; }
    // The not-enough-currency sound and warning.
    static void WarnNotEnough();
    // Spends one rush charge and pays its skip in one commit (true), or
    // offers to buy a charge for gems (false).
    bool CheckRushCondition();
    // The rush skips paid that the rush popup has not shown yet (added up).
    std::optional<RushSkip> PendingRush;
    // The reminder that the rush charges are full again.
    void SetRushPushNotify();

  protected:
    void OnCreated() override;
    void OnDestroy() override;

  private:
    // One saved part: made and loaded by load (none for a part the profile
    // never makes), then mended by its repair of what a fresh or older save
    // lacks (none when it needs none); get reads it for the save.
    struct Part {
        void (*load)(UserProfile&);
        void (UserProfile::*repair)();
        BaseUserData* (*get)(UserProfile&);
    };
    template <class T, std::shared_ptr<T> UserProfile::*Member>
    static Part MakePart(void (UserProfile::*repair)() = nullptr);
    // Every part in the profile's order: LoadData loads and SaveAll saves in it.
    static const std::vector<Part>& Parts();
    void RepairOther();
    void RepairFormation();
    void RepairHeroes();
    void RepairAcademy();
    void RepairCommander();
    void RepairIAP();
    void RepairQuestData();
    void RepairMission();
    void RepairBattlePass();
    void RepairNotifications();
    void RepairElementMode();
    void RepairRecruitmentData();

    // Applies a list the grant owns (entries may be changed on the way).
    bool Grant(RewardList& owned, AnalyticEnum::Action reason, bool save, bool log);
    void GrantHero(Reward& entry, AnalyticEnum::Action reason);
    void GrantNovices(HERO code, std::int64_t count);
    void BuyRush(int price);

    // The purchase flow (ShopPurchase, game/data/ShopPurchase.cpp).
    ShopPurchase purchases_{*this};
    // The grants' working lists, one per nesting depth (a grant can start
    // another), kept so a grant allocates nothing once warm.
    friend class GrantListScope;
    std::vector<std::unique_ptr<RewardList>> grantLists_;
    std::size_t grantDepth_ = 0;
};
