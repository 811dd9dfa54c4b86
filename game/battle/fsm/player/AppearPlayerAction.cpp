/*
 * Runs a unit's entry. StartAction picks a course by TypeAppear(), starts an animation and uses
 * After to schedule when merging and the attack flag are switched on. Type 1 continues in FlyIn,
 * whose tween completion schedules the last step. AttackDecision reads the attack flag, so setting
 * it is what lets the unit move on from the appear state. EndAction then clears the appear flag
 * and may hang a pooled label on the unit.
 */
#include "game/battle/fsm/player/AppearPlayerAction.h"

#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AbsPlayerAniController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/GetPositionPlayer.h"
#include "game/battle/PoolObjectManager.h"
#include "game/battle/StateParameterPlayer.h"
#include "game/config/GameConst.h"
#include "game/core/Context.h"
#include "game/core/SimplePool.h"
#include "game/ui/LabelCombine.h"
#include "game/ui/Localization.h"

namespace Tolvane::FSM::Player {

namespace {
void Play(AbsPlayerController* u, const char* name, bool loop = false) {
    if (u->aniController) u->aniController->PlayAnim(name, loop, false);
}
}  // namespace

// The wait is a routine of this action, so the StopAllRoutines call in StartAction cancels it when
// the unit enters again.
void AppearPlayerAction::After(float seconds, std::function<void()> fn) {
    StartRoutine(Context::IECallback(seconds, std::move(fn)));
}

void AppearPlayerAction::StartAction(StateControllerFsm*) {
    AbsPlayerController* u = playerController;
    if (!u) return;
    StateParameterPlayer* flags = u->statePlayerParameter.get();
    // A new life: steps still pending from the last entry must not run.
    StopAllRoutines();
    // Merging is barred first, and each course gives it back in its own time: at once for types 3
    // and 4, after 0.55 s for type 2, after 1 s by default, and for type 1 one second after
    // landing.
    u->SetCanMerge(false);
    u->isNew = false;
    switch (u->TypeAppear()) {
        case 1:
            if (engine::GameObject* fx = u->effectSpawnHero.get()) fx->SetActive(true);
            Play(u, "Spawn");
            After(0.4f, [this] { FlyIn(); });
            break;
        case 2:
            Play(u, "Merge");
            After(0.55f, [u, flags] {
                flags->SetIsAttack(true);
                u->SetCanMerge(true);
            });
            break;
        case 3:
            u->SetCanMerge(true);
            Play(u, "Idle");
            // The attack flag is not set in this case, so the unit stays in the appear state until
            // other code sets it.
            flags->SetIsAppear(true);
            break;
        case 4:
            u->isNew = true;
            Play(u, "Idle");
            u->SetCanMerge(true);
            After(5.0f, [u] { u->isNew = false; });
            After(0.2f, [flags] { flags->SetIsAttack(true); });
            break;
        default:
            Play(u, "Idle");
            After(1.0f, [u] { u->SetCanMerge(true); });
            After(0.2f, [flags] { flags->SetIsAttack(true); });
            break;
    }
    if (u->TypeAppear() != 3) flags->SetIsAppear(true);
}

void AppearPlayerAction::FlyIn() {
    AbsPlayerController* u = playerController;
    engine::Transform* t = u->transform();
    Play(u, "Idle", true);
    // This half turn is immediate; the RotateBy below adds another 180 degrees over 0.3 s, which
    // completes a full turn.
    t->Rotate({0.0f, 180.0f, 0.0f});
    const bool selected = static_cast<bool>(Context::selectedHero);
    t->SetPosition({Context::posSpawnHero.x, Context::posSpawnHero.y, selected ? 5.0f : 0.0f});
    // Without a GetPositionPlayer the path ends where the unit already stands, so the tween still
    // has a valid end point.
    engine::Vector3 slot = t->position();
    if (GetPositionPlayer* field = GetPositionPlayer::Instance()) slot = field->GetEmptyPosition();
    engine::Tweens::RotateBy(t, {0.0f, 180.0f, 0.0f}, 0.3f);
    engine::PathOptions path;
    path.type = engine::PathType::CatmullRom;
    path.mode = engine::PathMode::Full3D;
    path.resolution = 5;
    // Two pointers fit the callback's own storage (no heap block per fly-in).
    engine::Tweens::Path(t, {GameConst::posPlayerSpawn, slot}, 0.3f, path).OnComplete([this, u] {
        engine::Transform* t = u->transform();
        // The selection is read again on landing, because it may have changed during the 0.3 s
        // flight. Depth goes back to 0 only when no hero is selected.
        if (!Context::selectedHero) {
            engine::Vector3 p = t->position();
            t->SetPosition({p.x, p.y, 0.0f});
        }
        if (engine::GameObject* fx = u->effectSpawnHero.get()) fx->SetActive(false);
        Play(u, "Idle", true);
        // Attacking starts about 0.7 s after StartAction (0.4 s of Spawn and 0.3 s of flight), and
        // merging one second after that.
        u->statePlayerParameter->SetIsAttack(true);
        After(1.0f, [u] { u->SetCanMerge(true); });
    });
}

void AppearPlayerAction::EndAction(StateControllerFsm*) {
    AbsPlayerController* u = playerController;
    if (!u) return;
    u->statePlayerParameter->SetIsAppear(false);
    Play(u, "Idle", true);
    if (u->typeCombine == 1 || u->typeCombine == 2) ShowCombineLabel(u);
}

void AppearPlayerAction::ShowCombineLabel(AbsPlayerController* u) {
    PoolObjectManager* pool = PoolObjectManager::Peek();
    LabelCombine* label = pool ? SimplePool::Spawn(pool->labelCombine.get()) : nullptr;
    if (!label) return;
    // The parent is set first because the zero position is local: it puts the label on the unit's
    // own origin.
    label->transform()->SetParent(u->transform());
    label->transform()->SetLocalPosition(engine::Vector3::zero());
    // EndAction calls this only for typeCombine 1 or 2, so the second text stands for 2.
    label->Init(Localization::Get(u->typeCombine == 1 ? KEY_LOCALIZATION::DoubleCombine
                                                      : KEY_LOCALIZATION::Tier2Appear));
}

}  // namespace Tolvane::FSM::Player
