#include "game/bullets/shots/SalvixNoneShot.h"
