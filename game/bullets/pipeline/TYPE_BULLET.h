#pragma once

// Who fired a bullet: the overlap passes for enemies take only PLAYER bullets.
enum class TYPE_BULLET { ENEMY = 0, PLAYER = 1 };
