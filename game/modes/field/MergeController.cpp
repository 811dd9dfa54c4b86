/*
 * Turns presses, drags and releases on the field into merges, and runs auto play through the same
 * merge step. A release ends in a drop merge, a double-tap merge or a saved position, while auto
 * play flies two equal novices together on its own. Each way locks both units with
 * SetCanMerge(false) and ends in Merge, which removes the pair and branches by code: below
 * NOVICE10 to the novice rules, otherwise to the hero draw. isMerging covers a double tap's
 * flight; autoPair_ and tweens hold the auto-play pair, which a manual merge must cancel before
 * taking one of its units.
 */
#include "game/modes/field/MergeController.h"

#include <cmath>
#include <map>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/GetPositionPlayer.h"
#include "game/battle/MovePlayerController.h"
#include "game/battle/PoolObjectManager.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/IAPSystem.h"
#include "game/config/ProductConfig.h"
#include "game/config/ShopPack.h"
#include "game/config/SubsystemConfig.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/SimplePool.h"
#include "game/data/FormationData.h"
#include "game/data/MergeActions.h"
#include "game/data/OtherData.h"
#include "game/data/SaleLegendData.h"
#include "game/data/UserProfile.h"
#include "game/modes/field/MergeFxManager.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "game/modes/field/PopupMergeHero.h"
#include "game/modes/production/BuffManager.h"
#include "game/shop/PopupSaleHero.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"

namespace {

int Code(HERO h) {
    return EnumToInt(h);
}
// Relies on the order of the enum: codes after NOVICE11 are heroes.
bool IsHeroCode(HERO h) {
    return Code(h) > Code(HERO::NOVICE11);
}
// Callers test chance > roll, so a roll equal to the chance fails: a chance of 25 passes on 24 and
// fails on 25.
int Roll100() {
    return engine::Random::Range(0, 100);
}

bool TutorialAt(Tutorial tut, int step) {
    return TutorialHelper::IsShowingTut() && TutorialHelper::ShowingTut() == tut &&
           TutorialHelper::ShowingStep() == step;
}

// Null while the configuration or its hero table is not loaded; callers then show nothing.
const HeroConfig* RowOf(HERO code) {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(code) : nullptr;
}

engine::Vector3 PositionOf(const AbsPlayerController* u) {
    return u->transform()->position();
}

// The small merge effect beside where the result stands.
void ShowMergeEffect(engine::Vector3 at) {
    // Without the pool manager the merge goes on with no effect. For a result at (-3, 1) the
    // effect stands at (-3.4, 1.2).
    if (PoolObjectManager* pool = PoolObjectManager::Peek())
        SimplePool::Spawn(pool->effMerge.get(), {at.x - 0.4f, at.y + 0.2f, 1.0f},
                          engine::Quaternion::identity());
}

}  // namespace

MergeController::MergeController(PlayerInGameManager* manager) : playerManager(manager) {
    if (BuffManager* buffs = BuffManager::Peek()) doubleMergeChance = buffs->DoubleCombineChance;
    manager->OnControlDown.Connect([this](engine::Vector3 p) { FindCurrentControlledNovice(p); });
    manager->OnControlUp.Connect([this](engine::Vector3 p) { ManualMerge(p); });
    manager->OnControlMove.Connect([this](engine::Vector3 p) { MoveHero(p); });
    // The pair (this, 1) names this listener; the destructor passes the same pair to take it off
    // again.
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnAutoPlayFrame.AddListener(this, 1, [this] { AutoPlay(); });
}

MergeController::~MergeController() {
    // The callbacks of these moves use this object, so they must not run once it is gone.
    for (engine::Tween& t : tweens) t.Kill();
    if (auto* hub = EventGlobalManager::Peek()) hub->OnAutoPlayFrame.RemoveListener(this, 1);
}

void MergeController::UpdateBuff() {
    // The chance is a copy, so it goes stale until this is called after a buff change. With no
    // BuffManager the last value stays.
    if (BuffManager* buffs = BuffManager::Peek()) doubleMergeChance = buffs->DoubleCombineChance;
}

// ---- controls ----------------------------------------------------------------------------

void MergeController::FindCurrentControlledNovice(engine::Vector3 point) {
    // While a double-tap pair is in flight a press must not replace the held unit or its offset.
    if (isMerging) return;
    isShowHighlight = false;
    // The mergeable unit whose body lies within 0.01 of the point, nearest by |dx| + |dy| below 1.
    AbsPlayerController* chosen = nullptr;
    // Starting at 1 makes the distance limit and the search for the nearest one test. The
    // comparison is strict, so on a tie the first unit found stays, and novices are searched
    // before heroes.
    float best = 1.0f;
    for (const std::vector<AbsPlayerController*>* list :
         {&playerManager->ListNovices, &playerManager->ListHeroes})
        for (AbsPlayerController* u : *list) {
            if (!u || !u->CanMerge()) continue;
            const engine::Vector3 at = PositionOf(u);
            // A unit without a box skips the bounds test and is judged by distance alone.
            if (auto* box = u->GetComponent<engine::BoxCollider2D>()) {
                const engine::Bounds b = box->bounds();
                if (point.x < b.min().x - 0.01f || point.x > b.max().x + 0.01f ||
                    point.y < b.min().y - 0.01f || point.y > b.max().y + 0.01f)
                    continue;
            }
            const float d = std::fabs(at.x - point.x) + std::fabs(at.y - point.y);
            if (d < best) {
                best = d;
                chosen = u;
                // The gap between finger and unit is kept so the unit does not jump when dragged:
                // a press at (-3, 1) on a unit at (-2.8, 1.1) stores (0.2, 0.1), which MoveHero
                // adds back. It reads x and y only.
                offset = {at.x - point.x, at.y - point.y, 5.0f};
            }
        }
    // posClick still holds the previous press here, so this test must come before it is
    // overwritten below. A press 0.1 away on both axes counts as a second tap; one 0.3 away on
    // either axis does not.
    if (chosen && std::fabs(point.x - posClick.x) <= MAX_TOUCH_DISTANCE &&
        std::fabs(point.y - posClick.y) <= MAX_TOUCH_DISTANCE)
        isCheckDoubleClick = true;
    firstClickTimeStamp = engine::Time::unscaledTime();
    currentControlledNovice = chosen;
    posClick = point;
    if (chosen) {
        // The selection is shared through Context, where the info panel looks for its unit; the
        // release clears it. Resetting the timer starts the hold delays afresh for this unit.
        Context::selectedHero = chosen;
        timeDelayShowInfo = 0.0f;
        cacheHeroSelect = chosen->codeName;
    }
}

void MergeController::MoveHero(engine::Vector3 point) {
    // This tutorial step asks for a double tap, so dragging is switched off, hold timers included.
    if (TutorialAt(Tutorial::DoubleTapMerge, 12)) return;
    // One timer drives two delays: at 0.2 s of holding, novices of the same tier are marked, and
    // at 1 s the click event goes out. Once the sum reaches 1 the block is skipped, so the event
    // is raised at most once per hold.
    if (timeDelayShowInfo < 1.0f) {
        timeDelayShowInfo += engine::Time::deltaTime();
        // The code cached at the press must still match the held unit; otherwise neither the event
        // nor the marking happens.
        const bool held = currentControlledNovice && cacheHeroSelect == currentControlledNovice->codeName;
        if (timeDelayShowInfo >= 1.0f && cacheHeroSelect != HERO::NONE && held) {
            if (auto* hub = EventGlobalManager::Instance()) hub->OnActiveClickHero.Raise(cacheHeroSelect);
            // A second pass picks up units of the tier that joined since the first one; those
            // already marked are skipped.
            if (!IsHeroCode(cacheHeroSelect)) HightlightSameTier();
        }
        if (timeDelayShowInfo >= 0.2f && !isShowHighlight) {
            isShowHighlight = true;
            if (held && !IsHeroCode(cacheHeroSelect)) HightlightSameTier();
        }
    }
    if (!currentControlledNovice) return;
    // The unit is kept at x 0 or left of it, and not left of the grid's own limit. A target of
    // (0.8, 2.0) becomes (0, 1.4). Without a grid, xMin equals x and the left side has no limit.
    float x = point.x + offset.x;
    if (x > 0.0f) x = 0.0f;
    const float xMin = GetPositionPlayer::Peek() ? GetPositionPlayer::Peek()->posXMoveMin : x;
    if (x < xMin) x = xMin;
    const float y = std::clamp(point.y + offset.y, posYMoveMin, posYMoveMax);
    newPos = {x, y, 0.0f};
    // Units with a move controller are moved through it; the others have their position set
    // directly.
    if (currentControlledNovice->moveController)
        currentControlledNovice->moveController->Move(newPos);
    else
        currentControlledNovice->transform()->SetPosition(newPos);
}

void MergeController::HightlightSameTier() {
    AbsPlayerController* held = currentControlledNovice;
    if (!held) return;
    for (AbsPlayerController* u : playerManager->UnitsOf(held->codeName)) {
        // effectSameTier doubles as the mark that a unit already has its marker, so repeated calls
        // do not stack effects.
        if (u == held || u->effectSameTier) continue;
        // A pooled marker at the unit's body centre; returned when the hold ends.
        PoolObjectManager* pool = PoolObjectManager::Peek();
        engine::GameObject* marker =
            pool ? SimplePool::Spawn(pool->fxSameTier.get(), PositionOf(u), engine::Quaternion::identity())
                 : nullptr;
        if (!marker) continue;
        // As a child the marker follows its unit. The local position must be set after the parent,
        // since it is relative to it; without a box the centre stays at the unit's origin.
        marker->transform()->SetParent(u->transform());
        engine::Vector2 centre;
        if (auto* box = u->GetComponent<engine::BoxCollider2D>()) centre = box->offset();
        marker->transform()->SetLocalPosition({centre.x, centre.y, 0.0f});
        u->effectSameTier = marker;
    }
}

void MergeController::LetGo() {
    // Drops the raw pointers as well as the flag: after a merge they would still point at units
    // that have left the field. The double-tap flag is not touched here.
    isMerging = false;
    currentControlledNovice = nullptr;
    targetMergeNovice = nullptr;
}

void MergeController::ManualMerge(engine::Vector3) {
    // The pointer's own position is not used: the drop is judged by where the held unit stands,
    // which can differ after clamping.
    AbsPlayerController* held = currentControlledNovice;
    // Raised for each release of a held unit, even when the hold was too short for the matching
    // activate event.
    if (held)
        if (auto* hub = EventGlobalManager::Instance()) hub->OnDeactiveClickHero.Raise();
    Context::selectedHero = nullptr;
    if (!held) return;
    // Heroes do not merge with each other; a release just stores their new place.
    if (IsHeroCode(held->codeName)) {
        isCheckDoubleClick = false;
        playerManager->SaveFormation(false);
        LetGo();
        return;
    }
    // A double-tap merge is still in flight and its completion lets go of the unit, so this
    // release must leave the state alone.
    if (isMerging) return;
    const double now = engine::Time::unscaledTime();
    if (isCheckDoubleClick) {
        if (now - firstClickTimeStamp < DOUBLE_CLICK_TIME) {
            firstClickTimeStamp = now;
            if (TutorialAt(Tutorial::DoubleTapMerge, 12) && held->codeName != HERO::NOVICE2) return;
            // Set before the call so that DoubleClickMerge can clear it again when there is no
            // partner. LetGo is not called here: the held unit is needed until the move completes.
            isMerging = true;
            DoubleClickMerge();
            firstClickTimeStamp = now;
            return;
        }
        isCheckDoubleClick = false;
    } else if (TutorialAt(Tutorial::DoubleTapMerge, 12)) {
        return;
    }
    // The drop merge.
    targetMergeNovice = FindMergeTarget();
    if (targetMergeNovice) {
        // Cancelling unlocks both units of the auto-play pair, so it has to come before the two
        // locks below, or the target would be open for picking again.
        if (IsAutoMoving(targetMergeNovice)) CancelAllCurrentAutoPlay();
        held->SetCanMerge(false);
        targetMergeNovice->SetCanMerge(false);
        Merge(held, targetMergeNovice);
        firstClickTimeStamp = now;
    } else {
        // No partner within reach: the drop is a plain move, so the new place is stored.
        playerManager->SaveFormation(false);
    }
    // Runs for both outcomes, after Merge has finished with the pointers.
    LetGo();
}

AbsPlayerController* MergeController::FindMergeTarget() const {
    // Needs a held unit. Takes the first match within reach, not the nearest: a gap of (0.3, 0.3)
    // is about 0.42 and merges, (0.4, 0.4) is about 0.57 and does not. CanMerge is not tested, so
    // the result may be a unit auto play is moving.
    AbsPlayerController* held = currentControlledNovice;
    const engine::Vector3 at = PositionOf(held);
    for (AbsPlayerController* u : playerManager->UnitsOf(held->codeName)) {
        if (u == held || u->codeName != held->codeName) continue;
        const engine::Vector3 p = PositionOf(u);
        if (std::hypot(p.x - at.x, p.y - at.y) < MAX_MERGEABLE_DISTANCE) return u;
    }
    return nullptr;
}

void MergeController::DoubleClickMerge() {
    // The partner is the first other unit of the same code, however far away it stands; it flies
    // to the held one.
    AbsPlayerController* held = currentControlledNovice;
    AbsPlayerController* partner = nullptr;
    for (AbsPlayerController* u : playerManager->UnitsOf(held->codeName))
        if (u != held) {
            partner = u;
            break;
        }
    if (!partner) {
        isMerging = false;
        return;
    }
    // Either unit may belong to the auto-play pair; as in the drop merge, the cancel must precede
    // the locks.
    if (IsAutoMoving(partner) || IsAutoMoving(held)) CancelAllCurrentAutoPlay();
    isMerging = true;
    held->SetCanMerge(false);
    partner->SetCanMerge(false);
    if (TutorialAt(Tutorial::DoubleTapMerge, 12) && held->codeName == HERO::NOVICE2)
        PopupTutorial::DelayNextStep(0.3f);
    // Either unit may be gone before the move ends, so the callback holds Refs and merges only
    // when both are still there. It lets go in both cases, or isMerging would block later presses.
    engine::Ref<AbsPlayerController> keepHeld(held), keepPartner(partner);
    engine::Tweens::Move(partner->transform(), PositionOf(held), MOVE_DOUBLE_TAP_DURATION)
        .SetTarget(partner->gameObject())
        .OnComplete([this, keepHeld, keepPartner] {
            // The partner goes first because the result stands at the first unit's position, and
            // the partner has just arrived at the spot where the held unit was when the move
            // began.
            if (keepHeld && keepPartner) Merge(keepPartner.get(), keepHeld.get());
            isCheckDoubleClick = false;
            LetGo();
        });
}

// ---- merge rules -----------------------------------------------------------------------

HERO MergeController::GetNextTier(HERO codeName) {
    // Works by arithmetic on the codes, so NOVICE1 to NOVICE9 must stay consecutive. A NOVICE3
    // pair gives NOVICE4, or NOVICE5 when the double-merge roll succeeds. NOVICE5 to NOVICE8 go up
    // by one without a roll, NOVICE9 is drawn in GetHERO, and other codes give NONE.
    const int code = Code(codeName);
    if (code >= Code(HERO::NOVICE1) && code <= Code(HERO::NOVICE4)) {
        // A chance of 0 never skips a tier.
        const bool skip = doubleMergeChance > static_cast<float>(Roll100());
        return static_cast<HERO>(code + (skip ? 2 : 1));
    }
    if (code >= Code(HERO::NOVICE5) && code <= Code(HERO::NOVICE8)) return static_cast<HERO>(code + 1);
    if (codeName == HERO::NOVICE9) return GetHERO(HERO::NOVICE9);
    return HERO::NONE;
}

HERO MergeController::GetHERO(HERO mergeFrom) {
    const ConfigManager* cfg = ConfigManager::Peek();
    switch (mergeFrom) {
        case HERO::NOVICE9: {
            // With a ratio of 20, rolls below 20 give NOVICE11 and the rest NOVICE10. A missing
            // config counts as 0, so the result is then NOVICE10.
            const float ratio = cfg && cfg->ProductCfg ? cfg->ProductCfg->Novice11CombineRatio : 0.0f;
            return ratio > static_cast<float>(Roll100()) ? HERO::NOVICE11 : HERO::NOVICE10;
        }
        case HERO::NOVICE10:
            return cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetMergeNovice10Result() : HERO::NONE;
        case HERO::NOVICE11:
            return cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetMergeExpertResult() : HERO::NONE;
        default:
            return HERO::NONE;
    }
}

void MergeController::Merge(AbsPlayerController* target1, AbsPlayerController* target2) {
    // Code and position are read before Despawn, since the units should not be relied on
    // afterwards. Both targets are expected to share a code; only the first one's is looked at.
    const HERO pair = target1->codeName;
    const engine::Vector3 at = PositionOf(target1);
    playerManager->Despawn({target1, target2});
    if (Code(pair) < Code(HERO::NOVICE10))
        NoviceMerge(at, pair);
    else
        HeroMerge(at, pair);
}

void MergeController::NoviceMerge(engine::Vector3 at, HERO pair) {
    // Drawn once, before place is built, so the roll is not repeated if place runs later in the
    // call.
    const HERO next = GetNextTier(pair);
    auto place = [&] {
        // The code comparison is true when the result skipped a tier: NOVICE2 to NOVICE4, or
        // NOVICE9 to NOVICE11.
        playerManager->Spawn(next, at, true, true, false, false, Code(next) >= Code(pair) + 2, false);
        ShowMergeEffect(at);
    };
    UserProfile* p = UserProfile::Peek();
    // Without a profile the result still appears, but nothing is recorded and the tutorial hooks
    // are passed over.
    if (!p) {
        place();
        return;
    }
    // place captures this function's locals by reference, so it must not be kept and called after
    // this function returns.
    MergeActions::NoviceMerge(*p, pair, place);
    // The merge a tutorial step asks for moves it on.
    struct Hook {
        Tutorial tut;
        int step;
        HERO pair;
    };
    // The result a hook shows is the tier above the pair.
    static constexpr Hook kHooks[] = {
        {Tutorial::DispatchAndMerge, 7, HERO::NOVICE1},  {Tutorial::DispatchAndMerge, 10, HERO::NOVICE3},
        {Tutorial::DispatchAndMerge, 13, HERO::NOVICE4}, {Tutorial::DoubleTapMerge, 0, HERO::NOVICE5},
        {Tutorial::DoubleTapMerge, 3, HERO::NOVICE6},    {Tutorial::DoubleTapMerge, 6, HERO::NOVICE7},
        {Tutorial::DoubleTapMerge, 14, HERO::NOVICE8},   {Tutorial::DoubleTapMerge, 17, HERO::NOVICE9},
    };
    for (const Hook& h : kHooks)
        if (h.pair == pair && TutorialAt(h.tut, h.step)) {
            PopupMergeHero::Show(static_cast<HERO>(Code(pair) + 1), false, 0.3f, nullptr,
                                 RESOURCE::NOVICE_PIECE);
            PopupTutorial::NextStep();
            break;
        }
    // Comes after the hooks, because one of them also waits for a NOVICE4 pair and may move its
    // tutorial on. While any tutorial is showing this one holds back, and a later NOVICE4 merge
    // tries again until it is done.
    if (pair == HERO::NOVICE4 && !TutorialHelper::IsDone(Tutorial::LevelUpAcademy) &&
        !TutorialHelper::IsShowingTut())
        PopupTutorial::Show(Tutorial::LevelUpAcademy, 0);
}

void MergeController::HeroMerge(engine::Vector3 at, HERO pair) {
    UserProfile* p = UserProfile::Peek();
    const ConfigManager* cfg = ConfigManager::Peek();
    // The result is settled in three steps, each able to replace the one before: the normal draw,
    // the promised legend, then the tutorial's fixed hero.
    HERO newHero = GetHERO(pair);
    // The + 1 counts the merge being made now: with a setting of 5 and 4 merges recorded, this
    // fifth one draws from the legends. An empty legend list keeps the normal draw.
    if (pair == HERO::NOVICE10 && p && p->Other && cfg && cfg->SubsystemCfg && cfg->HeroSystemCfg &&
        cfg->SubsystemCfg->FirstLegendByNovice10 == p->Other->Merge10Count + 1) {
        std::vector<const HeroConfig*> legends = cfg->HeroSystemCfg->GetListHeroByRarity(RARITY::LEGENDARY);
        if (!legends.empty()) newHero = legends[engine::Random::Index(legends.size())]->CodeName;
    }
    // Last, so it overrides even the promised legend: during the FirstHero tutorial, and from
    // SetupName being done until FirstEvo is done, the hero is fixed.
    if ((TutorialHelper::IsShowingTut() && TutorialHelper::ShowingTut() == Tutorial::FirstHero) ||
        (TutorialHelper::IsDone(Tutorial::SetupName) && !TutorialHelper::IsDone(Tutorial::FirstEvo)))
        newHero = HERO::MIDORI;
    if (!p) return;
    const BuffManager* buffs = BuffManager::Peek();
    // Without a BuffManager the cap is 0, so no hero is placed on the field.
    const int cap = buffs ? buffs->MaxHeroInBattle : 0;
    auto place = [&] {
        // The hero is placed only if the campaign formation lacks it and there is room: with a cap
        // of 5, four heroes on the field leave a place and five do not. Otherwise the formation is
        // saved, as the merged pair has left it.
        if (newHero != HERO::NONE && p->Formation &&
            !p->Formation->CheckCampaignFormationContainHero(newHero) &&
            static_cast<int>(playerManager->ListHeroes.size()) < cap) {
            playerManager->Spawn(newHero, at, true, true, false, false, false, false);
            ShowMergeEffect(at);
        } else {
            playerManager->SaveFormation(false);
        }
    };
    const MergeActions::HeroOutcome outcome = MergeActions::HeroMerge(*p, pair, newHero, place);
    AudioAssistant::Shot(TYPE_SOUND::MERGE);
    // A draw without a result still plays the sound, but there is no hero to present.
    if (newHero == HERO::NONE) return;
    SpawnMergeHeroFx(pair, newHero, outcome.firstShare,
                     pair == HERO::NOVICE10 ? RESOURCE::NOVICE_PIECE : RESOURCE::EXPERT_PIECE);
    if (outcome.legendSaleFrom) ShowLegendSale(newHero, *outcome.legendSaleFrom);
}

// ---- presentation ------------------------------------------------------------------------

void MergeController::SpawnMergeHeroFx(HERO pair, HERO newHero, bool needShare, RESOURCE piece) {
    const HeroConfig* hero = RowOf(newHero);
    if (!hero) return;
    // Set before the effect is spawned below, so the element is already in place for it.
    playerManager->CurrentMergeElement = hero->Element;
    // {effect, delay} by rarity RARE, EPIC, LEGENDARY, for a NOVICE10 and a NOVICE11 pair.
    struct Choice {
        int effect;
        float delay;
    };
    static constexpr Choice kNovice10[] = {{2, 2.4f}, {0, 3.45f}, {1, 3.45f}};
    static constexpr Choice kNovice11[] = {{5, 2.4f}, {3, 2.4f}, {4, 3.45f}};
    // COMMON must be kept out because the tables are indexed by rarity - 1. An EPIC from a
    // NOVICE10 pair reads entry 1: effect 0 with a delay of 3.45. A rarity above LEGENDARY would
    // need a fourth entry in both tables.
    if (hero->Rarity > RARITY::COMMON && (pair == HERO::NOVICE10 || pair == HERO::NOVICE11)) {
        const Choice c = (pair == HERO::NOVICE10 ? kNovice10 : kNovice11)[EnumToInt(hero->Rarity) - 1];
        PoolObjectManager* pool = PoolObjectManager::Peek();
        engine::GameObject* fx = nullptr;
        // An index past the end of the effect list leaves fx null; the popup is still shown,
        // without an effect.
        if (pool && static_cast<std::size_t>(c.effect) < pool->mergeSpecialFx.size())
            fx = SimplePool::Spawn(pool->mergeSpecialFx[static_cast<std::size_t>(c.effect)].get(),
                                   engine::Vector3::zero(), engine::Quaternion::identity());
        if (fx) MergeFxManager::Ensure(*fx);
        PopupMergeHero::Show(newHero, needShare, c.delay, fx, piece);
    }
}

void MergeController::ShowLegendSale(HERO hero, engine::DateTime from) {
    const HeroConfig* row = RowOf(hero);
    if (!row) return;
    const ConfigManager* cfg = ConfigManager::Peek();
    const ShopPack* base =
        cfg && cfg->IAPSystemCfg ? cfg->IAPSystemCfg->GetShopSalePack(SHOP_PACK::Sale_Legend1) : nullptr;
    if (!base) {
        engine::LogWarning("[MergeController] no Sale_Legend1 pack in the shop; the legend sale of " +
                           std::string(EnumName(hero)) + " is recorded but not shown");
        return;
    }
    // The offer is the pack around this hero and its element's points.
    ShopPack pack = *base;
    // Guarantees the two slots written below; a longer list keeps its further entries.
    if (pack.RewardCodeName.size() < 2) pack.RewardCodeName.resize(2);
    pack.RewardCodeName[0] = std::string(EnumName(hero));
    pack.RewardCodeName[1] = std::string(EnumName(row->Element)) + "_POINT";
    // Counted from the merge, not from when the popup opens, so waiting in the queue does not
    // lengthen the offer.
    const engine::DateTime end = from.AddDays(SaleLegendData::kDays);
    // The queued call can run after this function has returned, so it owns its copy of the pack
    // and the end time.
    if (GUIManager* gui = GUIManager::Instance())
        gui->AddPopupQueue([pack = std::move(pack), end] { PopupSaleHero::Show(pack, end); });
}

// ---- auto play ---------------------------------------------------------------------------

bool MergeController::IsAutoMoving(const AbsPlayerController* unit) const {
    // The null test matters: an empty slot also yields null and would otherwise match a null unit.
    return unit && (autoPair_[0].get() == unit || autoPair_[1].get() == unit);
}

void MergeController::AutoPlay() {
    // Each call adds 0.35 against a limit of 0.7, so after a reset the second call gets through.
    // The timer starts at 1, so the first call ever does not wait.
    timeDelayMerge += 0.35f;
    if (timeDelayMerge < TIME_DELAY_MERGE || (tweens[0].IsActive() && tweens[1].IsActive())) return;
    if (autoPair_[0] || autoPair_[1]) {
        if (tweens[0].IsActive() || tweens[1].IsActive()) return;  // the pair is still on its way
        CancelAllCurrentAutoPlay();  // a unit of the pair left the field meanwhile
    }
    // Leaves out the unit the player holds, units locked by another merge and units still flagged
    // as new.
    auto eligible = [this](const AbsPlayerController* u) {
        return u && u != currentControlledNovice && u->CanMerge() && !u->isNew;
    };
    for (const auto& [code, units] : playerManager->DicPlayers()) {
        // Stops at NOVICE9: pairs of NOVICE10 and NOVICE11 draw a hero and are left to the player.
        if (code == HERO::NONE || Code(code) > Code(HERO::NOVICE9) || units.size() < 2) continue;
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (!eligible(units[i])) continue;
            for (std::size_t j = i + 1; j < units.size(); ++j) {
                if (!eligible(units[j])) continue;
                AbsPlayerController* a = units[i];
                AbsPlayerController* b = units[j];
                // Locked for the flight, so a press cannot pick either unit and no second search
                // can choose them.
                a->SetCanMerge(false);
                b->SetCanMerge(false);
                // Both units fly to one empty spot, where the result will stand; without the grid
                // they meet where the first one is.
                engine::Vector3 dest = PositionOf(a);
                if (GetPositionPlayer* spots = GetPositionPlayer::Peek()) dest = spots->GetEmptyPosition();
                dest.z = 0.0f;
                autoPair_ = {a, b};
                // Cleared before the moves start, since their completions count up to 2.
                autoArrived_ = 0;
                for (int k = 0; k < 2; ++k) {
                    AbsPlayerController* u = autoPair_[static_cast<std::size_t>(k)].get();
                    tweens[static_cast<std::size_t>(k)] =
                        engine::Tweens::Move(u->transform(), dest, AUTO_MERGE_DURATION)
                            .SetTarget(u->gameObject())
                            .OnUpdate([this, u] {
                                // If a moving unit becomes the held one, the whole pair is
                                // cancelled so that the move and the drag do not both set its
                                // position. The raw pointer is compared, not followed.
                                if (u == currentControlledNovice) CancelAllCurrentAutoPlay();
                            })
                            .OnComplete([this, k] {
                                tweens[static_cast<std::size_t>(k)] = engine::Tween();
                                // The first arrival just waits; the second performs the merge.
                                if (++autoArrived_ < 2) return;
                                AbsPlayerController* first = autoPair_[0].get();
                                AbsPlayerController* second = autoPair_[1].get();
                                // The slots are emptied before Merge, so the pair no longer counts
                                // as moving while its units are removed. If either unit is gone,
                                // no merge takes place.
                                autoPair_ = {};
                                if (first && second) Merge(first, second);
                            });
                }
                // One pair per pass: the search ends here, and the wait for the next pair starts
                // from zero.
                timeDelayMerge = 0.0f;
                return;
            }
        }
    }
}

void MergeController::CancelAllCurrentAutoPlay() {
    for (engine::Tween& t : tweens) {
        t.Kill(false);
        t = engine::Tween();
    }
    // Both units of the cancelled pair may be picked and merged again.
    for (const engine::Ref<AbsPlayerController>& u : autoPair_)
        if (u) u->SetCanMerge(true);
    // Emptied only after the loop above, which needs the slots to find the units it unlocks.
    autoPair_ = {};
    autoArrived_ = 0;
}
