/*
 * Copies the authored sounds into a queue with played flags; Play re-arms the flags and start
 * time, and Update plays what is due. Once built, the queue is kept between runs, so edits to the
 * authored list take effect only through Test.
 */
#include "game/bullets/shots/AudioSalvixBulletShot.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/ui/AudioAssistant.h"

void AudioSalvixBulletShot::BuildQueue() {
    _queueAudio.clear();
    for (const PlayAudio& a : audio) _queueAudio.push_back({a.typeSound, a.timeDelay, false});
    isInit = true;
    isCompletedAudio = true;
}

void AudioSalvixBulletShot::Play() {
    if (!isInit) BuildQueue();
    isCompletedAudio = false;
    for (QueuePlayAudio& q : _queueAudio) q.IsPlayed = false;
    timeStart = engine::Time::time();
}

void AudioSalvixBulletShot::Test() {
    isInit = false;
    Play();
}

void AudioSalvixBulletShot::Update() {
    if (!isInit || isCompletedAudio) return;
    const double elapsed = engine::Time::time() - timeStart;
    for (QueuePlayAudio& q : _queueAudio) {
        if (q.IsPlayed || q.timeDelay > elapsed) continue;
        q.IsPlayed = true;
        AudioAssistant::Shot(q.typeSound);
        // Two sounds both due at 0 s therefore play on successive updates, the earlier entry
        // first.
        break;
    }
    isCompletedAudio =
        std::all_of(_queueAudio.begin(), _queueAudio.end(), [](const auto& q) { return q.IsPlayed; });
}
