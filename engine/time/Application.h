#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

namespace engine {

class Behaviour;
class ObjectWorld;
class RoutineScheduler;
class SceneRegistry;

// Places in the frame where backends hook in.
enum class FramePhase {
    Input,           // first, before the main-thread queue and the load pass
    PreUpdate,       // after the fixed steps, before Update
    PostLateUpdate,  // after LateUpdate
    Render,          // after PostLateUpdate, before the end-of-frame routines
    EndOfFrame,      // after the end-of-frame routines, before deferred destroys
};

// How Run paces itself.
struct RunOptions {
    // Stop after this much virtual (unscaled) time; 0: no limit.
    double seconds = 0.0;
    // Stop after this many frames; 0: no limit.
    std::int64_t frames = 0;
    // Virtual seconds per wall second; 0: as fast as possible.
    double speed = 0.0;
    // Stop after the first frame that ends at or past this game time
    // (Time::time(), scaled); unset: no such limit.
    std::optional<double> untilGameTime{};
    // Stop once this many wall-clock seconds have passed; 0: no limit.
    double wallSeconds = 0.0;
    // Asked between frames and at least every WallClock::kSlice while Run
    // sleeps; true quits (Quit) and ends Run.
    std::function<bool()> stopRequested{};
    // The wall clock that paces the run; null: WallClock::System().
    WallClock* clock = nullptr;
};

// The engine's state and frame loop: objects, scenes, clocks, routines. One
// at a time per process (the newest is Current()); destroying it destroys
// every object (OnDisable/OnDestroy run; no quit notice). A frame runs, in
// order: Input hooks, the main-thread queue, the scene-load pass, pending
// Starts, fixed steps from an accumulator of scaled time (each: FixedUpdate,
// then WaitFixed routines), pending Starts, PreUpdate hooks, Update, timed
// calls and routines, LateUpdate, PostLateUpdate and Render hooks,
// end-of-frame routines, EndOfFrame hooks, deferred destroys.
class Application {
  public:
    // A headless application with a virtual clock (time moves only by frames).
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live application, nullptr when none.
    static Application* Current();

    // Runs exactly one frame of dt seconds of unscaled time (dt < 0 counts as 0).
    // Refused (error) from inside a frame.
    void Step(float dt);
    // Runs frames until a limit of options is reached, a stop is requested
    // or Quit is called; the frame length is 1 / targetFrameRate (1/60 when
    // unset). Returns the number of frames run.
    std::int64_t Run(const RunOptions& options);

    // Adds a hook called once per frame at phase; returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int id);

    // Queues fn to run on the main thread at the start of the next frame
    // (never inside the current call). Safe from any thread.
    static void Post(std::function<void()> fn);
    // The zero-delay deferred call: runs fn on the next pass of the loop
    // (main thread; same queue as Post).
    static void CallLater(std::function<void()> fn) { Post(std::move(fn)); }
    // Blocks the calling (main) thread until a call is posted or `seconds`
    // pass, whichever comes first; true when a posted call waits to run.
    // For waiting on another thread's answer without a fixed sleep.
    bool WaitForPost(double seconds);

    // Requested frames per second (-1: platform default, 60 in headless runs).
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Raise OnApplicationPause / OnApplicationFocus on behaviours of active
    // objects when the state changes.
    static void SetPaused(bool paused);
    static bool isPaused();
    static void SetFocus(bool focused);
    static bool isFocused();
    // Raises OnApplicationQuit (once) and ends Run after the current frame.
    static void Quit();
    static bool isQuitting();
    // True while an Application exists.
    static bool isPlaying() { return Current() != nullptr; }

    // The player's data folder (created when set); process-wide. Defaults to
    // $XDG_DATA_HOME/mergesquad, else ~/.local/share/mergesquad.
    static std::filesystem::path DataDir();
    // Makes dir the data folder, creating it; false and *error on failure.
    static bool SetDataDir(const std::filesystem::path& dir, std::string* error = nullptr);
    // Forgets the folder set, so DataDir() gives the default again (tests).
    static void ClearDataDir();
    // A temporary cache folder inside the data folder ("cache"), created on use.
    static std::filesystem::path CacheDir();

    // Engine parts (for the engine's own modules).
    ObjectWorld& world() { return *world_; }
    RoutineScheduler& routines() { return *routines_; }
    SceneRegistry& scenes() { return *scenes_; }
    detail::TimeState& timeState() { return time_; }

  private:
    void RunHooks(FramePhase phase);
    void DrainQueue();
    void RunFixedSteps();
    void Broadcast(const std::function<void(Behaviour&)>& fn);

    detail::TimeState time_;
    double fixedAccumulator_ = 0.0;
    std::unique_ptr<ObjectWorld> world_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneRegistry> scenes_;

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int lastHookId_ = 0;

    std::mutex queueMutex_;
    std::condition_variable queueReady_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> draining_;

    int targetFrameRate_ = -1;
    bool paused_ = false;
    bool focused_ = true;
    bool quitting_ = false;
    bool quitRequested_ = false;
    bool stepping_ = false;
};

}  // namespace engine
