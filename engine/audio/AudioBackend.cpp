/*
 * Holds the process-wide pointer to the installed sound output; a backend destroyed while
 * installed clears it, so Current() falls back to the recorder.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioRecorder.h"

namespace engine {

namespace {
AudioBackend* gCurrent = nullptr;
}

AudioBackend::~AudioBackend() {
    if (gCurrent == this) gCurrent = nullptr;
}

AudioBackend& AudioBackend::Current() {
    return gCurrent ? *gCurrent : AudioRecorder::Shared();
}

void AudioBackend::SetCurrent(AudioBackend* backend) {
    gCurrent = backend;
}

}  // namespace engine
