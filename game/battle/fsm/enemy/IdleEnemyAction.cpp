/*
 * Keeps an enemy moving around the spot where it stood when the idle state began. StartAction
 * copies the move settings from the enemy's controller, and SetEndMove turns them into one looping
 * tween sequence chosen by the rule. The goals are absolute positions worked out once from that
 * starting spot, so the enemy must already be at home when the action starts. EndAction kills the
 * sequence and forgets its handle.
 */
#include "game/battle/fsm/enemy/IdleEnemyAction.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/ScenePlayController.h"

namespace Tolvane::FSM::Enemy {

void IdleEnemyAction::StartAction(StateControllerFsm*) {
    if (!enemyController) return;
    const HouseMoveData& h = enemyController->houseMoveData;
    moveOnHouseRule = h.moveOnHouseRule;
    moveOnHouseEase = h.moveOnHouseEase;
    moveOnHouseTime = h.moveOnHouseTime;
    v3_MoveOnStartOffset = h.v3_MoveOnStartOffset;
    v3_MoveOnEndOffset = h.v3_MoveOnEndOffset;
    SetEndMove();
}

void IdleEnemyAction::EndAction(StateControllerFsm*) {
    if (mySequence.IsActive()) mySequence.Kill();
    mySequence = {};
    // Catches what the sequence handle does not cover, so no tween still pulls at the transform
    // when the next state moves it.
    if (enemyController) engine::Tweens::Kill(enemyController->transform());
}

void IdleEnemyAction::SetEndMove() {
    engine::Transform* tr = enemyController->transform();
    const engine::Vector3 p = tr->position();
    const float t = moveOnHouseTime;
    ScenePlayController* scene = ScenePlayController::Instance();
    // The map root is the centre that TWOPARTY and AROUND measure from; without a scene or root it
    // falls back to the zero vector.
    const engine::Vector3 root =
        scene && scene->mapRoot ? scene->mapRoot->transform()->position() : engine::Vector3{};
    engine::Sequence s = engine::Tweens::MakeSequence();
    // For the rules with a single goal: one eased leg out, then back and forth without end.
    auto yoyo = [&](engine::Tween tw) {
        s.Append(tw.SetEase(moveOnHouseEase));
        s.SetLoops(-1, engine::LoopType::Yoyo);
    };
    switch (moveOnHouseRule) {
        case MoveOnHouseRule::NOTMOVE:
            // Returns before the link and the store below, so mySequence stays empty and EndAction
            // has no sequence to kill.
            s.Kill();
            return;
        case MoveOnHouseRule::STAYANDJUMP:
            yoyo(engine::Tweens::MoveY(tr, p.y - 0.5f, t));
            break;
        case MoveOnHouseRule::TWOPARTX:
            // Steps away from x = 0, not from the map root: from x = 2 it swings to 2.5, from -2
            // to -2.5, and exactly 0 counts as left.
            yoyo(engine::Tweens::MoveX(tr, p.x + (p.x > 0 ? 0.5f : -0.5f), t));
            break;
        case MoveOnHouseRule::TWOPARTY:
            // The same outward step, but measured from the root's height: with root.y = 1, an
            // enemy at 3 goes to 3.5 and one at 1 goes to 0.5.
            yoyo(engine::Tweens::MoveY(tr, p.y + (p.y > root.y ? 0.5f : -0.5f), t));
            break;
        case MoveOnHouseRule::RANDOM: {
            engine::Vector3 target = p + engine::Vector3{engine::Random::Range(-1.0f, 1.0f),
                                                         engine::Random::Range(-1.0f, 1.0f), 0.0f};
            engine::Camera* cam = scene && scene->cam ? scene->cam : engine::Camera::main();
            if (cam) {
                const float size = cam->orthographicSize(), a = cam->aspect();
                // Keeps the goal 0.1 inside the view, taken as centred on the world origin. With
                // size 5 and aspect 0.5, x stays within -2.4 to 2.4 and y within -4.9 to 4.9.
                target.x = std::clamp(target.x, 0.1f - size * a, size * a - 0.1f);
                target.y = std::clamp(target.y, 0.1f - size, size - 0.1f);
            }
            yoyo(engine::Tweens::Move(tr, target, engine::Random::Range(t, 2 * t)));
            break;
        }
        case MoveOnHouseRule::AROUND:
            // Walks a rectangle whose far corner is the start mirrored through the root: from (3,
            // 4) around (1, 1), x goes to -1, y to -2, then x back to 3 and y to 4. Each leg takes
            // 1 second whatever moveOnHouseTime says, and Yoyo then retraces the legs backwards.
            s.Append(engine::Tweens::MoveX(tr, 2 * root.x - p.x, 1).SetEase(engine::Ease::Linear))
                .Append(engine::Tweens::MoveY(tr, 2 * root.y - p.y, 1).SetEase(engine::Ease::Linear))
                .Append(engine::Tweens::MoveX(tr, p.x, 1).SetEase(engine::Ease::Linear))
                .Append(engine::Tweens::MoveY(tr, p.y, 1).SetEase(engine::Ease::Linear));
            s.SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case MoveOnHouseRule::MOVEX: {
            const float o = v3_MoveOnStartOffset.x;
            // The middle leg is twice as long and gets twice the time, which keeps the speed even:
            // from x = 0 with o = 1 and t = 1, it reaches 1 after 1 second, -1 after 3 and 0 after
            // 4. Ending on the start lets Restart loop without a jump.
            s.Append(engine::Tweens::MoveX(tr, p.x + o, t).SetEase(engine::Ease::Linear))
                .Append(engine::Tweens::MoveX(tr, p.x - o, 2 * t).SetEase(engine::Ease::Linear))
                .Append(engine::Tweens::MoveX(tr, p.x, t).SetEase(engine::Ease::Linear));
            s.SetEase(moveOnHouseEase).SetLoops(-1, engine::LoopType::Restart);
            break;
        }
        case MoveOnHouseRule::MOVEXY: {
            const engine::Vector3 zero{};
            // A zero offset means not set and is replaced by a diagonal step, up right for the
            // first and down left for the second.
            engine::Vector3 a =
                v3_MoveOnStartOffset == zero ? engine::Vector3{1, 1, 0} : v3_MoveOnStartOffset;
            engine::Vector3 b = v3_MoveOnEndOffset == zero ? engine::Vector3{-1, -1, 0} : v3_MoveOnEndOffset;
            s.Append(engine::Tweens::Move(tr, p + a, t).SetEase(engine::Ease::Linear))
                .Append(engine::Tweens::Move(tr, p, t).SetEase(engine::Ease::Linear))
                .Append(engine::Tweens::Move(tr, p + b, t).SetEase(engine::Ease::Linear))
                .Append(engine::Tweens::Move(tr, p, t).SetEase(engine::Ease::Linear));
            s.SetEase(moveOnHouseEase).SetLoops(-1, engine::LoopType::Restart);
            break;
        }
    }
    s.SetLink(enemyController->gameObject());
    mySequence = s;
}

}  // namespace Tolvane::FSM::Enemy
