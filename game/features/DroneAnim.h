#pragma once

#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Image;
}

// The drone of a search slot and of the info popup. The engine has no
// skeletal animation: the drone's picture plays the clip queue (idle or
// action clips, one after another, no loop) as a bob whose height and speed
// follow the clip.
class DroneAnim : public engine::Behaviour {
  public:
    static constexpr float kClipSeconds = 1.0f;

    engine::Ref<engine::ui::Image> ske;
    bool isIdle = true;
    std::string animation = "idle_01";  // the clip on track 0

    // The picture of the drone kind (its code name).
    void SetSkin(const std::string& codeName);
    void SetStatus(bool idle);
    // The clip that follows `finished`; r is a roll in [0, 10).
    static std::string NextAnimation(bool idle, const std::string& finished, int r);

  protected:
    void Update() override;

  private:
    float elapsed_ = 0.0f;
    float restY_ = 0.0f;
    bool restKnown_ = false;
};
