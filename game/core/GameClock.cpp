/*
 * Both queries ask whichever engine clock is current at the moment of the call.
 */
#include "game/core/GameClock.h"

#include "engine/platform/Clock.h"

engine::DateTime GameClock::Now() {
    return engine::Clock::Current()->Now();
}

engine::DateTime GameClock::UtcNow() {
    return engine::Clock::Current()->UtcNow();
}
