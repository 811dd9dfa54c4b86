/*
 * Deals a link's damage on request and ignores a null target.
 */
#include "game/bullets/shots/SalvixBulletPikaLightning.h"

#include "game/battle/IObject.h"

void SalvixBulletPikaLightning::SetTakeDamage(IObject* target) {
    if (target) TakeDamageEnemy(target);
}
