#pragma once

#include "game/battle/fsm/enemy/DieEnemyAction.h"
#include "game/battle/fsm/enemy/EnemyStateControllerWith.h"
#include "game/battle/fsm/enemy/MovingEnemyAction.h"

// Ordinary enemies: the moving, idle and die actions of every enemy.
class NormalEnemyStateController : public EnemyStateControllerWith<Tolvane::FSM::Enemy::DieEnemyAction,
                                                                   Tolvane::FSM::Enemy::MovingEnemyAction> {};
