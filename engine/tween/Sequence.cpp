/*
 * Builds a timeline by turning each chained call into a placement on the underlying SequenceCore.
 * Append reads the current duration as the start time, Join reuses the last placed time, and
 * Insert passes its own. Call order therefore matters: appending A (1 s) and B, then joining C,
 * starts both B and C at 1.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {
// Null for an empty handle or a core of another type; callers then do nothing but return
// themselves.
detail::SequenceCore* Core(const std::shared_ptr<detail::TweenCore>& c) {
    return dynamic_cast<detail::SequenceCore*>(c.get());
}
}  // namespace

Sequence& Sequence::Append(const Tween& t) {
    if (auto* s = Core(core_)) s->Place(t.core(), s->duration);
    return *this;
}

Sequence& Sequence::Append(const Sequence& other) {
    if (auto* s = Core(core_)) s->Place(other.core(), s->duration);
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    if (auto* s = Core(core_)) s->Place(t.core(), s->lastPlacedAt);
    return *this;
}

Sequence& Sequence::Join(const Sequence& other) {
    if (auto* s = Core(core_)) s->Place(other.core(), s->lastPlacedAt);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& t) {
    if (auto* s = Core(core_)) s->Place(t.core(), atSeconds);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Sequence& other) {
    if (auto* s = Core(core_)) s->Place(other.core(), atSeconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // An interval also moves the last placed time, to the gap's start, so a Join right after it
    // starts with the gap.
    if (auto* s = Core(core_)) s->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Core(core_)) s->Prepend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* s = Core(core_)) s->PlaceCallback(std::move(fn), s->duration);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (auto* s = Core(core_)) s->PlaceCallback(std::move(fn), atSeconds);
    return *this;
}

}  // namespace engine
