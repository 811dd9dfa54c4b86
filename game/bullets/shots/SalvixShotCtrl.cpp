/*
 * Plays a list of shots, calling Shoot on each entry and waiting its m_afterDelay before the next.
 * Start can launch this after a delay, or StartShotRoutine does it directly; both end in
 * ShotRoutine. m_shooting is both the guard against a second run and the condition of the loop, so
 * clearing it ends the run after the current wait.
 */
#include "game/bullets/shots/SalvixShotCtrl.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/bullets/pipeline/SalvixUtil.h"
#include "game/bullets/shots/SalvixBaseShot.h"

void SalvixShotCtrl::Start() {
    if (m_startOnAwake) StartRoutine(StartAfterDelay());
}

void SalvixShotCtrl::OnDisable() {
    m_shooting = false;
}

engine::Routine SalvixShotCtrl::StartAfterDelay() {
    if (m_startOnAwakeDelay > 0.0f) co_await SalvixUtil::WaitForSeconds(m_startOnAwakeDelay);
    StartShotRoutine();
}

void SalvixShotCtrl::StartShotRoutine() {
    StartRoutine(ShotRoutine());
}

void SalvixShotCtrl::StopShotRoutine() {
    // This also cancels a start still waiting in StartAfterDelay. A run stopped this way does not
    // reach the finished signal.
    StopAllRoutines();
    m_shooting = false;
}

engine::Routine SalvixShotCtrl::ShotRoutine() {
    if (m_shotList.empty()) {
        engine::LogWarning("Cannot shot because ShotList is not set.");
        co_return;
    }
    if (std::none_of(m_shotList.begin(), m_shotList.end(), [](const ShotInfo& s) { return s.m_shotObj; })) {
        engine::LogWarning("Cannot shot because all ShotObj of ShotList is not set.");
        co_return;
    }
    // A looping list without a positive delay would never suspend, and the routine would hang the
    // frame.
    if (m_loop && std::all_of(m_shotList.begin(), m_shotList.end(),
                              [](const ShotInfo& s) { return s.m_afterDelay <= 0.0f; })) {
        engine::LogWarning("Cannot shot because loop is true and all AfterDelay of ShotList is zero.");
        co_return;
    }
    if (m_shooting) {
        engine::LogWarning("Already shooting.");
        co_return;
    }
    m_shooting = true;
    // A working copy lets random mode erase entries while m_shotList stays whole for the next
    // pass.
    m_workShotInfoList.assign(m_shotList.begin(), m_shotList.end());
    std::size_t index = 0;
    while (m_shooting) {
        if (m_atRandom) index = engine::Random::Index(m_workShotInfoList.size());
        // Copied by value, as the working list may change during the wait below.
        const ShotInfo info = m_workShotInfoList[index];
        // An entry without a shot still takes its delay, so it can serve as a pause.
        if (info.m_shotObj) info.m_shotObj->Shoot();
        if (info.m_afterDelay > 0.0f) co_await SalvixUtil::WaitForSeconds(info.m_afterDelay);
        if (m_atRandom) {
            // Erasing the entry makes each pass play every entry once: with three shots the draw
            // is among 3, then 2, then 1, and the list is refilled if looping.
            m_workShotInfoList.erase(m_workShotInfoList.begin() + static_cast<std::ptrdiff_t>(index));
            if (m_workShotInfoList.empty()) {
                if (!m_loop) break;
                m_workShotInfoList.assign(m_shotList.begin(), m_shotList.end());
            }
        } else if (++index >= m_workShotInfoList.size()) {
            if (!m_loop) break;
            index = 0;
        }
    }
    m_workShotInfoList.clear();
    // The signal goes out before the flag is cleared, so shooting() is still true for listeners at
    // this point.
    m_shotRoutineFinishedCallbackEvents.Emit();
    m_shooting = false;
}
