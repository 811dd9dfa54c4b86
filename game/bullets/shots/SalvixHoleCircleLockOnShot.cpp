#include "game/bullets/shots/SalvixHoleCircleLockOnShot.h"
