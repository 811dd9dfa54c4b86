#pragma once

#include "game/bullets/pipeline/SalvixBulletPlayer.h"

// MONK's bullet: a plain player bullet that its beam shot places on the
// target, so the next overlap pass strikes it there.
class SalvixBulletMonk : public SalvixBulletPlayer {};
