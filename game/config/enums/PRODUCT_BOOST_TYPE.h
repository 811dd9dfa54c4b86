#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_PRODUCT_BOOST_TYPE(X)           \
    X(NONE, 0) X(ADS, 1) X(GEM, 2) X(TICKET, 3)
// clang-format on
MS_DEFINE_ENUM(PRODUCT_BOOST_TYPE, MS_ENUM_PRODUCT_BOOST_TYPE)
