/*
 * Writes an enemy's hit points and tells TargetList after every write, so its packed lists can
 * follow.
 */
#include "game/battle/EnemyParameter.h"

#include "game/battle/find/TargetList.h"

void EnemyParameter::Init(float hp, float dmg, float def, ELEMENT elem) {
    HpCurrent = hpMax = hp;
    damage = dmg;
    defense = def;
    element = elem;
    TargetList::NoteHpWrite();
}

void EnemyParameter::TakeDamage(float d) {
    // With 10 left, a hit of 12 gives 0.
    SetHpCurrent(HpCurrent - d <= 0.0f ? 0.0f : HpCurrent - d);
}

void EnemyParameter::SetHpCurrent(float hp) {
    HpCurrent = hp;
    TargetList::NoteHpWrite();
}
