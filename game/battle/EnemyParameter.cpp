#include "game/battle/EnemyParameter.h"

void EnemyParameter::Init(float hp, float dmg, float def, ELEMENT elem) {
    HpCurrent = hpMax = hp;
    damage = dmg;
    defense = def;
    element = elem;
}

void EnemyParameter::TakeDamage(float d) {
    HpCurrent = HpCurrent - d <= 0.0f ? 0.0f : HpCurrent - d;
}
