#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// Every top-level tween of the process, stepped once per frame by the
// TweenRunner (engine-internal).
class TweenManager {
  public:
    // Room for the tweens of a busy field, so a crowd of them adds nothing.
    static constexpr std::size_t kRoom = 512;

    TweenManager() { tweens_.reserve(kRoom); }
    static TweenManager& Get();

    // Adds a fresh tween (default ease and auto-kill applied) and makes sure a runner exists.
    void Add(const std::shared_ptr<TweenCore>& t);
    void Step(float dt, float unscaledDt);
    // Drops every tween without callbacks (the application went away).
    void Clear();
    const std::vector<std::shared_ptr<TweenCore>>& tweens() const { return tweens_; }

    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;

  private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine::detail
