#pragma once

#include <string_view>

#include "engine/render/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A skeletal-animation view inside a canvas (hero artwork in popups): a UI
// graphic drawn in its rectangle, with the same SkeletonPlayer as
// SkeletonAnimation, advancing each frame (scaled time unless unscaledTime,
// which panels on unscaled time set).
class SkeletonGraphic : public ui::Graphic {
  public:
    SkeletonGraphic() = default;

    const SkeletonDataPtr& skeletonData() const { return player_.data(); }
    void SetSkeletonData(SkeletonDataPtr data);
    void Initialize();
    bool SetSkin(std::string_view name);
    SkeletonPlayer& state() { return player_; }
    const SkeletonPlayer& state() const { return player_; }

    bool unscaledTime() const { return unscaled_; }
    void SetUnscaledTime(bool v) { unscaled_ = v; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    SkeletonPlayer player_;
    bool unscaled_ = false;
};

}  // namespace engine
