#pragma once

#include <vector>

#include "game/ui/IPlayAudio.h"
#include "game/ui/TYPE_SOUND.h"

// One authored step of a shot's sound sequence.
struct PlayAudio {
    TYPE_SOUND typeSound = TYPE_SOUND::NONE;
    float timeDelay = 0.0f;  // seconds after the start of the run
};

struct QueuePlayAudio {
    TYPE_SOUND typeSound = TYPE_SOUND::NONE;
    float timeDelay = 0.0f;
    bool IsPlayed = false;
};

// A shot's timed sequence of sound effects, run once per Play: each frame at
// most one due sound plays, in list order, on scaled game time. A Play while
// a run is going restarts it.
class AudioSalvixBulletShot : public IPlayAudio {
  public:
    std::vector<PlayAudio> audio;  // the authored sequence

    void Play() override;
    // Rebuilds the queue from the authored list and plays.
    void Test() override;
    bool IsCompleted() const { return isCompletedAudio; }

  protected:
    void Update() override;

  private:
    void BuildQueue();

    bool isInit = false;
    std::vector<QueuePlayAudio> _queueAudio;
    bool isCompletedAudio = true;
    double timeStart = 0.0;
};
