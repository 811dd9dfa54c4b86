/*
 * Keeps the static state that scenes share during a run, next to the combat, calendar, reward,
 * mail, ad and sound rules built on it. Most rules peek at the saved profile or the config at call
 * time and fall back to a neutral answer when it is absent. Two flows span several calls: an ad
 * request parks its reward callback until the ad reports a finished result, and the mail badge
 * answers from local mail or the last server reply while a throttled request fetches a newer one.
 * The coroutines at the end delay or repeat a callback and wait for a scene load.
 */
#include "game/core/Context.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/HeroBaseStat.h"
#include "game/config/ConfigManager.h"
#include "game/config/GameConst.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/core/Yielders.h"
#include "game/data/CampaignData.h"
#include "game/data/FormationData.h"
#include "game/data/FormationUnit.h"
#include "game/data/IAPData.h"
#include "game/data/MailData.h"
#include "game/data/OtherData.h"
#include "game/data/RewardList.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/data/ZoneData.h"
#include "game/modes/DamageInTraining.h"
#include "game/online/AnalyticManager.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaInterstitial.h"
#include "game/online/KorvaMessages.h"
#include "game/online/KorvaRewardAds.h"
#include "game/online/MessageRequest.h"
#include "game/online/MessageResponse.h"
#include "game/online/ProfileModel.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"

bool Context::isInit = false;
engine::Vector3 Context::posSpawnHero = engine::Vector3::zero();
std::map<HERO, double> Context::listDmgTeam;
REASON_FAIL_SCENE Context::reasonFail = REASON_FAIL_SCENE::TIME_OUT;
bool Context::isGameOver = false;
RewardList Context::listRewardReturn;
engine::Ref<AbsPlayerController> Context::selectedHero;
engine::Color Context::colorArmorNegation = engine::Color::FromBytes(7, 219, 237, 255);
engine::Color Context::colorCrit = engine::Color::FromBytes(213, 132, 4, 255);
STATE_TRAINING Context::stateTraining = STATE_TRAINING::CHOOSE_LEVEL;
std::vector<DamageInTraining> Context::listDmgPlayer;
std::vector<DamageInTraining> Context::listDmgCompetitor;
float Context::timeStartFightTraining = 0.0f;
std::vector<std::shared_ptr<HeroBaseStat>> Context::listDataCompetitor;
MODE_PLAY Context::modePlay = MODE_PLAY::NORMAL_MODE;
STATE_ELEMENT Context::stateElement = STATE_ELEMENT::CHOOSE_STAGE;
int Context::selectedElementStage = 1;
ZONE Context::selectedElementZone = ZONE::FIRE;
std::map<HERO, double> Context::listDmgElementPlayer;
bool Context::isInStage = false;
bool Context::isBlurNoviceBullet = false;
engine::Color Context::colorBlurNoviceBullet{1.0f, 1.0f, 1.0f, 0.5f};
// GetVolumeListHero rebuilds this list from empty, strongest hero first and at most three long.
std::vector<HERO> Context::listHeroMaxVolume;
// A single slot: a second ShowVideoAds call replaces whatever callback still waits here.
std::function<void()> Context::callbackVideoFinished;
// The last server answer about mail. GetNoticeMail keeps returning it between requests, so the
// badge holds its state while the interval runs.
bool Context::isNewMail = false;

// In these five tables the position is the HERO number minus one, and a hero past the end gets
// scale 1 from GetScaleNovice.
const std::vector<float> Context::scaleHero1{1.217f, 1.217f};
const std::vector<float> Context::scaleHero2{1.174f, 1.174f, 1.167f, 1.167f};
const std::vector<float> Context::scaleHero3{1.13f, 1.13f, 1.125f, 1.125f, 1.12f, 1.12f};
const std::vector<float> Context::scaleHero4{1.087f, 1.087f, 1.083f, 1.083f, 1.08f, 1.08f, 1.077f, 1.077f};
// Seven entries, as authored: NOVICE8 and above keep scale 1 under this type.
const std::vector<float> Context::scaleHero5{1.043f, 1.043f, 1.042f, 1.042f, 1.04f, 1.04f, 1.038f};

std::shared_ptr<ProfileModel> Context::profile;

// Callers can use the result without a null check. With no profile set, each call builds a new
// empty one that is not stored, so changes made to it are lost.
std::shared_ptr<ProfileModel> Context::CurrentUserProfile() {
    if (profile) return profile;
    return std::make_shared<ProfileModel>();
}

void Context::SetCurrentUserProfile(std::shared_ptr<ProfileModel> value) {
    profile = std::move(value);
}

// The pointer refers to a static table, so the caller must not free it. An unknown type gives
// null, which GetScaleNovice turns into scale 1.
const std::vector<float>* Context::GetScaleHero(int typeScale) {
    switch (typeScale) {
        case 0:
            return &scaleHero1;
        case 1:
            return &scaleHero2;
        case 2:
            return &scaleHero3;
        case 3:
            return &scaleHero4;
        case 4:
            return &scaleHero5;
        default:
            return nullptr;
    }
}

// For example, type 2 with hero number 5 reads index 4 of scaleHero3 and gives 1.12, while type 0
// with the same hero is past its two entries and gives 1. Hero number 0 would be index -1, which
// the range check also turns into 1.
float Context::GetScaleNovice(int typeScale, HERO code) {
    const std::vector<float>* table = GetScaleHero(typeScale);
    int index = static_cast<int>(code) - 1;
    if (!table || index < 0 || index >= static_cast<int>(table->size())) return 1.0f;
    return (*table)[static_cast<std::size_t>(index)];
}

// Goes by the local date, unlike GetTimeResetEvent, which uses UTC. Days 1 to 4 open one zone,
// days 5 and 6 two, and the remaining day falls to the default with all four.
std::vector<ZONE> Context::GetZoneUnlockElementMode() {
    switch (engine::Clock::Current()->Now().DayOfWeek()) {
        case 1:
            return {ZONE::THUNDER};
        case 2:
            return {ZONE::WOOD};
        case 3:
            return {ZONE::FIRE};
        case 4:
            return {ZONE::WATER};
        case 5:
            return {ZONE::THUNDER, ZONE::FIRE};
        case 6:
            return {ZONE::WOOD, ZONE::WATER};
        default:
            return {ZONE::THUNDER, ZONE::WOOD, ZONE::FIRE, ZONE::WATER};
    }
}

// With attack 150, defence 50, extra damage 30, reduction 10, critical bonus 50 and a neutral
// element, bonus is 1.2, hit is 100 * 1.5 = 150, and the result is 180.
float Context::CompareDamage(float atk, float def, ELEMENT elementAttack, ELEMENT elementTakeDmg,
                             float extraDmg, float dmgReduce, bool isArmorNegation, float critDmg) {
    // Equal attack and defence already deal nothing. Armor negation skips this exit because the
    // defence then counts as 0 in the next step.
    if (atk <= def && !isArmorNegation) return 0.0f;
    const float d = isArmorNegation ? 0.0f : def;
    const float f = CompareDamageByElement(elementAttack, elementTakeDmg);
    // Each step rounded to float, in the order the formula multiplies.
    const float bonus = 1.0f + (extraDmg - dmgReduce) / 100.0f;
    const float hit = (atk - d) * (1.0f + critDmg / 100.0f);
    const float damage = bonus * hit * f;
    // A reduction above the bonus by more than 100 would heal the target.
    return damage > 0.0f ? damage : 0.0f;
}

// The config holds percentages, so 150 becomes a factor of 1.5. Without a config the factor is 1
// and elements make no difference.
float Context::CompareDamageByElement(ELEMENT elementAttack, ELEMENT elemenTakeDmg) {
    const ConfigManager* cfg = ConfigManager::Peek();
    if (!cfg || !cfg->HeroSystemCfg) return 1.0f;
    return cfg->HeroSystemCfg->GetTypeEffectDmg(elementAttack, elemenTakeDmg) / 100.0f;
}

// Finds the start, in UTC, of the latest day numbered 3, today included. Day 5 goes back 2 days;
// day 1 goes back 5, into the week before; day 3 stays where it is.
engine::DateTime Context::GetTimeResetEvent() {
    const engine::DateTime today = engine::Clock::Current()->UtcNow().Date();
    const int w = today.DayOfWeek();
    return today.AddDays(w >= 3 ? 3 - w : -4 - w);
}

int Context::GetTimeBestStage(int stage) {
    const UserProfile* user = UserProfile::Peek();
    const ZoneData* zone = user && user->Campaign ? user->Campaign->GetCurrentZone() : nullptr;
    // The fallback of 1 keeps the division below defined when there is no zone or its MaxStage is
    // 0; any stage from 1 up then lands in the top band.
    const float best = zone && zone->MaxStage > 0 ? static_cast<float>(zone->MaxStage) : 1.0f;
    // The bands exclude their upper bound: stage 85 with a best of 100 gives 0.85 and so 30, while
    // stage 90 is meant for the next band, 45.
    const float r = static_cast<float>(stage) / best;
    if (r < 0.7f) return 15;
    if (r < 0.8f) return 21;
    if (r < 0.9f) return 30;
    if (r < 0.95f) return 45;
    return 60;
}

// Relies on the numeric order of both enums: zones 1 to 3 map to filter values 5 to 7, so
// inserting a value into either enum shifts the result.
FilterType Context::GetHeroTypeCanUseElementMode() {
    const int zone = EnumToInt(selectedElementZone);
    return zone >= 1 && zone <= 3 ? EnumFromInt<FilterType>(zone + 4) : FilterType::WATER_THUNDER;
}

// The zone picks an offset added to the stage: 0 for THUNDER, 4 for WOOD and 8 otherwise. Stage 2
// in WOOD gives 6.
int Context::GetIndexBossElementMode() {
    switch (selectedElementZone) {
        case ZONE::THUNDER:
            return selectedElementStage;
        case ZONE::WOOD:
            return selectedElementStage + 4;
        default:
            return selectedElementStage + 8;
    }
}

// Each active pack is a pair of its number and the count of rewards already mailed. Every level
// threshold the player has reached sends one mail, and a pack leaves the list after its tenth,
// when the count passes 9.
void Context::CheckRewardPowerUpPack() {
    UserProfile* user = UserProfile::Peek();
    if (!user || !user->Loaded || !user->IAP || !user->Campaign || !user->Other) return;
    auto& packs = user->IAP->listActivePowerUpPack;
    const int level = user->Campaign->PlayerLevel();
    const engine::DateTime now = engine::Clock::Current()->Now();
    const int rows = static_cast<int>(GameConst::REWARD_POWER_PACK.size());
    // Runs backwards so that erasing entry i does not shift the entries still to be visited.
    for (int i = static_cast<int>(packs.size()) - 1; i >= 0; --i) {
        const int p = packs[static_cast<std::size_t>(i)][0];
        // A reference, so the increment below changes the saved list itself. It must not be used
        // after the erase, which invalidates it.
        int& n = packs[static_cast<std::size_t>(i)][1];
        if (p < 0 || p >= rows) {
            // Kept as saved: a later table may know the pack.
            engine::LogWarning("power-up pack " + std::to_string(p) + " has no reward row; no mail sent");
            continue;
        }
        const auto& reward = GameConst::REWARD_POWER_PACK[static_cast<std::size_t>(p)];
        // The table has the pack names under "PowerUp_Pack<k>".
        const std::string name = Localization::Get("PowerUp_Pack" + std::to_string(p + 1));
        // Thresholds lie 5 levels apart, and every three packs start 50 levels higher. Pack 4 with
        // n = 2 gives 10 + 50 + 5 = 65, so a level 70 player gets the mails for 65 and 70 and the
        // loop stops at 75.
        int t = n * 5 + (p / 3) * 50 + 5;
        while (level >= t && n <= 9) {
            ++n;
            const std::string day = std::to_string(t);
            user->AddMail({EnumToString(reward.codeName)}, {reward.quantity},
                          StringExtensions::FillFormat(
                              Localization::Get(KEY_LOCALIZATION::PowerUp_Pack_Mail_Tit), {name, day}),
                          StringExtensions::FillFormat(
                              Localization::Get(KEY_LOCALIZATION::PowerUp_Pack_Mail_Content), {name, day}),
                          now.AddDays(30));
            // Moves together with n, so t stays equal to the formula above for the new count.
            t += 5;
        }
        if (n > 9) packs.erase(packs.begin() + i);
    }
    user->IAP->Save(true);
}

namespace {

bool mailRequestInFlight = false;
double nextMailRequestAt = 0.0;
const engine::Application* mailRequestApp = nullptr;  // the run those belong to

// A mail still to read, or read with its gifts not yet claimed.
bool Waiting(int status, bool hasGifts) {
    return status == 0 || (status == 1 && hasGifts);
}

}  // namespace

// Sends the nickname first. Only after a reply without error, and while the ranking period still
// runs in UTC, does a second request send the ranking stage and zone.
void Context::ChangeName() {
    const UserProfile* user = UserProfile::Peek();
    if (!user || !user->Other) return;
    KorvaIO::Instance().SendMessage(
        [&] {
            SetNameRequest request;
            request.DisplayName = user->Other->Nickname;
            return request;
        }(),
        [](const MessageResponse& reply) {
            // Peeked again because the reply can arrive after the profile seen at sending time is
            // gone.
            const UserProfile* u = UserProfile::Peek();
            if (reply.Error || !u || !u->Campaign) return;
            if (u->Campaign->TimeEndRanking <= engine::Clock::Current()->UtcNow()) return;
            KorvaIO::Instance().SendMessage(
                [&] {
                    UpdateMaxStageRankingRequest request;
                    request.MaxStage = u->Campaign->MaxStageRanking;
                    request.Zone = EnumToInt(u->Campaign->CurrentZone);
                    request.NeedUpdate = true;
                    return request;
                }(),
                [](const MessageResponse&) {}, [](const std::optional<KorvaError>&) {});
        },
        [](const std::optional<KorvaError>&) {});
}

// Local mail decides at once. Otherwise the caller gets the last known server answer, and a
// request may go out whose reply is seen by a later call.
bool Context::GetNoticeMail() {
    const UserProfile* user = UserProfile::Peek();
    if (user && user->Other)
        for (const MailData& mail : user->Other->listMail)
            if (Waiting(mail.status, !mail.RewardQuality.empty())) return true;
    const double now = engine::Time::realtimeSinceStartup();
    // A new Application means the flag and the time belong to an earlier run; kept, they could
    // block requests in this one.
    if (mailRequestApp != engine::Application::Current()) {
        mailRequestApp = engine::Application::Current();
        mailRequestInFlight = false;
        nextMailRequestAt = 0.0;
    }
    // Unbounded asking would follow: a reply without mail refreshes the badge,
    // which asks again.
    if (mailRequestInFlight || now < nextMailRequestAt) return isNewMail;
    // Both values are set before sending, so a reply handled inside SendMessage finds them in
    // place and its clearing of the flag is not overwritten.
    mailRequestInFlight = true;
    nextMailRequestAt = now + MailRequestInterval;
    KorvaIO::Instance().SendMessage(
        LoadMailRequest(),
        [](const MessageResponse& reply) {
            mailRequestInFlight = false;
            isNewMail = false;
            if (!reply.IsSuccess()) return;
            nlohmann::json body = reply.Body;
            // The body may be JSON wrapped in a string. Parsing runs without exceptions, and bad
            // text yields a value that is not an object, which counts as no mail.
            if (body.is_string()) body = nlohmann::json::parse(body.get<std::string>(), nullptr, false);
            const auto list = body.is_object() ? body.find("MailList") : body.end();
            if (body.is_object() && list != body.end() && list->is_array())
                for (const nlohmann::json& entry : *list) {
                    if (!entry.is_object()) continue;
                    const auto status = entry.find("Status");
                    const auto gifts = entry.find("Gifts");
                    const bool hasGifts = gifts != entry.end() && gifts->is_array() && !gifts->empty();
                    if (status != entry.end() && status->is_number_integer() &&
                        Waiting(status->get<int>(), hasGifts)) {
                        isNewMail = true;
                        return;
                    }
                }
            if (UserDataLinks::RefreshBadge) UserDataLinks::RefreshBadge(ShortcutType::Mail);
        },
        [](const std::optional<KorvaError>&) {
            // Only the in-flight flag is cleared; the next attempt still waits out the interval.
            mailRequestInFlight = false;
            isNewMail = false;
        });
    return isNewMail;
}

// Tries a rewarded video, then an interstitial, then shows a warning. The callback is stored
// before these checks, and the early exits do not run it.
void Context::ShowVideoAds(const std::string& reason, std::function<void()> callback) {
    callbackVideoFinished = std::move(callback);
    AnalyticManager::M_LogClickVideo(reason);
    if (!KorvaIO::IntenetAvaiable()) {
        AnalyticManager::M_LogRewardNoInternet(reason);
        PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::AdsNoInternet), 2.0f);
        return;
    }
    KorvaRewardAds* video = KorvaRewardAds::Instance();
    if (video && video->IsReady()) {
        AnalyticManager::M_LogRewardShow(reason);
        // The lambda holds its own copy of the reason, since the result can come after this call
        // has returned.
        video->Show(
            {}, [reason](ShowResult result) { HandleShowResult(result, reason); }, reason);
        return;
    }
    AnalyticManager::M_LogNoReward(reason);
    KorvaInterstitial* inter = KorvaInterstitial::Instance();
    if (inter && inter->IsReady()) {
        inter->ShowAd("interstitial_" + reason,
                      [reason](ShowResult result) { HandleShowResult(result, reason); });
        return;
    }
    AnalyticManager::M_LogNoRewardNoInterstitial(reason);
    AnalyticManager::M_LogNoInterstitial(reason);
    PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::AdsNoAds), 2.0f);
}

// Only the two finished results go on to the callback; a failed or skipped ad logs and returns
// without running it.
void Context::HandleShowResult(ShowResult result, const std::string& reason) {
    switch (result) {
        case ShowResult::Failed:
            AnalyticManager::M_LogRewardFailed(reason);
            return;
        case ShowResult::Skipped:
            AnalyticManager::M_LogRewardSkipped(reason);
            return;
        case ShowResult::Finished:
            AnalyticManager::M_LogRewardSuccess(reason);
            break;
        case ShowResult::Finished_Inter:
            AnalyticManager::M_LogInterstitialSuccess(reason);
            break;
    }
    // Moved out first: the reward may start another request that sets a new one.
    std::function<void()> callback = std::move(callbackVideoFinished);
    // A moved-from std::function has an unspecified value, so the slot is emptied explicitly. This
    // must precede the call, or it would wipe a callback set by the reward itself.
    callbackVideoFinished = nullptr;
    if (callback) callback();
}

// The parameters are taken by value so that the coroutine still owns the callback after the wait.
engine::Routine Context::IECallback(float delay, std::function<void()> callback) {
    co_await Yielders::Get(delay);
    if (callback) callback();
}

// Calls first and waits afterwards, so callbackEnd comes one delay after the last call. A
// fractional count rounds up: 2.5 makes three calls. A count of 0 or less goes straight to
// callbackEnd.
engine::Routine Context::IECallbackLoop(float delay, float count, std::function<void()> callback,
                                        std::function<void()> callbackEnd) {
    while (count > 0.0f) {
        count -= 1.0f;
        if (callback) callback();
        co_await Yielders::Get(delay);
    }
    if (callbackEnd) callbackEnd();
}

// A null operation ends the routine at once; otherwise it checks once per frame until the load is
// done.
engine::Routine Context::LoadSceneAsync(int buildIndex) {
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(buildIndex);
    while (op && !op->isDone()) co_await engine::NextFrame();
}

void Context::ExitGame() {
    engine::Application::Quit();
}

// Gives 0 without a loaded, filled formation, 1 for one to three units and 2 from four up.
int Context::GetVolumeSoundShootPlayer() {
    const UserProfile* user = UserProfile::Peek();
    if (!user || !user->Loaded || !user->Formation || user->Formation->CampaignFormation.empty()) return 0;
    return user->Formation->CampaignFormation.size() < 4 ? 1 : 2;
}

void Context::GetVolumeListHero() {
    listHeroMaxVolume.clear();
    const UserProfile* user = UserProfile::Peek();
    if (user && user->Formation) {
        std::vector<std::pair<HERO, double>> points;  // formation order, each hero once
        for (const FormationUnit& unit : user->Formation->CampaignFormation) {
            if (std::any_of(points.begin(), points.end(),
                            [&](const auto& p) { return p.first == unit.CodeName; }))
                continue;
            points.emplace_back(unit.CodeName, UserDataLinks::HeroCombatPoint
                                                   ? UserDataLinks::HeroCombatPoint(unit.CodeName)
                                                   : 0.0);
        }
        // The stable sort keeps formation order between equal points. When HeroCombatPoint is not
        // linked every hero has 0, so the first three in the formation win.
        std::stable_sort(points.begin(), points.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        for (std::size_t i = 0; i < points.size() && listHeroMaxVolume.size() < 3; ++i)
            listHeroMaxVolume.push_back(points[i].first);
    }
    // Raised after the list is complete, and also when it is empty, so listeners can drop heroes
    // that no longer qualify.
    if (auto* hub = EventGlobalManager::Instance()) hub->OnReloadSoundPlayerShoot.Raise();
}
