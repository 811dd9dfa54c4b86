#pragma once

namespace engine {

class AudioClip;
class AudioSource;

// What the audio sources ask of the sound output: the SDL mixer in a
// window, the recorder (AudioRecorder) otherwise. Calls come from the main
// thread; a source is identified by its instance id.
class AudioBackend {
  public:
    virtual ~AudioBackend();

    // Starts the source's clip from its beginning (its loop flag and volume).
    virtual void Play(const AudioSource& source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    virtual void Pause(const AudioSource& source) = 0;
    virtual void Resume(const AudioSource& source) = 0;
    // The source's volume changed.
    virtual void SetVolume(const AudioSource& source) = 0;
    // Plays clip once over whatever the source plays, at this volume (0..1).
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    // The source is going away: stop what it plays and forget it.
    virtual void Forget(const AudioSource& source) = 0;

    // The backend in use: the installed one, else the process's recorder.
    static AudioBackend& Current();
    // Installs one (nullptr: back to the recorder); the caller keeps ownership.
    static void SetCurrent(AudioBackend* backend);
};

}  // namespace engine
