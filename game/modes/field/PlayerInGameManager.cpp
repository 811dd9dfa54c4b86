/*
 * Keeps the heroes and novices standing on the main field and matches them with the saved
 * formation. Spawn enters a unit in ListHeroes or ListNovices and in players, the lists by code;
 * Despawn takes it out of both and parks it in pool_, where MakeUnit looks first. Hub events drive
 * loading, reloading, selection depth, and the return and rush sequences, which freeze the stage
 * and later resume it. LateUpdate turns the pointer into control events and ticks auto-play.
 * Listening begins only once Start has made mergeController.
 */
#include "game/modes/field/PlayerInGameManager.h"

#include <algorithm>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Input.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/GetPositionPlayer.h"
#include "game/battle/HealthPlayerBar.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/battle/PlayerManagers.h"
#include "game/battle/PoolObjectManager.h"
#include "game/battle/ScenePlayController.h"
#include "game/battle/UnitTemplates.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/SimplePool.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/FormationData.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/modes/UnitFactory.h"
#include "game/modes/campaign/LevelSpawnManager.h"
#include "game/modes/field/InfoHero.h"
#include "game/modes/field/MergeController.h"
#include "game/modes/production/BuffManager.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"

namespace {

// Codes are split by their order in HERO: everything above NOVICE11 counts as a hero, so a novice
// code has to sit at or below it.
bool IsHeroCode(HERO h) {
    return EnumToInt(h) > EnumToInt(HERO::NOVICE11);
}
// Lets UnitsOf return a reference even for a code that has no list.
const std::vector<AbsPlayerController*> kNoUnits;

// A pooled copy of the effect template as a child of the unit at the local point; null without the template.
engine::GameObject* AttachPooled(engine::GameObject* prefab, AbsPlayerController* unit,
                                 engine::Vector3 local) {
    engine::GameObject* go =
        prefab ? SimplePool::Spawn(prefab, unit->transform()->position(), engine::Quaternion::identity())
               : nullptr;
    if (!go) return nullptr;
    go->transform()->SetParent(unit->transform());
    go->transform()->SetLocalPosition(local);
    return go;
}

// The unit's hold and tutorial highlights back to their pools.
void ReturnHighlights(AbsPlayerController* unit) {
    for (engine::Ref<engine::GameObject>* fx : {&unit->effectSameTier, &unit->effectTut}) {
        // Both slots are emptied as they are returned, so calling this again for the same unit
        // gives nothing back twice.
        if (engine::GameObject* go = fx->get()) SimplePool::Despawn(go);
        fx->reset();
    }
}

// The listener key of every hub channel the field hears.
enum : std::uintptr_t {
    // AddListeners and RemoveListeners must use the same key for a channel, or the listener would
    // stay registered.
    kActiveClick = 1,
    kDeactiveClick,
    kFinishLoad,
    kFormation,
    kBuff,
    kStartReturn,
    kEndReturn,
    kStartRush,
    kEndRush
};
// The name the end of a return is scheduled under, which lets ReturnSequence cancel a pending one.
constexpr const char* kFinishReturnCall = "OnFinishReturn";

}  // namespace

// The fallback target list, given to units by Spawn when the scene has no competitors list.
PlayerInGameManager::PlayerInGameManager() : competitors_(std::make_shared<IObjectList>()) {}

PlayerInGameManager::~PlayerInGameManager() = default;

void PlayerInGameManager::OnCreated() {
    SingletonDestroy<PlayerInGameManager>::OnCreated();
    PlayerManagers::Register(MODE_PLAY::NORMAL_MODE, this);
    // Both callbacks look the field up when they are called and hold no pointer to it. A unit
    // placed this way is saved and marked new, and the result is false when there is no field or
    // Spawn refuses, as it does for a hero already standing.
    UserDataLinks::SpawnOnField = [](HERO code, engine::Vector3 at) {
        PlayerInGameManager* field = PlayerInGameManager::Peek();
        return field && field->Spawn(code, at, true, false, false, true) != nullptr;
    };
    UserDataLinks::FieldIsRushing = [] {
        return PlayerInGameManager::Peek() && PlayerInGameManager::Peek()->IsRush;
    };
}

void PlayerInGameManager::OnDestroy() {
    RemoveListeners();
    mergeController.reset();
    PlayerManagers::Unregister(MODE_PLAY::NORMAL_MODE, this);
    // If another field has become the instance, the callbacks are left in place for it.
    if (Peek() && Peek() != this) return;
    UserDataLinks::SpawnOnField = nullptr;
    UserDataLinks::FieldIsRushing = nullptr;
}

void PlayerInGameManager::Start() {
    // Seconds before auto-play may begin; ControlStep counts them down.
    timeDelayAuto = 2.0f;
    mergeController = std::make_unique<MergeController>(this);
    InitCamera();
    AddListeners();
}

void PlayerInGameManager::OnEnable() {
    // The first enable comes before Start and finds no mergeController, so Start does the
    // registering; later enables do it here.
    if (mergeController) AddListeners();
}

void PlayerInGameManager::OnDisable() {
    RemoveListeners();
}

void PlayerInGameManager::AddListeners() {
    EventGlobalManager* hub = EventGlobalManager::Instance();
    // The flag keeps a second call from registering everything twice.
    if (listening_ || !hub) return;
    listening_ = true;
    hub->OnActiveClickHero.AddListener(this, kActiveClick, [this](HERO h) { OnActiveSelectHero(h); });
    hub->OnDeactiveClickHero.AddListener(this, kDeactiveClick, [this] { OnDeactiveSelectHero(); });
    hub->OnFinishLoadScene.AddListener(this, kFinishLoad, [this] { OnFinishLoadScene(); });
    hub->OnUpdateFormation.AddListener(this, kFormation, [this] { ReloadHero(); });
    hub->OnUpdateBuff.AddListener(this, kBuff, [this] { UpdateBuff(); });
    hub->OnStartReturn.AddListener(this, kStartReturn, [this] { ReturnHero(); });
    hub->OnEndReturn.AddListener(this, kEndReturn, [this] { FinishReturnHero(); });
    hub->OnStartRush.AddListener(this, kStartRush, [this] { StartRush(); });
    hub->OnEndRush.AddListener(this, kEndRush, [this] { FinishRush(); });
}

void PlayerInGameManager::RemoveListeners() {
    if (!listening_) return;
    // Cleared even when the hub is already gone, so that a later enable can register again.
    listening_ = false;
    EventGlobalManager* hub = EventGlobalManager::Peek();
    if (!hub) return;
    hub->OnActiveClickHero.RemoveListener(this, kActiveClick);
    hub->OnDeactiveClickHero.RemoveListener(this, kDeactiveClick);
    hub->OnFinishLoadScene.RemoveListener(this, kFinishLoad);
    hub->OnUpdateFormation.RemoveListener(this, kFormation);
    hub->OnUpdateBuff.RemoveListener(this, kBuff);
    hub->OnStartReturn.RemoveListener(this, kStartReturn);
    hub->OnEndReturn.RemoveListener(this, kEndReturn);
    hub->OnStartRush.RemoveListener(this, kStartRush);
    hub->OnEndRush.RemoveListener(this, kEndRush);
}

void PlayerInGameManager::FreezeStage() {
    if (auto* stage = engine::Object::FindObjectOfType<LevelSpawnManager>()) stage->SetReturn(true);
    if (auto* bullets = SalvixBulletManager::Peek()) bullets->RemoveAllBulletAppear();
    // ResumeStage does not set this back; it asks the hub for a new level instead.
    Context::isInStage = false;
}

void PlayerInGameManager::ResumeStage() {
    if (auto* stage = engine::Object::FindObjectOfType<LevelSpawnManager>()) stage->SetReturn(false);
    if (auto* hub = EventGlobalManager::Instance()) hub->ClearAndSpawnNewLevel.Raise();
}

// IsRush blocks a second start while a rush runs and also holds auto-play in ControlStep until
// FinishRush clears it.
void PlayerInGameManager::StartRush() {
    if (IsRush) return;
    // The popup follows one second later while the units start at once. The lambda captures
    // nothing, so the coroutine does not depend on the lambda object outliving the wait.
    StartRoutine([]() -> engine::Routine {
        co_await engine::Wait(1.0);
        if (GUIManager* gui = GUIManager::Peek())
            if (UIPanel* popup = gui->NewPanel(UI_PANEL::PopupRush)) popup->OnAppear(0);
    });
    if (GUIManager* gui = GUIManager::Peek()) gui->ShowBallAndScreen(false);
    FreezeStage();
    IsRush = true;
    for (auto* list : {&ListNovices, &ListHeroes})
        for (AbsPlayerController* unit : *list)
            if (unit && unit->interfaceController)
                unit->interfaceController->StartRush(unit->transform()->position());
}

void PlayerInGameManager::FinishRush() {
    IsRush = false;
    if (GUIManager* gui = GUIManager::Peek()) gui->ShowBallAndScreen(true);
    ResumeStage();
    for (auto* list : {&ListNovices, &ListHeroes})
        for (AbsPlayerController* unit : *list)
            if (unit && unit->interfaceController) unit->interfaceController->EndRush();
}

// Spreads the starts of all units over three seconds at most, with no gap longer than 0.1. For
// example, 10 units give min(0.3, 0.1) = 0.1, and 60 units give 0.05. Zero units are answered
// separately to avoid the division.
float PlayerInGameManager::ReturnStagger(std::size_t units) {
    return units == 0 ? 0.1f : std::min(3.0f / static_cast<float>(units), 0.1f);
}

void PlayerInGameManager::ReturnHero() {
    StartRoutine(ReturnSequence());
}

// Starts the units' return one after another. The end is scheduled up front, kReturnSeconds from
// the beginning, and does not wait for the last unit to be started.
engine::Routine PlayerInGameManager::ReturnSequence() {
    isReturn = true;
    FreezeStage();
    if (GUIManager* gui = GUIManager::Peek()) gui->HideGUI();
    // A return begun while an earlier one is pending replaces its end, so OnEndReturn is not
    // raised by both timers.
    CancelInvoke(kFinishReturnCall);
    Invoke(kFinishReturnCall, kReturnSeconds, [] {
        if (auto* hub = EventGlobalManager::Instance()) hub->OnEndReturn.Raise();
    });
    UserProfile* user = UserProfile::Peek();
    const int zone = user && user->Campaign ? EnumToInt(user->Campaign->CurrentZone) : 0;
    if (PoolObjectManager* pool = PoolObjectManager::Peek())
        if (engine::GameObject* background = pool->ReturnBackground(zone))
            SimplePool::Spawn(background, engine::Vector3{}, engine::Quaternion::identity());
    const float delay = ReturnStagger(ListNovices.size() + ListHeroes.size());
    float skip = 0.0f;
    // Copies: a unit may leave the lists while the sequence waits.
    const std::vector<AbsPlayerController*> novices = ListNovices, heroes = ListHeroes;
    for (const auto* list : {&novices, &heroes}) {
        // The address of the list being walked tells heroes from novices; heroes get the sound and
        // a lower effect.
        const bool hero = list == &heroes;
        for (AbsPlayerController* unit : *list) {
            if (!unit || !unit->interfaceController) continue;
            if (hero) AudioAssistant::Shot(TYPE_SOUND::RETURN);
            PoolObjectManager::Spawn(
                &PoolObjectManager::fxReturn,
                unit->transform()->position() + engine::Vector3{0, hero ? -0.5f : -0.25f, 0});
            // Each unit is told how much waiting has gone before it: with a delay of 0.1 the units
            // receive 0, 0.1, 0.2 and so on. A skipped slot adds neither a wait nor an offset.
            unit->interfaceController->StartLerp(skip);
            co_await engine::Wait(delay);
            skip += delay;
        }
    }
}

// Runs on OnEndReturn, which the timer in ReturnSequence raises. isReturn falls only here, so
// presses on the field and auto-play stay off for the whole return.
void PlayerInGameManager::FinishReturnHero() {
    if (GUIManager* gui = GUIManager::Peek()) gui->ShowGUI();
    ResumeStage();
    isReturn = false;
    if (!TutorialHelper::IsShowingTut() && !TutorialHelper::IsDone(Tutorial::FirstUpgrade))
        PopupTutorial::Show(Tutorial::FirstUpgrade, 0);
}

void PlayerInGameManager::InitCamera() {
    mainCamera = engine::Camera::main();
    if (!mainCamera) return;
    // Viewport coordinates run from 0 to 1 starting at the lower left, so this point lies 70%
    // across and 30% of the view's height below the bottom edge, out of sight.
    engine::Vector3 p = mainCamera->ViewportToWorldPoint({0.7f, -0.3f, 0.0f});
    Context::posSpawnHero = {p.x, p.y, 0.0f};
}

const std::vector<AbsPlayerController*>& PlayerInGameManager::UnitsOf(HERO code) const {
    for (const auto& [c, units] : players)
        if (c == code) return units;
    return kNoUnits;
}

// Unlike UnitsOf, opens a list when the code has none, preferring one from spareLists_ that
// already has room. A list that empties keeps its entry in players. The returned reference holds
// only until players grows past its capacity.
std::vector<AbsPlayerController*>& PlayerInGameManager::ListOf(HERO code) {
    for (auto& [c, units] : players)
        if (c == code) return units;
    if (spareLists_.empty()) {
        players.emplace_back(code, std::vector<AbsPlayerController*>{});
    } else {
        players.emplace_back(code, std::move(spareLists_.back()));
        spareLists_.pop_back();
    }
    return players.back().second;
}

AbsPlayerController* PlayerInGameManager::FindHero(HERO codeName) const {
    // Spawn refuses a second hero of the same code, so the first match is the only one.
    for (AbsPlayerController* unit : ListHeroes)
        if (unit && unit->codeName == codeName) return unit;
    return nullptr;
}

// One living unit is enough for false; a field with no units counts as lost.
bool PlayerInGameManager::IsLose() const {
    for (const PlayerList* list : {&ListNovices, &ListHeroes})
        for (const AbsPlayerController* unit : *list)
            if (unit && !unit->IsDie()) return false;
    return true;
}

// The isAutoPlay flag alone is enough. Otherwise AutoPlayState must be on, together with either an
// end time still ahead in a loaded profile or the AUTO_PRODUCT buff.
bool PlayerInGameManager::IsAutoPlay() const {
    if (isAutoPlay) return true;
    const UserProfile* p = UserProfile::Peek();
    if (!p || !p->Production || !p->Production->AutoPlayState) return false;
    if (p->Loaded && p->Production->AutoPlayEndTime > engine::Clock::Current()->Now()) return true;
    // The same permanent buff the popup, the main screen and the offline reward show.
    return p->BuffData && p->BuffData->BuffAvailable(BUFF::AUTO_PRODUCT);
}

AbsPlayerController* PlayerInGameManager::MakeUnit(HERO codeName, engine::Vector3 position) {
    // A unit of the code that left the field earlier comes back first.
    for (auto& [code, spare] : pool_) {
        if (code != codeName) continue;
        while (!spare.empty()) {
            AbsPlayerController* unit = spare.back().get();
            spare.pop_back();
            // An empty reference is discarded and the next spare tried; when none is left, a new
            // unit is built below.
            if (!unit) continue;
            // Moved before it is activated, so that nothing run on enabling sees the place where
            // it was despawned.
            unit->transform()->SetPosition(position);
            unit->gameObject()->SetActive(true);
            return unit;
        }
    }
    return UnitFactory::Build(codeName, position);
}

// Puts a unit on the field and returns it, or returns null for NONE, TOTAL and a hero whose code
// already stands there. Novices of one code may stand together, which merging needs.
AbsPlayerController* PlayerInGameManager::Spawn(HERO codeName, engine::Vector3 position, bool isAddToData,
                                                bool isMerge, bool isSpawnOffline, bool isNew,
                                                bool isDoubleCombine, bool isDoubleSpawn) {
    if (codeName == HERO::NONE || codeName == HERO::TOTAL) return nullptr;
    const bool isHero = IsHeroCode(codeName);
    if (isHero && !UnitsOf(codeName).empty()) return nullptr;
    const AbsPlayerController* selected = Context::selectedHero.get();
    // While a hero is selected the other units sit at depth 5, set by OnActiveSelectHero, so a
    // newcomer joins them there; OnDeactiveSelectHero brings it back to 0.
    position.z = selected && IsHeroCode(selected->codeName) ? 5.0f : 0.0f;
    AbsPlayerController* unit = MakeUnit(codeName, position);
    // Gives 4 for a new unit, 2 for a merged one and 1 for any other, with isNew winning over
    // isMerge. A unit that is not saved or is spawned offline gets 0 whatever the other flags say,
    // as when ReloadHero passes isMerge with isAddToData false.
    unit->SetTypeAppear(isAddToData && !isSpawnOffline ? (isNew ? 4 : (isMerge ? 2 : 1)) : 0);
    UnitFactory::Bind(*unit, codeName, this);
    // The campaign's live enemies are what the main field's units aim at.
    ScenePlayController* scene = ScenePlayController::Instance();
    unit->Competitor = scene && scene->competitors ? scene->competitors : competitors_;
    UserProfile* p = UserProfile::Peek();
    if (!isHero) {
        ListNovices.push_back(unit);
        if (p && p->Formation && EnumToInt(codeName) > p->Formation->HighestNovice) {
            // The record only rises, so the scale steps below apply when a tier first becomes the
            // highest. Reaching NOVICE5 from a lower record stores scale 2, while NOVICE4 raises
            // the record and leaves the scale alone.
            p->Formation->HighestNovice = EnumToInt(codeName);
            int scale = -1;
            if (codeName == HERO::NOVICE3) scale = 1;
            if (codeName == HERO::NOVICE5) scale = 2;
            if (codeName == HERO::NOVICE7) scale = 3;
            if (codeName == HERO::NOVICE9) scale = 4;
            if (scale > 0 && p->Other) {
                p->Other->typeScaleHero = scale;
                p->Other->Save(false);
                // Resizes the novices already standing too, since the scale type applies to them
                // all.
                ReloadScaleHero();
            }
        }
        const float s = GetScale(codeName);
        unit->transform()->SetLocalScale({s, s, 1.0f});
    } else {
        // A hero takes the scale past 4, the highest novice step. With 5 stored the test is false,
        // and nothing is saved or resized again.
        if (p && p->Other && p->Other->typeScaleHero <= 4) {
            p->Other->typeScaleHero = 5;
            p->Other->Save(false);
            ReloadScaleHero();
        }
        ListHeroes.push_back(unit);
    }
    // A double combine wins when both flags are set.
    unit->typeCombine = isDoubleCombine ? 1 : (isDoubleSpawn ? 2 : 0);
    if (isNew)
        if (PoolObjectManager* pool = PoolObjectManager::Peek())
            AttachPooled(pool->labelNew.get(), unit, engine::Vector3::zero());
    ListOf(codeName).push_back(unit);
    // Must come after the unit is in players, because SaveFormation writes exactly what players
    // holds. The push flag is set for heroes only.
    if (isAddToData) SaveFormation(isHero);
    return unit;
}

// Takes units off the field and keeps them for reuse; null entries are skipped. The formation is
// not saved here, so a caller that wants the change recorded calls SaveFormation afterwards, as
// ReloadHero does.
void PlayerInGameManager::Despawn(std::initializer_list<AbsPlayerController*> units) {
    for (AbsPlayerController* unit : units) {
        if (!unit) continue;
        auto drop = [unit](std::vector<AbsPlayerController*>& list) {
            list.erase(std::remove(list.begin(), list.end(), unit), list.end());
        };
        drop(IsHeroCode(unit->codeName) ? ListHeroes : ListNovices);
        drop(ListOf(unit->codeName));
        if (Context::selectedHero.get() == unit) Context::selectedHero = nullptr;
        // The highlights come from pools of their own and must go back now, or they would reappear
        // with the unit when it is used again.
        ReturnHighlights(unit);
        // Kept for the next unit of its code: no object tree is built per merge or drop.
        engine::Tweens::Kill(unit->gameObject());
        unit->gameObject()->SetActive(false);
        Keep(unit);
    }
}

// Returns the code's spare list so that ReserveUnit can give it room; the reference holds only
// until pool_ grows past its capacity.
std::vector<engine::Ref<AbsPlayerController>>& PlayerInGameManager::Keep(AbsPlayerController* unit) {
    for (auto& [code, spare] : pool_)
        if (code == unit->codeName) {
            spare.emplace_back(unit);
            return spare;
        }
    pool_.emplace_back(unit->codeName, std::vector<engine::Ref<AbsPlayerController>>{unit});
    return pool_.back().second;
}

void PlayerInGameManager::ReserveUnits() {
    const ConfigManager* cfg = ConfigManager::Peek();
    if (!cfg || !cfg->HeroSystemCfg) return;
    // Room for a list per code, each for as many units as the field holds
    // now: a first appearance moves or grows no list.
    const BuffManager* buffs = BuffManager::Peek();
    // Without a BuffManager, or with a limit of zero, room for one unit is still reserved.
    const auto novices = static_cast<std::size_t>(std::max(buffs ? buffs->MaxNoviceInBattle : 0, 1));
    const auto heroes = static_cast<std::size_t>(std::max(buffs ? buffs->MaxHeroInBattle : 0, 1));
    ListNovices.reserve(novices);
    ListHeroes.reserve(heroes);
    players.reserve(cfg->HeroSystemCfg->ListHeroes.size());
    pool_.reserve(cfg->HeroSystemCfg->ListHeroes.size());
    // One ready list per configured code, which ListOf takes from the back as codes first appear.
    spareLists_.resize(cfg->HeroSystemCfg->ListHeroes.size());
    for (auto& list : spareLists_) list.reserve(std::max(novices, heroes));
    // Templates are prepared first, because a row that still has none is skipped in the loop
    // below.
    UnitTemplates::EnsureAll(*cfg->HeroSystemCfg);
    for (const HeroConfig& row : cfg->HeroSystemCfg->ListHeroes) {
        if (!engine::Template::Has(row.Prefab)) continue;
        // A merge takes two novices of one tier, so a tier's pair is built;
        // a hero stands once at most.
        const int code = EnumToInt(row.CodeName);
        const std::size_t wanted =
            code >= EnumToInt(HERO::NOVICE1) && code <= EnumToInt(HERO::NOVICE11) ? 2 : 1;
        // Read only to set the loop's starting count: ReserveUnit may add to pool_, after which
        // this iterator could be invalid.
        const auto waiting = std::find_if(pool_.begin(), pool_.end(),
                                          [&](const auto& entry) { return entry.first == row.CodeName; });
        // Tops the spares up instead of adding a fixed number: a novice tier with one unit waiting
        // gets one more, and with two waiting gets none. Units standing on the field are not
        // counted.
        for (std::size_t n = waiting == pool_.end() ? 0 : waiting->second.size(); n < wanted; ++n)
            ReserveUnit(row.CodeName, std::max(novices, heroes));
    }
}

void PlayerInGameManager::ReserveUnit(HERO code, std::size_t room) {
    AbsPlayerController* unit = UnitFactory::Build(code, engine::Vector3::zero());
    // Bound and set up once now, as its first spawn would, then waiting
    // like a unit that left the field.
    unit->SetTypeAppear(0);
    UnitFactory::Bind(*unit, code, this);
    engine::Tweens::Kill(unit->gameObject());
    unit->gameObject()->SetActive(false);
    // Room for a full field of this code, so that a later Despawn need not grow the list.
    Keep(unit).reserve(room);
}

// Rebuilds the whole saved formation from players instead of patching it. A unit absent from
// players drops out of the save, so callers must bring the lists up to date first.
void PlayerInGameManager::SaveFormation(bool isPush) {
    UserProfile* p = UserProfile::Peek();
    if (!p || !p->Formation) return;
    FormationData& f = *p->Formation;
    f.CampaignNovices.clear();
    f.CampaignFormation.clear();
    f.ResetNoviceNumber();
    for (const auto& [code, units] : players)
        for (AbsPlayerController* unit : units) {
            const engine::Vector3 at = unit->transform()->position();
            if (IsHeroCode(code)) {
                FormationUnit record(code);
                record.Position = at;
                f.CampaignFormation.push_back(record);
            } else {
                f.AddNovice(NoviceUnit{code, at});
            }
        }
    f.Save(isPush);
    // The main screen's novice slots redraw.
    if (auto* hub = EventGlobalManager::Peek()) hub->OnRefreshNoviceSlots.Raise();
}

// Brings the standing heroes in line with the saved formation: those no longer in it leave,
// missing ones are spawned, and the result is saved. Novices stay as they are.
void PlayerInGameManager::ReloadHero() {
    UserProfile* p = UserProfile::Peek();
    if (!p || !p->Formation) return;
    for (const auto& [code, units] : players)
        if (IsHeroCode(code) && !p->Formation->CheckCampaignFormationContainHero(code))
            for (AbsPlayerController* unit : std::vector<AbsPlayerController*>(units)) Despawn({unit});
    const std::vector<FormationUnit> formation = p->Formation->CampaignFormation;
    for (const FormationUnit& record : formation)
        if (!FindHero(record.CodeName)) {
            // A free spot is preferred to the recorded position, which serves only when there is
            // no GetPositionPlayer.
            engine::Vector3 at =
                GetPositionPlayer::Peek() ? GetPositionPlayer::Peek()->GetEmptyPosition() : record.Position;
            // Not added to the data here, so the formation is not rewritten halfway through; the
            // single save follows the loop.
            Spawn(record.CodeName, at, false, true);
        }
    SaveFormation(true);
}

void PlayerInGameManager::UpdateBuff() {
    if (mergeController) mergeController->UpdateBuff();
}

float PlayerInGameManager::GetScale(HERO codeName) const {
    const UserProfile* p = UserProfile::Peek();
    // Without a profile or its Other data, scale type 0 is used.
    return Context::GetScaleNovice(p && p->Other ? p->Other->typeScaleHero : 0, codeName);
}

void PlayerInGameManager::ReloadScaleHero() {
    for (AbsPlayerController* unit : ListNovices) {
        const float s = GetScale(unit->codeName);
        unit->transform()->SetLocalScale({s, s, 1.0f});
    }
}

void PlayerInGameManager::OnFinishLoadScene() {
    InitCamera();
    UserProfile* p = UserProfile::Peek();
    if (!p || !p->Formation) return;
    GetPositionPlayer* spots = GetPositionPlayer::Peek();
    const float xMin = spots ? spots->posXMoveMin : 0.0f;
    const std::vector<NoviceUnit> novices = p->Formation->CampaignNovices;
    for (const NoviceUnit& n : novices) {
        // The band includes xMin but not 0; a novice outside it is given an empty spot. Without
        // spots xMin is 0 and nothing can be in the band, so the test below then keeps the saved
        // position.
        const bool inBand = n.Position.x >= xMin && n.Position.x < 0.0f;
        Spawn(n.CodeName, inBand || !spots ? n.Position : spots->GetEmptyPosition());
    }
    for (FormationUnit& h : p->Formation->CampaignFormation) {
        // Heroes are pulled to the nearest edge instead of being moved to a free spot: with xMin
        // at -4, an x of -6 becomes -4 and 1 becomes 0. The stored record changes as well. xMin
        // must not be above 0, which std::clamp requires.
        h.Position.x = std::clamp(h.Position.x, xMin, 0.0f);
        const FormationUnit record = h;
        Spawn(record.CodeName, record.Position);
    }
}

// Sets the selected unit apart. Other heroes and all novices go to depth 5, while the selected
// hero keeps its depth, gets the info marker and has its bar activated.
void PlayerInGameManager::OnActiveSelectHero(HERO hero) {
    auto showInfo = [this](AbsPlayerController* unit) {
        PoolObjectManager* pool = PoolObjectManager::Peek();
        engine::GameObject* marker =
            pool ? AttachPooled(pool->infoHero.get(), unit, engine::Vector3::zero()) : nullptr;
        if (!marker) return;
        // The old marker goes back only once a new one has been obtained, so without a template
        // the present panel stays.
        if (infoHero) SimplePool::Despawn(infoHero->gameObject());
        infoHero = InfoHero::Ensure(*marker);
        infoHero->Init();
    };
    for (AbsPlayerController* unit : ListHeroes) {
        HealthPlayerBar* bar = unit->interfaceController ? unit->interfaceController->healthBar : nullptr;
        if (unit->codeName == hero) {
            showInfo(unit);
            if (bar) bar->ActiveHero();
            continue;
        }
        engine::Vector3 at = unit->transform()->position();
        unit->transform()->SetPosition({at.x, at.y, 5.0f});
        if (bar) bar->DeactiveHero();
    }
    for (AbsPlayerController* unit : ListNovices) {
        engine::Vector3 at = unit->transform()->position();
        unit->transform()->SetPosition({at.x, at.y, 5.0f});
        // Several novices can share a code, so the held unit itself is compared as well; for
        // heroes the code is enough.
        if (unit->codeName == hero && Context::selectedHero.get() == unit) showInfo(unit);
    }
}

void PlayerInGameManager::OnDeactiveSelectHero() {
    for (const PlayerList* list : {&ListHeroes, &ListNovices})
        for (AbsPlayerController* unit : *list) {
            // Depth 0 is also where Spawn puts units while no hero is selected.
            engine::Vector3 at = unit->transform()->position();
            unit->transform()->SetPosition({at.x, at.y, 0.0f});
            if (IsHeroCode(unit->codeName) && unit->interfaceController &&
                unit->interfaceController->healthBar)
                unit->interfaceController->healthBar->DeactiveHero();
        }
    // The hold's highlights and info panel go with it.
    for (AbsPlayerController* unit : ListNovices) ReturnHighlights(unit);
    if (infoHero) SimplePool::Despawn(infoHero->gameObject());
    infoHero = nullptr;
}

// Tells whether a press may reach the field although a GUI element lies under the pointer. That
// holds when the Novice1_1 object is among the tutorial's current targets, or at the listed steps:
// in DoubleTapMerge step 3 passes, while step 4 passes only through the target test.
bool PlayerInGameManager::TutorialLetsFieldBeTouched() {
    if (!TutorialHelper::IsShowingTut()) return false;
    const Tutorial tut = TutorialHelper::ShowingTut();
    const int step = TutorialHelper::ShowingStep();
    if (TutorialHelper* helper = TutorialHelper::Peek()) {
        auto novice = helper->TutObjs.find(TutObj::Novice1_1);
        if (novice != helper->TutObjs.end() && novice->second)
            for (const auto& target : helper->currentObjs)
                if (target.get() == novice->second.get()) return true;
    }
    auto in = [step](std::initializer_list<int> steps) {
        for (int s : steps)
            if (s == step) return true;
        return false;
    };
    return (tut == Tutorial::DispatchAndMerge && in({10, 11, 13})) ||
           (tut == Tutorial::DoubleTapMerge && in({0, 3, 6, 12, 14, 17})) ||
           (tut == Tutorial::FirstHero && step == 2);
}

void PlayerInGameManager::LateUpdate() {
    ControlStep(engine::Time::deltaTime());
}

// Emits pointer events first and ticks auto-play after. Only the press is filtered; moves and
// releases are emitted even when their press was held back, so listeners have to know themselves
// whether a press came.
void PlayerInGameManager::ControlStep(float dt) {
    using engine::ui::Input;
    auto worldPoint = [this] {
        // When InitCamera found no camera the current main one is tried, and with none at all the
        // point is the origin. The depth is dropped so that the point lies on the field's plane.
        engine::Camera* cam = mainCamera ? mainCamera : engine::Camera::main();
        engine::Vector2 screen = Input::mousePosition();
        engine::Vector3 p = cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : engine::Vector3{};
        return engine::Vector3{p.x, p.y, 0.0f};
    };
    if (Input::GetMouseButtonDown(0)) {
        if (isReturn) return;
        GUIManager* gui = GUIManager::Peek();
        if (!gui || !gui->HasElementAtMousePos() || TutorialLetsFieldBeTouched())
            OnControlDown.Emit(worldPoint());
    }
    if (Input::GetMouseButton(0)) OnControlMove.Emit(worldPoint());
    if (Input::GetMouseButtonUp(0)) OnControlUp.Emit(worldPoint());
    // The auto-play tick.
    if (timeDelayAuto > 0.0f) {
        timeDelayAuto -= dt;
        // The frame that uses up the delay returns as well, so auto-play time begins to add up on
        // the next one.
        return;
    }
    // Time already gathered is kept while auto-play is off or held, and counting goes on from
    // there.
    if (!IsAutoPlay() || isReturn || IsRush) return;
    timeSinceLastAutoPlay += dt;
    if (timeSinceLastAutoPlay > AUTO_PLAY_DELAY_TIME) {
        // Restarts from zero and drops any excess, so one long frame raises a single auto-play
        // event instead of several.
        timeSinceLastAutoPlay = 0.0f;
        if (auto* hub = EventGlobalManager::Instance()) hub->OnAutoPlayFrame.Raise();
    }
}
