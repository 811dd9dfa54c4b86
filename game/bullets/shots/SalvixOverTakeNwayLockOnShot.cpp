#include "game/bullets/shots/SalvixOverTakeNwayLockOnShot.h"
