#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens on one timeline. Append places a tween at the end of what is there,
// Join at the start of the last appended (or joined) one, Insert at a given
// time; intervals and callbacks take places the same way. The sequence owns
// the tweens put in it (their own update settings are ignored; their delays
// shift them). A sequence-wide ease maps the timeline's time. A tween with
// endless loops inside a sequence plays once (warning). Build it fully
// before it starts (in the frame it was made).
class Sequence : public TweenOptions<Sequence> {
  public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}

    Sequence& Append(const Tween& t);
    Sequence& Append(const Sequence& s);
    Sequence& Join(const Tween& t);
    Sequence& Join(const Sequence& s);
    Sequence& Insert(float atSeconds, const Tween& t);
    Sequence& Insert(float atSeconds, const Sequence& s);
    Sequence& AppendInterval(float seconds);
    // Shifts everything placed so far later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);
};

}  // namespace engine
