#include "game/online/AdPlayback.h"

#include <utility>

#include "engine/objects/Behaviour.h"
#include "engine/platform/Ads.h"
#include "engine/routines/Routine.h"

void AdPlayback::Play(engine::Behaviour& host, bool rewarded, const std::string& placement,
                      ShowResult finished, std::function<void(ShowResult)> onResult) {
    engine::AdOutcome outcome = engine::Ads::Show(rewarded, placement);
    ShowResult result = outcome == engine::AdOutcome::Finished  ? finished
                        : outcome == engine::AdOutcome::Skipped ? ShowResult::Skipped
                                                                : ShowResult::Failed;
    if (result == ShowResult::Failed || !host.isActiveAndEnabled()) {
        if (onResult) onResult(result);
        return;
    }
    host.StartRoutine([result, cb = std::move(onResult)]() -> engine::Routine {
        co_await engine::WaitRealtime(engine::Ads::ShowSeconds());
        if (cb) cb(result);
    });
}
