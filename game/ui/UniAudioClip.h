#pragma once

#include <memory>

#include "game/ui/TYPE_SOUND.h"

namespace engine {
class AudioClip;
}

// One row of the sound table: the clip of an effect cue.
struct UniAudioClip {
    std::shared_ptr<const engine::AudioClip> m_audioClip;
    TYPE_SOUND m_typeSound = TYPE_SOUND::NONE;
};
