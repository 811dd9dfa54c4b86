#include "game/bullets/shots/SalvixLinearLockOnShot.h"
