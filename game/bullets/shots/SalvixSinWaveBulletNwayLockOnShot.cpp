#include "game/bullets/shots/SalvixSinWaveBulletNwayLockOnShot.h"
