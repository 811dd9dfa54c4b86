#include "game/bullets/shots/SalvixNwayLockOnShot.h"
