#include "game/bullets/shots/SalvixWavingNwayLockOnShot.h"
