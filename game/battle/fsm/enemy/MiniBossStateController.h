#pragma once

#include "game/battle/fsm/enemy/DieMiniBossAction.h"
#include "game/battle/fsm/enemy/EnemyStateControllerWith.h"
#include "game/battle/fsm/enemy/MovingMiniBossAction.h"

// Mini-bosses: their own entry and death, the idle action of every enemy.
class MiniBossStateController : public EnemyStateControllerWith<Tolvane::FSM::Enemy::DieMiniBossAction,
                                                                Tolvane::FSM::Enemy::MovingMiniBossAction> {};
