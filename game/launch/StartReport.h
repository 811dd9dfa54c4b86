#pragma once

namespace engine {
class Application;
}

// The start-up milestones a process benchmark times: with MS_START_TIMES set
// in the environment a run logs "start: first frame ..." at the end of its
// first frame and "start: main screen ..." at the end of the first frame the
// main screen stands, each with the frame's number and the milliseconds
// since the program started.
class StartReport {
  public:
    StartReport() = delete;
    // Installs the two log lines when MS_START_TIMES is set (else nothing).
    static void Install(engine::Application& app);
    // The main screen is the current screen, active, over the main scene.
    static bool MainScreenStands();
};
