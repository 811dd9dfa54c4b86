#include "game/bullets/shots/SalvixRandomLockOnShot.h"
