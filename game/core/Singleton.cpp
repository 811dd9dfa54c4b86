/*
 * Keeps one mutex-guarded, process-wide list of quit-flag resets, filled as quits are noted and
 * emptied when the resets run.
 */
#include "game/core/Singleton.h"

#include <algorithm>
#include <vector>

namespace {

std::mutex& ResetMutex() {
    static std::mutex m;
    return m;
}

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

namespace singleton_detail {

void RememberQuit(void (*reset)()) {
    std::lock_guard guard(ResetMutex());
    auto& resets = Resets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

}  // namespace singleton_detail

void ResetSingletonQuitFlags() {
    std::vector<void (*)()> resets;
    {
        std::lock_guard guard(ResetMutex());
        // The swap empties the list under the lock; the functions run after its release, so one
        // could call RememberQuit without deadlock.
        resets.swap(Resets());
    }
    for (auto reset : resets) reset();
}
