#include "game/bullets/shots/SalvixPaintLockOnShot.h"
