#include "game/bullets/shots/SalvixSpreadNwayLockOnShot.h"
