/*
 * Keeps a stock of ready ships that refills over time and turns each opening into a novice on the
 * field. Update handles taps and production; a tap or the auto play event leads to AutoPlayAction,
 * which starts the animation and runs Spawn 0.2 s later. Only Spawn takes a ship from the stock,
 * once the unit is really placed. Dispatching also drives the ship tier, which advances when
 * enough novices were received. Limits and timings come from BuffManager, and the tier and its
 * count live in ProductData.
 */
#include "game/modes/production/ShipController.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "game/battle/AbsPlayerController.h"
#include "game/config/ConfigManager.h"
#include "game/config/ProductConfig.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/core/Utils.h"
#include "game/data/FormationData.h"
#include "game/data/ProductData.h"
#include "game/data/ProductionActions.h"
#include "game/data/QuestData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "game/modes/field/PopupMergeHero.h"
#include "game/modes/production/BuffManager.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UIPanel.h"

namespace {

// Lambdas cannot be compared, so each listener is added under a key and OnDisable removes it by
// the same key.
enum : std::uintptr_t { kAuto = 1, kLanguage, kNewDay };

// Switching off first makes the effect start from the beginning even if it is still active from
// the last opening; SetActive(true) alone would leave it running as it was.
void Restart(const engine::Ref<engine::GameObject>& fx) {
    if (engine::GameObject* go = fx.get()) {
        go->SetActive(false);
        go->SetActive(true);
    }
}

void SetActive(const engine::Ref<engine::GameObject>& fx, bool on) {
    if (engine::GameObject* go = fx.get()) go->SetActive(on);
}

// Without a field this is false, and Spawn then places nothing. With a field but no BuffManager
// the cap is 0, so the field counts as full.
bool FieldIsFull() {
    const PlayerInGameManager* field = PlayerInGameManager::Peek();
    const BuffManager* buffs = BuffManager::Peek();
    const int cap = buffs ? buffs->MaxNoviceInBattle : 0;
    return field && static_cast<int>(field->GetPlayerNormal().size()) >= cap;
}

}  // namespace

const ProductConfig* ShipController::ProductCfg() const {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->ProductCfg.get() : nullptr;
}

ProductData* ShipController::Product() const {
    UserProfile* p = UserProfile::Peek();
    return p ? p->Production.get() : nullptr;
}

// Without a BuffManager the cap is 0, and ProduceShip adds nothing.
int ShipController::MaxPreProducedShip() const {
    return BuffManager::Peek() ? BuffManager::Peek()->MaxHeroBall : 0;
}

// Can be 0 when there is no BuffManager, so callers test it before dividing by it.
float ShipController::ProduceTime() const {
    return BuffManager::Peek() ? BuffManager::Peek()->ProductBallTime : 0.0f;
}

// listening_ keeps the listeners from being added twice. It is set only once a hub was found, so a
// later enable can still register.
void ShipController::OnEnable() {
    EventGlobalManager* hub = EventGlobalManager::Instance();
    if (listening_ || !hub) return;
    listening_ = true;
    hub->OnAutoPlayFrame.AddListener(this, kAuto, [this] { OnAuto(); });
    hub->OnChangeLanguage.AddListener(this, kLanguage, [this] { ShowTierInfo(); });
    hub->OnResetNewDay.AddListener(this, kNewDay, [this] { ShowTierInfo(); });
}

void ShipController::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    if (EventGlobalManager* hub = EventGlobalManager::Peek()) {
        hub->OnAutoPlayFrame.RemoveListener(this, kAuto);
        hub->OnChangeLanguage.RemoveListener(this, kLanguage);
        hub->OnResetNewDay.RemoveListener(this, kNewDay);
    }
}

void ShipController::Start() {
    // Every launch begins with a full ship.
    lastShipAddedTimestamp = engine::Clock::Current()->Now();
    // Starting at the cap sends UpdateProducedShip into its full branch, which also fills the bar.
    totalPreProducedShip = MaxPreProducedShip();
    UpdateProducedShip();
    // The tier is settled before the label is written, so the label shows the final one. It is
    // then hidden until SetTierInfoActive(true).
    UpdateShipTier();
    ShowTierInfo();
    SetTierInfoActive(false);
}

void ShipController::Update() {
    // A press on the ship's box is a tap on the ship.
    if (engine::ui::Input::GetMouseButtonDown(0))
        if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>())
            if (engine::Camera* cam = engine::Camera::main()) {
                const engine::Vector2 s = engine::ui::Input::mousePosition();
                // Only x and y are compared with the box; the depth of the converted point plays
                // no part.
                engine::Vector3 p = cam->ScreenToWorldPoint({s.x, s.y, 0.0f});
                const engine::Bounds b = box->bounds();
                if (p.x >= b.min().x && p.x <= b.max().x && p.y >= b.min().y && p.y <= b.max().y) OnTap();
            }
    ProduceShip();
    // Releases the lock set by AutoPlayAction once the opening delay is over, so the next tap or
    // auto play can open a ship.
    if (shipOpenDelay > 0.0f) {
        shipOpenDelay -= engine::Time::deltaTime();
        if (shipOpenDelay <= 0.0f) isOpenning = false;
    }
}

void ShipController::LateUpdate() {
    // The dropped unit shows from its second frame on.
    if (AbsPlayerController* unit = hidden_.get()) unit->transform()->SetLocalScale(hiddenScale_);
    // Cleared so the scale is restored once only; otherwise each frame would overwrite later scale
    // changes of the unit.
    hidden_.reset();
}

void ShipController::RefreshInfo() {
    if (shipInfo)
        shipInfo->SetText(StringExtensions::FillFormat(
            "{0} / {1}", {std::to_string(totalPreProducedShip), std::to_string(MaxPreProducedShip())}));
}

// Progress restarts at 0 and any overshoot is dropped: with a period of 10 s, a ship added at
// 10.02 s does not carry the 0.02 s over.
void ShipController::AddNewShip() {
    produceTimePassed = 0.0f;
    ++totalPreProducedShip;
    RefreshInfo();
}

// At the cap the timer stands still. Below it, time is added until a full period is reached, and
// the ship itself is added by the following call.
void ShipController::ProduceShip() {
    if (totalPreProducedShip >= MaxPreProducedShip()) return;
    if (produceTimePassed >= ProduceTime()) {
        AddNewShip();
        return;
    }
    ProductData* data = Product();
    // Read again each frame, so a boost that starts or ends changes the speed at once. With effect
    // 2, a period of 10 s passes in 5 s of play.
    activeProductionBoost = data ? data->GetCurrentBoostCfg() : nullptr;
    float dt = engine::Time::deltaTime();
    if (activeProductionBoost) dt *= activeProductionBoost->Effect;
    produceTimePassed += dt;
    if (processBar && ProduceTime() > 0.0f) processBar->SetFillAmount(produceTimePassed / ProduceTime());
}

// Catches up by the clock instead of by frames. With a period of 10 s, 25 s since the timestamp
// and an empty stock with room for 5, it adds 2 ships and keeps 5 s of progress. A clock set back
// counts as no time passed.
void ShipController::UpdateProducedShip() {
    const engine::DateTime now = engine::Clock::Current()->Now();
    const double elapsed = std::max(0.0, (now - lastShipAddedTimestamp).TotalSeconds());
    const float period = ProduceTime();
    if (period > 0.0f) totalPreProducedShip += static_cast<std::int64_t>(std::floor(elapsed / period));
    if (period > 0.0f && totalPreProducedShip < MaxPreProducedShip()) {
        produceTimePassed = static_cast<float>(std::fmod(elapsed, static_cast<double>(period)));
        // Dated back by the unfinished part, so that the next catch-up counts it again; using now
        // would lose those 5 s.
        lastShipAddedTimestamp = now.AddSeconds(-produceTimePassed);
    } else {
        // The whole periods may have gone past the cap, so the surplus is cut off here. With no
        // valid period the stock is simply filled.
        totalPreProducedShip = std::min<std::int64_t>(totalPreProducedShip, MaxPreProducedShip());
        if (period <= 0.0f) totalPreProducedShip = MaxPreProducedShip();
        produceTimePassed = period;
        lastShipAddedTimestamp = now;
    }
    if (processBar) processBar->SetFillAmount(period > 0.0f ? produceTimePassed / period : 1.0f);
    RefreshInfo();
}

// UI under the pointer normally swallows the tap. During a tutorial the ship still opens if the
// current step lists it as a target, or if the step is one of those named below.
void ShipController::OnTap() {
    GUIManager* gui = GUIManager::Peek();
    if (gui && gui->HasElementAtMousePos()) {
        if (!TutorialHelper::IsShowingTut()) return;
        const Tutorial tut = TutorialHelper::ShowingTut();
        const int step = TutorialHelper::ShowingStep();
        bool lists = false;
        if (TutorialHelper* helper = TutorialHelper::Peek())
            for (const auto& target : helper->currentObjs)
                if (target.get() == gameObject()) lists = true;
        // These step numbers are positions in the two tutorials; adding or removing a step there
        // means adjusting them here.
        const bool allowed =
            lists || (tut == Tutorial::DispatchAndMerge && (step == 10 || step == 11 || step == 13)) ||
            (tut == Tutorial::DoubleTapMerge &&
             (step == 0 || step == 3 || step == 6 || step == 14 || step == 17));
        if (!allowed) return;
    }
    OpenShip();
}

// The way in for a tap: unlike OnAuto it plays a sound and explains a full field, because the
// player asked for the opening.
void ShipController::OpenShip() {
    if (FieldIsFull()) {
        if (UserDataLinks::ShowWarning) UserDataLinks::ShowWarning("MaxNoviceWarning", 2.0f);
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::OPEN_SHIP);
    AutoPlayAction();
    if (auto* hub = EventGlobalManager::Instance()) hub->OpenSuppliesBox.Raise();
}

// Auto play skips its turn without a message while the field is rushing, returning or full, since
// this event keeps coming.
void ShipController::OnAuto() {
    const PlayerInGameManager* field = PlayerInGameManager::Peek();
    if (field && (field->IsRush || field->isReturn)) return;
    if (FieldIsFull()) return;
    AutoPlayAction();
    if (auto* hub = EventGlobalManager::Instance()) hub->OpenSuppliesBox.Raise();
}

void ShipController::AutoPlayAction() {
    // The stock is not reduced until Spawn, so isOpenning is what keeps quick taps from starting
    // several openings for the same ship.
    if (totalPreProducedShip <= 0 || isOpenning) return;
    isOpenning = true;
    if (animator) animator->Play("Open", 0, 0.0f);
    Restart(effectGrowLight);
    SetActive(effectKhoi1, true);
    SetActive(effectKhoi2, true);
    SetActive(currentRay, false);
    StartRoutine(Context::IECallback(0.2f, [this] { Spawn(); }));
    // Equal to the delay of the Spawn routine above; change both together, or the lock and the
    // drop drift apart.
    shipOpenDelay = 0.2f;
    if (auto* hub = EventGlobalManager::Instance()) hub->OnDispatchNovice.Raise();
}

void ShipController::Spawn() {
    CheckSpawnSuppliesBox();
    // Tested again because the stock may have changed during the 0.2 s since the opening began.
    if (totalPreProducedShip < 1) {
        Restart(effectGrowLight);
        return;
    }
    const BuffManager* buffs = BuffManager::Peek();
    // A percentage compared with a roll from 0 up: a chance of 0 never gives NOVICE2, and a chance
    // of 25 gives it for rolls 0 to 24.
    const float chance = buffs ? buffs->Tier2AppearChance : 0.0f;
    const HERO code =
        chance > static_cast<float>(engine::Random::Range(0, 100)) ? HERO::NOVICE2 : HERO::NOVICE1;
    PlayerInGameManager* field = PlayerInGameManager::Peek();
    const engine::Vector3 at = transform()->position() + engine::Vector3{0.4f, 0.0f, 0.0f};
    AbsPlayerController* unit = nullptr;
    // Writes to unit by reference and reports whether the placement worked. Since unit is read
    // right after DispatchNovice, that call has to run place before it returns.
    auto place = [&] {
        unit =
            field ? field->Spawn(code, at, true, false, false, false, false, code == HERO::NOVICE2) : nullptr;
        return unit != nullptr;
    };
    if (UserProfile* p = UserProfile::Peek())
        ProductionActions::DispatchNovice(*p, place, [this] { UpdateShipTier(); });
    else
        place();
    Restart(effectGrowLight);
    // A failed placement leaves here, before the stock is reduced, so it costs no ship.
    if (!unit) return;
    // The scale is saved before it is set to zero, because LateUpdate needs the original to show
    // the unit again.
    hiddenScale_ = unit->transform()->localScale();
    unit->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    hidden_ = unit;
    --totalPreProducedShip;
    RefreshInfo();
    ShowTierInfo();
    // The drop a tutorial step waits for.
    if (TutorialHelper::IsShowingTut() && TutorialHelper::ShowingTut() == Tutorial::DispatchAndMerge) {
        const int step = TutorialHelper::ShowingStep();
        const UserProfile* p = UserProfile::Peek();
        // Step 2 moves on with any placed unit, while step 5 waits until CampaignNovices holds at
        // least five.
        if (step == 2) {
            // The next step waits for this popup to close.
            PopupTutorial::NextStep();
            PopupMergeHero::Show(HERO::NOVICE1, false, 0.4f, nullptr, RESOURCE::NOVICE_PIECE);
        } else if (step == 5 && p && p->Formation && p->Formation->CampaignNovices.size() > 4) {
            PopupTutorial::NextStep();
        }
    }
}

// The count has to go beyond the limit: with a limit of 50, the 50th novice changes nothing and
// the 51st raises the tier. One call raises it by one at most, and the count then restarts at 0
// without carrying anything over.
void ShipController::UpdateShipTier() {
    ProductData* data = Product();
    const ProductConfig* cfg = ProductCfg();
    BuffManager* buffs = BuffManager::Peek();
    if (!data || !cfg || !buffs || data->CurrentTierNoviceReceived <= buffs->ProductLimit) return;
    // The last index of the limit table is the highest tier: with 10 entries, tier 9 stays.
    if (data->CurrentTier >= static_cast<int>(cfg->ProductLimit.size()) - 1) return;
    ++data->CurrentTier;
    // Runs after the tier was raised, so the buffs are refreshed for the new tier and not the old
    // one.
    buffs->UpdateBuff();
    data->CurrentTierNoviceReceived = 0;
    data->Save(true);
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateShipTier.Raise();
}

void ShipController::ShowTierInfo() {
    if (!shipTierLb) return;
    const ProductData* data = Product();
    shipTierLb->SetText(
        StringExtensions::FillFormat(Localization::Get(std::string_view("BallTier")),
                                     {Utils::GetRomanNumeralsForShipTier(data ? data->CurrentTier : 0)}));
}

void ShipController::SetTierInfoActive(bool on) {
    if (shipTierLb) shipTierLb->gameObject()->SetActive(on);
}

// The tier is the index into effRayline; a tier without an entry leaves currentRay unchanged.
// AutoPlayAction switches the chosen ray off at the next opening.
void ShipController::ActiveRayline() {
    const ProductData* data = Product();
    const int tier = data ? data->CurrentTier : 0;
    if (tier < 0 || tier >= static_cast<int>(effRayline.size())) return;
    currentRay = effRayline[static_cast<std::size_t>(tier)];
    SetActive(currentRay, true);
}

// Rolled at the start of every Spawn, even if no unit follows. Rolls 0 to 10 out of about 200
// succeed, near 5.5 percent. It only raises the event and does not itself count towards the daily
// limit.
void ShipController::CheckSpawnSuppliesBox() {
    const ProductData* data = Product();
    const ProductConfig* cfg = ProductCfg();
    if (!data || !cfg || data->SuppliesReceived >= cfg->MaxSuppliesPerDay) return;
    if (engine::Random::Range(0, 200) <= 10)
        if (auto* hub = EventGlobalManager::Instance()) hub->ActiveSuppliesBox.Raise();
}
