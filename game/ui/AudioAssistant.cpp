#include "game/ui/AudioAssistant.h"

void AudioAssistant::Shot(TYPE_SOUND type) {
    // No effects source exists yet; the sound subsystem replaces this.
    (void)type;
}
