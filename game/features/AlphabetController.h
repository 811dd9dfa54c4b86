#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Builder;
class Button;
class Image;
}  // namespace engine::ui

// The letters of the alphabet event on the main screen: held ones bright,
// missing ones faint, all aglow once the set is full. A letter drops at
// random on the stages that drop one, while the feature is open; a tap
// opens the alphabet popup.
class AlphabetController : public engine::Behaviour {
  public:
    static constexpr const char* kWord = "VICTORY";  // one letter per ball
    static constexpr std::uint32_t kLock = 0x3A4A66FF, kUnlock = 0x48C0FFFF, kActive = 0xF6B236FF;

    engine::Ref<engine::GameObject> imgActive;
    std::vector<engine::Ref<engine::ui::Image>> listBall;
    engine::Ref<engine::ui::Button> btnClick;

    // The widget on the builder's node (a row of the seven balls).
    static AlphabetController* Build(engine::ui::Builder& b, float ballSize);
    // The balls of a row: held, missing or the full set's look.
    static void DrawBalls(const std::vector<engine::Ref<engine::ui::Image>>& balls);

    void LoadBall();
    void OnDropBall();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
