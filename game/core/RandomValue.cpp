/*
 * Passes both bounds unchanged to the engine's random source for each draw.
 */
#include "game/core/RandomValue.h"

#include "engine/platform/Random.h"

float RandomValue::GetValue() const {
    return engine::Random::Range(min, max);
}
