#pragma once

#include "game/config/enums/EnumTraits.h"

// The scripted tutorials, in the order the early ones chain.
// clang-format off
#define MS_ENUM_Tutorial(X)                                                                      \
    X(NONE, 0) X(DispatchAndMerge) X(LevelUpAcademy) X(DoubleTapMerge) X(FirstHero) X(FirstReturn) \
    X(FirstUpgrade) X(FirstAutoPlay) X(SetupName) X(FirstEvo) X(TrainingTut) X(SecretaryTut)     \
    X(DroneTut) X(HireTut) X(AlphabetTut) X(TOTAL)
// clang-format on
MS_DEFINE_ENUM(Tutorial, MS_ENUM_Tutorial)
