/*
 * Keeps the list of top-level tweens and steps it in the order they were added. Add overwrites
 * ease and auto-kill with the defaults, so a tween's own choices must be set afterwards. Step
 * moves the live tweens, then sweeps out the dead ones and those a sequence has taken over.
 */
#include "engine/tween/TweenManager.h"

#include "engine/tween/TweenRunner.h"

namespace engine::detail {

TweenManager& TweenManager::Get() {
    static TweenManager m;
    return m;
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& t) {
    t->ease = defaultEase;
    t->autoKill = defaultAutoKill;
    tweens_.push_back(t);
    TweenRunner::Ensure();
}

void TweenManager::Step(float dt, float unscaledDt) {
    // Tweens made during the pass are first stepped next frame.
    const std::size_t n = tweens_.size();
    // The size is checked again because a callback may lead to Clear, which empties the list.
    for (std::size_t i = 0; i < n && i < tweens_.size(); ++i) {
        // The copy keeps the tween alive while its callbacks run, even if an added tween makes the
        // vector reallocate.
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (t->active && !t->owner) t->Step(t->unscaled ? unscaledDt : dt);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) {
        if (!t->active) t->ClearCallbacks();
        return !t->active || t->owner;
    });
}

void TweenManager::Clear() {
    std::vector<std::shared_ptr<TweenCore>> old;
    old.swap(tweens_);
    for (auto& t : old) {
        t->active = false;
        t->ClearCallbacks();
    }
}

}  // namespace engine::detail
