/*
 * Drives the game frame by frame and holds the process-wide state around it: the running
 * application, its posted calls and the data folder. Run picks a fixed dt from the target frame
 * rate and calls Step until a limit or a quit ends it; Step advances the clocks, then runs hooks,
 * posted calls, fixed steps, updates and routines in a set order. Post may be called from other
 * threads and only queues; the calls run in DrainQueue on the thread that steps. The static
 * setters act on the application constructed last.
 */
#include "engine/time/Application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <system_error>
#include <thread>

#include "engine/objects/ObjectWorld.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Log.h"
#include "engine/platform/ServiceQueue.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneRegistry.h"

namespace engine {

namespace {
// Guards gCurrent against Post from other threads while an application comes or goes.
std::mutex gCurrentMutex;
Application* gCurrent = nullptr;

// Guards gDataDir, which stays empty until DataDir is first asked or SetDataDir succeeds.
std::mutex gDirMutex;
std::filesystem::path gDataDir;

// A variable set to "" counts as unset. XDG_DATA_HOME=/data gives /data/mergesquad; with only
// HOME=/home/me it is /home/me/.local/share/mergesquad; with neither, a folder under the system's
// temporary one.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "mergesquad";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "mergesquad";
    return std::filesystem::temp_directory_path() / "mergesquad";
}

// Logs whatever f throws and returns normally, so one failing callback does not stop the others or
// the rest of the frame.
template <typename F>
void GuardedCall(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Logf(LogLevel::Error, "Exception in {}: {}", what, e.what());
    } catch (...) {
        Logf(LogLevel::Error, "Exception in {}", what);
    }
}
}  // namespace

Application::Application()
    : world_(std::make_unique<ObjectWorld>()),
      routines_(std::make_unique<RoutineScheduler>()),
      scenes_(std::make_unique<SceneRegistry>()) {
    std::lock_guard lock(gCurrentMutex);
    if (gCurrent) LogWarning("Application: a second application replaces the running one");
    gCurrent = this;
    // The platform stand-ins answer through this application's queue.
    ServiceQueue::Set(&Application::Post, &Time::realtimeSinceStartup);
}

Application::~Application() {
    // Objects go first, while the clocks and the scheduler still answer.
    world_->DestroyAll();
    routines_->Clear();
    std::lock_guard lock(gCurrentMutex);
    // An application that was replaced by a newer one must leave the newer one's pointer and
    // service queue in place.
    if (gCurrent == this) {
        gCurrent = nullptr;
        ServiceQueue::Clear();
    }
}

Application* Application::Current() {
    return gCurrent;
}

void Application::Step(float dt) {
    if (stepping_) {
        LogError("Application::Step: called from inside a frame; ignored");
        return;
    }
    stepping_ = true;
    // Clears stepping_ on every way out, an exception included; otherwise each later Step would be
    // refused as nested.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{stepping_};
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with
    // negative values.
    if (!(dt > 0.0f)) dt = 0.0f;
    detail::TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    // At timeScale 0.5 a dt of 0.02 moves the game clock by 0.01 and the unscaled clock by 0.02.
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;

    RunHooks(FramePhase::Input);
    DrainQueue();
    scenes_->ProcessAsync();
    world_->ProcessStarts();
    RunFixedSteps();
    // Repeated because posted code aside, the fixed steps just above also run game code before the
    // updates begin.
    world_->ProcessStarts();
    RunHooks(FramePhase::PreUpdate);
    world_->RunUpdate();
    routines_->RunTimers();
    routines_->RunFrameWaits();
    world_->RunLateUpdate();
    RunHooks(FramePhase::PostLateUpdate);
    RunHooks(FramePhase::Render);
    routines_->RunEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    world_->ProcessDestroys(t.deltaTime);
    world_->Reclaim();
    routines_->Compact();
}

void Application::RunFixedSteps() {
    detail::TimeState& t = time_;
    // Time left over is carried to the next frame. With fixed steps of 0.02, a frame of 0.05 runs
    // two and keeps 0.01; another 0.05 makes 0.06 and runs three. fixedDeltaTime must be above
    // zero for the loop to end.
    fixedAccumulator_ += t.deltaTime;
    // A few ulps of slack so that 0.02 s frames give exactly one step each.
    while (fixedAccumulator_ + 1e-7 >= t.fixedDeltaTime) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        ++t.fixedStepCount;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        world_->ProcessStarts();
        world_->RunFixedUpdate();
        routines_->RunFixedWaits();
        t.inFixedStep = false;
    }
    // The slack can let a step start slightly early: 0.01999995 less 0.02 leaves -0.00000005,
    // which is dropped here.
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
}

std::int64_t Application::Run(const RunOptions& options) {
    WallClock& clock = options.clock ? *options.clock : WallClock::System();
    const WallClock::TimePoint wallStart = clock.Now();
    const WallClock::TimePoint wallEnd = WallClock::After(wallStart, options.wallSeconds);
    // Turns an outside stop request into a normal Quit, so behaviours get OnApplicationQuit before
    // the loop ends.
    auto stopNow = [&] {
        if (!options.stopRequested || !options.stopRequested()) return false;
        Quit();
        return true;
    };
    double virtualElapsed = 0.0;
    std::int64_t frames = 0;
    while (!quitRequested_ && !stopNow()) {
        // A limit of zero or less is no limit. At 60 frames a second, seconds = 1 ends the loop
        // after 60 frames.
        if (options.frames > 0 && frames >= options.frames) break;
        if (options.seconds > 0.0 && virtualElapsed + 1e-9 >= options.seconds) break;
        // The test on frames lets at least one frame run, however short the wall limit is.
        if (options.wallSeconds > 0.0 && frames > 0 && clock.Now() >= wallEnd) break;
        // Read anew each frame, so SetTargetFrameRate takes effect from the next one.
        const int fps = targetFrameRate_ > 0 ? targetFrameRate_ : 60;
        const float dt = 1.0f / static_cast<float>(fps);
        Step(dt);
        ++frames;
        virtualElapsed += dt;
        if (options.untilGameTime && time_.time + 1e-9 >= *options.untilGameTime) break;
        if (options.speed > 0.0) {
            // Measured from the start of the run and not from the last frame, so a late frame is
            // caught up instead of adding drift. At speed 2, two virtual seconds are due after one
            // wall second. Speed 0 skips the sleep altogether.
            WallClock::TimePoint due = WallClock::After(wallStart, virtualElapsed / options.speed);
            // Without this cap a slow speed could sleep past the wall limit.
            if (options.wallSeconds > 0.0) due = std::min(due, wallEnd);
            // Sliced, so a stop request is seen within a slice whatever the speed.
            clock.SleepUntil(due, [&] { return options.stopRequested && options.stopRequested(); });
        }
    }
    return frames;
}

int Application::AddHook(FramePhase phase, std::function<void()> fn) {
    hooks_.push_back(Hook{++lastHookId_, phase, std::move(fn)});
    return lastHookId_;
}

void Application::RemoveHook(int id) {
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;  // erased between frames, never while hooks run
}

void Application::RunHooks(FramePhase phase) {
    if (hooks_.empty()) return;
    // The count is fixed before the loop, so a hook added by a hook waits for the next run of its
    // phase.
    const std::size_t n = hooks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
        // A copy: the hook may add hooks (and so move the vector).
        auto fn = hooks_[i].fn;
        GuardedCall("a frame hook", fn);
    }
    // The last phase of the frame is where removed hooks leave the vector; until then they are
    // skipped as empty.
    if (phase == FramePhase::EndOfFrame) std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void Application::Post(std::function<void()> fn) {
    if (!fn) return;
    // Held to the end so the application cannot be unregistered and destroyed between the check
    // and the push. The lock order is gCurrentMutex, then queueMutex_.
    std::lock_guard lock(gCurrentMutex);
    if (!gCurrent) {
        LogWarning("Application::Post: no running application; the call is dropped");
        return;
    }
    {
        std::lock_guard qlock(gCurrent->queueMutex_);
        gCurrent->queue_.push_back(std::move(fn));
    }
    gCurrent->queueReady_.notify_all();
}

// Waits only; the calls stay queued for the next Step. Returns true at once when something is
// already queued, and false after the timeout. A negative time counts as 0.
bool Application::WaitForPost(double seconds) {
    std::unique_lock lock(queueMutex_);
    return queueReady_.wait_for(lock, std::chrono::duration<double>(std::max(0.0, seconds)),
                                [this] { return !queue_.empty(); });
}

void Application::DrainQueue() {
    {
        std::lock_guard lock(queueMutex_);
        if (queue_.empty()) return;
        // draining_ is empty here, so the swap leaves an empty queue. The calls then run without
        // the lock and may Post themselves; what they post waits for the next frame.
        draining_.swap(queue_);
    }
    for (auto& fn : draining_) GuardedCall("a posted call", fn);
    draining_.clear();
}

void Application::Broadcast(const std::function<void(Behaviour&)>& fn) {
    // Listeners may create objects; those are not told.
    for (GameObject* go : world_->objects()) {
        if (!go->IsAlive() || !go->activeInHierarchy()) continue;
        // Walks by index and reads the size each round, because a notice may add components and
        // move the list.
        for (std::size_t k = 0; k < go->components().size(); ++k) {
            auto* b = dynamic_cast<Behaviour*>(go->components()[k].get());
            if (b && b->IsAlive() && b->awoken_) GuardedCall("an application notice", [&] { fn(*b); });
        }
    }
}

int Application::targetFrameRate() {
    Application* app = Current();
    return app ? app->targetFrameRate_ : -1;
}

void Application::SetTargetFrameRate(int fps) {
    // Zero and negative rates are stored as -1, which Run treats as 60.
    if (Application* app = Current()) app->targetFrameRate_ = fps > 0 ? fps : -1;
}

void Application::SetPaused(bool paused) {
    Application* app = Current();
    if (!app || app->paused_ == paused) return;
    // Set before the broadcast, so a behaviour asking isPaused from its notice gets the new value.
    app->paused_ = paused;
    app->Broadcast([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

bool Application::isPaused() {
    Application* app = Current();
    return app && app->paused_;
}

void Application::SetFocus(bool focused) {
    Application* app = Current();
    if (!app || app->focused_ == focused) return;
    app->focused_ = focused;
    app->Broadcast([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

bool Application::isFocused() {
    Application* app = Current();
    return app && app->focused_;
}

void Application::Quit() {
    Application* app = Current();
    if (!app || app->quitting_) return;
    // Set first, so a Quit called from OnApplicationQuit returns without a second broadcast.
    // quitRequested_ follows once the behaviours have been told; Run tests it between frames, so a
    // frame under way is finished.
    app->quitting_ = true;
    app->Broadcast([](Behaviour& b) { b.OnApplicationQuit(); });
    app->quitRequested_ = true;
}

bool Application::isQuitting() {
    Application* app = Current();
    return app && app->quitting_;
}

std::filesystem::path Application::DataDir() {
    std::lock_guard lock(gDirMutex);
    // The default is worked out once and kept; later changes to the environment have no effect
    // until ClearDataDir.
    if (gDataDir.empty()) gDataDir = DefaultDataDir();
    return gDataDir;
}

// The current folder is replaced only after the checks pass, so a failure leaves the old one in
// use. Folders created on the way are not removed.
bool Application::SetDataDir(const std::filesystem::path& dir, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (dir.empty()) return fail("the data folder path is empty");
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(dir, ec);
    if (ec) return fail("the data folder '" + dir.string() + "' cannot be resolved: " + ec.message());
    if (std::filesystem::exists(abs, ec) && !std::filesystem::is_directory(abs, ec))
        return fail("the data folder '" + abs.string() + "' exists and is not a folder");
    std::filesystem::create_directories(abs, ec);
    if (ec) return fail("the data folder '" + abs.string() + "' cannot be created: " + ec.message());
    {
        // The store writes here; find out now rather than at the first save.
        std::filesystem::path probe = abs / ".write-test";
        std::FILE* f = std::fopen(probe.c_str(), "wb");
        if (!f) return fail("the data folder '" + abs.string() + "' is not writable");
        std::fclose(f);
        std::filesystem::remove(probe, ec);
    }
    // Held across the calls below so that two changes cannot leave the services on different
    // folders. The mutex is not recursive: nothing called from here may ask for DataDir.
    std::lock_guard lock(gDirMutex);
    gDataDir = abs;
    // The device id lives with the saved data: the same account every launch.
    DeviceInfo::SetDataDir(abs);
    // The stand-ins of the phone's services keep their files beside the saved data.
    Analytics::SetDataDir(abs);
    LocalNotifications::SetDataDir(abs);
    return true;
}

void Application::ClearDataDir() {
    std::lock_guard lock(gDirMutex);
    // The next DataDir call works out the default again.
    gDataDir.clear();
    DeviceInfo::SetDataDir({});
    Analytics::SetDataDir({});
    LocalNotifications::SetDataDir({});
}

std::filesystem::path Application::CacheDir() {
    std::filesystem::path dir = DataDir() / "cache";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A failure is only logged and the path is returned all the same, so callers must expect that
    // the folder may not exist.
    if (ec) Logf(LogLevel::Warning, "Cache folder '{}' cannot be created: {}", dir.string(), ec.message());
    return dir;
}

}  // namespace engine
