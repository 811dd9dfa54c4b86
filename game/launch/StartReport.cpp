/*
 * Logs two start-up times from one EndOfFrame hook that counts frames and removes itself after the
 * second line. Both times are measured from a clock reading taken during static initialisation.
 */
#include "game/launch/StartReport.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "game/config/enums/SCENE_INDEX.h"
#include "game/features/ScreenMain.h"
#include "game/ui/GUIManager.h"

namespace {

// Static initialisation: as near to the program's start as the game gets.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

double MillisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProgramStart)
        .count();
}

}  // namespace

bool StartReport::MainScreenStands() {
    // A missing GUIManager or a current screen of another type also answers false.
    if (engine::SceneManager::currentIndex() != EnumToInt(SCENE_INDEX::MAIN)) return false;
    GUIManager* gui = GUIManager::Peek();
    auto* screen = gui ? dynamic_cast<ScreenMain*>(gui->GetCurrentScreen()) : nullptr;
    return screen && screen->gameObject()->activeInHierarchy();
}

void StartReport::Install(engine::Application& app) {
    const char* flag = std::getenv("MS_START_TIMES");
    // An unset or empty variable turns the report off; a value of 0 still turns it on.
    if (!flag || !*flag) return;
    struct State {
        long long frame = 0;
        int hook = 0;
    };
    auto state = std::make_shared<State>();
    // The hook's number is known only after AddHook returns, so the callback reads it from the
    // shared state.
    state->hook = app.AddHook(engine::FramePhase::EndOfFrame, [state, &app] {
        ++state->frame;
        if (state->frame == 1)
            engine::Log(fmt::format("start: first frame at {:.1f} ms (frame 1)", MillisecondsSinceStart()));
        // When the main screen already stands in frame 1, both lines come from that frame.
        if (!MainScreenStands()) return;
        engine::Log(fmt::format("start: main screen at {:.1f} ms (frame {})", MillisecondsSinceStart(),
                                state->frame));
        app.RemoveHook(state->hook);
    });
}
