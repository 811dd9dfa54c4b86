/*
 * Tracks how deeply actions are nested and holds back their visible effects until the outermost
 * one ends. Run pairs every Enter with one Leave; effects queued in between are then shown in the
 * order they came, or dropped if the outermost action was refused.
 */
#include "game/data/PlayerAction.h"

#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace {

int depth = 0;
std::vector<std::function<void()>>& Pending() {
    static std::vector<std::function<void()>> pending;
    return pending;
}

}  // namespace

void PlayerAction::NotStored(std::string_view name) {
    engine::LogError("[PlayerAction] " + std::string(name) +
                     ": the store took none of it; the changed parts write it at their next save");
}

void PlayerAction::AfterCommit(std::function<void()> show) {
    if (!show) return;
    if (depth == 0) {
        show();
        return;
    }
    Pending().push_back(std::move(show));
}

bool PlayerAction::Running() {
    return depth > 0;
}

void PlayerAction::Enter() {
    ++depth;
}

void PlayerAction::Leave(bool applied) {
    if (--depth > 0) return;
    // What the shown effects start (another action) queues anew.
    std::vector<std::function<void()>> shown;
    // Emptied even after a refusal, so nothing queued by a refused action shows up after a later
    // one.
    shown.swap(Pending());
    if (!applied) return;
    for (auto& show : shown) show();
}
