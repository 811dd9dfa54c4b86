/*
 * Gives units that do not override the damage entry one that does nothing.
 */
#include "game/battle/IObject.h"

void IObject::HP(float, ELEMENT, float, bool, float, HERO, int) {}
