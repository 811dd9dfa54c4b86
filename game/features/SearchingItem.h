#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"
#include "game/data/DroneData.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class DroneAnim;

// One drone search slot: locked (with the unlock button), free, or a drone
// searching with its progress and time, done with the claim button.
class SearchingItem : public engine::Behaviour {
  public:
    enum State { Locked = 0, Free = 1, Searching = 2 };
    static constexpr std::uint32_t kLockColour = 0x4A5264FF, kFreeColour = 0x2C4F7CFF,
                                   kDoneColour = 0x3FAE4FFF, kFillColour = 0x48C0FFFF;

    engine::Ref<engine::ui::Text> txtSearchingTime, txtSearchingProgess;
    engine::Ref<engine::GameObject> objProgess, objDone, objLock, objNotUse;
    engine::Ref<engine::ui::Image> imgProgess;
    engine::Ref<DroneAnim> skeDrone;
    engine::Ref<engine::ui::Button> btnViewInfo, btnExPandSlot, btnCheckResult, btnDiscard, btnTimeBoost;
    DroneData data;
    bool isDone = false, isSearching = false;
    engine::TimeSpan tp;

    static constexpr const char* kTemplate = "Features.SearchingItem";
    static void RegisterTemplate();

    void LoadData(int state, const DroneData& drone);
    void UpdateData();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
