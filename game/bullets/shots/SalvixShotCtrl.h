#pragma once

#include <vector>

#include "engine/events/Signal.h"
#include "engine/routines/Routine.h"
#include "game/bullets/pipeline/SalvixBehaviour.h"

class SalvixBaseShot;

// Fires a list of shots one after another, each followed by its own wait
// (on the bullet clock), once or looping, in order or at random; starts by
// itself after m_startOnAwakeDelay when its object first becomes active.
class SalvixShotCtrl : public SalvixBehaviour {
  public:
    struct ShotInfo {
        SalvixBaseShot* m_shotObj = nullptr;
        float m_afterDelay = 0.0f;
    };

    bool m_startOnAwake = true;
    float m_startOnAwakeDelay = 1.0f;
    bool m_loop = true;
    bool m_atRandom = false;
    std::vector<ShotInfo> m_shotList;
    engine::Signal<> m_shotRoutineFinishedCallbackEvents;
    bool m_shooting = false;

    SalvixShotCtrl() { m_workShotInfoList.reserve(32); }
    bool shooting() const { return m_shooting; }
    void StartShotRoutine();
    void StopShotRoutine();

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    engine::Routine StartAfterDelay();
    engine::Routine ShotRoutine();
    std::vector<ShotInfo> m_workShotInfoList;
};
