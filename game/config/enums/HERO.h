#pragma once

#include "game/config/enums/EnumTraits.h"

// The merge units NOVICE1..NOVICE11 then the heroes LISA..TUYU, numbered on from the
// member before them (HERO: 1..41; REWARD reuses the list at 49..89).
// clang-format off
#define MS_ENUM_HERO_UNITS(X)                                                               \
    X(NOVICE1) X(NOVICE2) X(NOVICE3) X(NOVICE4) X(NOVICE5) X(NOVICE6) X(NOVICE7) X(NOVICE8) \
    X(NOVICE9) X(NOVICE10) X(NOVICE11)                                                      \
    X(LISA) X(GON) X(AGENT_K) X(JOY) X(MAKI) X(BLACKHOLE) X(JEEN) X(MONK) X(PIKA) X(MIDORI) \
    X(KLARA) X(BLADEDANCER) X(LEE) X(NINA) X(REDEYES) X(AKASHA) X(V) X(SAKURA) X(DOOMFIST)  \
    X(JUGGERNAUT)                                                                           \
    X(JOKER) X(HORUS) X(SHINOBI) X(FIRECAT) X(RAZE) X(PENI) X(WARMACHINE) X(IRIS) X(WANDA)  \
    X(TUYU)
// clang-format on

// Every merge unit and hero; the NAME is the saved and reward code form
// ("LISA"). TOTAL also addresses every hero at once on the hero-parameter channel.
// clang-format off
#define MS_ENUM_HERO(X)   \
    X(NONE, 0)            \
    MS_ENUM_HERO_UNITS(X) \
    X(TOTAL)
// clang-format on
MS_DEFINE_ENUM(HERO, MS_ENUM_HERO)
