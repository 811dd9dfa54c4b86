/*
 * Starts the listed tweeners together and raises one finish event from a timer of its own, without
 * listening to the tweeners' events. An empty list raises the event before the play call returns;
 * otherwise the timer runs for MaxDuration.
 */
#include "game/ui/UITweenPlayer.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "game/ui/UITweener.h"

void UITweenPlayer::OnEnable() {
    if (AutoPlay) PlayForward();
}

float UITweenPlayer::MaxDuration() const {
    float longest = 0.0f;
    for (const auto& t : ListTween)
        if (t) longest = std::max(longest, t->MaxDuration());
    return longest;
}

void UITweenPlayer::PlayForward() {
    if (ListTween.empty()) {
        ForwardFinish();
        return;
    }
    for (const auto& t : ListTween) {
        // A tweener skipped here still counts in MaxDuration, so the finish can come later than
        // the last visible movement.
        if (!t || !t->gameObject()->activeInHierarchy()) continue;
        t->Reset();
        t->PlayAnim(true);
    }
    // An earlier finish still pending is kept: a quick forward then backward raises both.
    Invoke("ForwardFinish", MaxDuration(), [this] { ForwardFinish(); });
}

void UITweenPlayer::PlayReserve() {
    if (ListTween.empty()) {
        ReserveFinish();
        return;
    }
    for (const auto& t : ListTween) {
        if (!t || !t->gameObject()->activeInHierarchy()) continue;
        // Sets the end values before any delay runs; PlayAnim alone would leave a delayed step at
        // its old value until its wait ended.
        t->Complete();
        t->PlayAnim(false);
    }
    Invoke("ReserveFinish", MaxDuration(), [this] { ReserveFinish(); });
}

void UITweenPlayer::ForwardFinish() {
    OnForwardFinish.Invoke();
}

void UITweenPlayer::ReserveFinish() {
    OnReserveFinish.Invoke();
}
