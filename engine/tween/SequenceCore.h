#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPool.h"

namespace engine::detail {

// The timeline behind a Sequence (engine-internal).
class SequenceCore : public TweenCore {
  public:
    struct Item {
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        float at = 0.0f;
    };

    // Places a tween at a time (adopting it); false when it cannot be placed.
    bool Place(const std::shared_ptr<TweenCore>& t, float at);
    void PlaceCallback(std::function<void()> fn, float at);
    void AddInterval(float seconds);
    void Prepend(float seconds);

    // Recycled with the sequence, so building one allocates nothing once warm.
    using Items = std::vector<Item, TweenPool::Allocator<Item>>;

    float lastPlacedAt = 0.0f;
    const Items& items() const { return items_; }
    void ClearCallbacks() override;
    // Kills the members too (quietly).
    void Kill(bool quiet = false) override;

  protected:
    void ApplyAt(float e, int loop) override;

  private:
    void Rewind();
    // Moves a member to its local time lt; false when the sequence died.
    bool Goto(TweenCore& c, float lt);

    Items items_;
    double lastTime_ = -1.0;
    int lastLoop_ = -1;
};

}  // namespace engine::detail
