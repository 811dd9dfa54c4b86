/*
 * Empties the stored ad callback's slot and runs the callback at the frame's end, as a routine on
 * the host.
 */
#include "game/online/AdPlayback.h"

#include <utility>

#include "engine/objects/Behaviour.h"
#include "engine/platform/Log.h"
#include "engine/routines/Routine.h"

void AdPlayback::Deliver(engine::Behaviour& host, std::function<void(ShowResult)>& kept, ShowResult result) {
    std::function<void(ShowResult)> callback = std::move(kept);
    // A moved-from std::function has an unspecified value, so the slot is emptied explicitly.
    kept = nullptr;
    if (!callback) return;
    if (!host.isActiveAndEnabled()) {
        engine::LogWarning("ads: the ad manager is inactive; the result is dropped");
        return;
    }
    host.StartRoutine([result, cb = std::move(callback)]() -> engine::Routine {
        co_await engine::EndOfFrame();
        cb(result);
    });
}
