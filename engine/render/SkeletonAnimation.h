#pragma once

#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkeletonPlayer.h"

namespace engine {

// A skeletal-animation view in the world. Its SkeletonPlayer (state())
// advances each frame by the frame's time (scaled unless unscaledTime).
// Backends without skeleton art draw a labelled shape of size() (world
// units before the transform's scale; one unit square unless set).
class SkeletonAnimation : public Renderer {
  public:
    SkeletonAnimation() = default;

    const SkeletonDataPtr& skeletonData() const { return player_.data(); }
    void SetSkeletonData(SkeletonDataPtr data) { player_.SetData(std::move(data)); }
    // Back to the fresh state (tracks cleared, default skin).
    void Initialize() { player_.Initialize(); }
    bool SetSkin(std::string_view name) { return player_.SetSkin(name); }
    // The tracks: SetAnimation(0, "idle", true) and so on.
    SkeletonPlayer& state() { return player_; }
    const SkeletonPlayer& state() const { return player_; }

    bool unscaledTime() const { return unscaled_; }
    void SetUnscaledTime(bool v) { unscaled_ = v; }
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    Bounds bounds() const override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    SkeletonPlayer player_;
    bool unscaled_ = false;
    Vector2 size_ = Vector2::one();
};

}  // namespace engine
