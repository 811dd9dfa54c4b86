#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"
#include "game/data/MissionActive.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class RewardItem;

// One row of the mission board: the reward, stars, name, progress and time
// of a mission, with the buttons of its state (idle: send; running: view,
// discard, speed up; finished: claim, view) and its lock.
class MissionItem : public engine::Behaviour {
  public:
    static constexpr const char* kTemplate = "Features.MissionItem";
    static constexpr float kWidth = 1120.0f, kHeight = 136.0f;
    // The background colours of sprBg: idle or running, finished.
    static constexpr std::uint32_t kBgIdle = 0x2E3B55FF, kBgFinished = 0x2F6B3AFF;
    static constexpr std::uint32_t kLockOff = 0x5A6478FF, kLockOn = 0xE0A030FF;

    engine::Ref<engine::ui::Image> imgBg, imgProgess, imgLock;
    engine::Ref<RewardItem> rewardItem;
    engine::Ref<engine::GameObject> groupStar;
    std::vector<engine::Ref<engine::ui::Image>> stars;
    engine::Ref<engine::ui::Text> txtNameMission, txtTime;
    engine::Ref<engine::ui::Button> btnComplete, btnStartMission, btnDiscard, btnTimeBoost, btnLock, btnView;
    MissionActive data;
    engine::TimeSpan tp;

    static void RegisterTemplate();

    void Init(const MissionActive& mission);
    // Remaining time and progress; at the end, the finished state and a board reload.
    void UpdateTime();

  protected:
    void OnDisable() override;

  private:
    void Listen(bool on);
};
