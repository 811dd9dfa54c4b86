// The game executable: parses the flags, sets up the engine and runs the game.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "engine/time/CommandLine.h"
#include "engine/time/SimulatedWallClock.h"
#include "engine/time/Time.h"
#if MS_HAS_SDL
#include "engine/sdl/MixerBackend.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/WindowBackend.h"
#endif
#include "game/core/Context.h"
#include "game/launch/ApplicationStart.h"
#include "game/launch/GameManager.h"
#include "game/launch/GameScenes.h"
#include "game/launch/GameStartup.h"
#include "game/launch/RunSummary.h"
#include "game/launch/ScriptedPlayer.h"
#include "game/launch/SplashAutoTap.h"
#include "game/modes/preview/AttackPreviewScene.h"
#include "game/online/KorvaIO.h"

namespace {

std::atomic<bool> gStopRequested{false};

void OnSignal(int) {
    gStopRequested = true;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "mergesquad: %s\n", message.c_str());
    return 1;
}

bool StopRequested() {
    return gStopRequested.load();
}

// --screenshot: runs frames until the game time reaches --at (at least one
// frame), then draws that frame offscreen and writes it as a PNG. A time the
// game does not reach within a minute of real time (a time scale of 0, a far
// --at) writes nothing and fails.
int TakeScreenshot(engine::Application& app, const engine::LaunchOptions& opt) {
#if MS_HAS_SDL
    constexpr double kWallLimitSeconds = 60.0;
    const double at = opt.at.value_or(0.0);
    engine::RunOptions run;
    run.untilGameTime = at;
    run.wallSeconds = kWallLimitSeconds;
    run.stopRequested = StopRequested;
    app.Run(run);
    if (engine::Time::time() + 1e-9 < at) {
        if (engine::Application::isQuitting())
            return Fail(fmt::format(
                "--screenshot: stopped at game time {:.3f}, before --at {}; no screenshot written",
                engine::Time::time(), at));
        return Fail(
            fmt::format("--at {}: the game time reached only {:.3f} after {} seconds of real time; "
                        "no screenshot written",
                        at, engine::Time::time(), kWallLimitSeconds));
    }
    std::string error;
    if (!engine::sdl::SdlPlatform::SaveScreenshot(opt.screenshot, &error))
        return Fail("--screenshot: " + error);
    engine::Log(fmt::format("wrote {} at game time {:.3f}", opt.screenshot, engine::Time::time()));
    if (!engine::Application::isQuitting()) Context::ExitGame();
    return 0;
#else
    (void)app;
    (void)opt;
    return Fail("--screenshot: this build has no drawing backend (SDL2 was not found)");
#endif
}

// A window opens unless --headless is given or there is no display.
bool WantsWindow(const engine::LaunchOptions& opt, std::string* why = nullptr) {
#if MS_HAS_SDL
    std::string ignored;
    return !opt.headless && engine::sdl::SdlPlatform::HasDisplay(why ? why : &ignored);
#else
    (void)opt;
    (void)why;
    return false;
#endif
}

int RunGame(int argc, char** argv) {
    HERO previewHero = HERO::NONE;
    engine::CommandLine::Result parsed =
        engine::CommandLine::Parse(argc, argv, &KorvaIO::CheckServerFlag,
                                   [&previewHero](const std::string& name, int star, std::string* why) {
                                       return AttackPreviewScene::CheckRequest(name, star, &previewHero, why);
                                   });
    if (!parsed.ok()) {
        std::fprintf(stderr, "mergesquad: %s\n%s", parsed.error.c_str(),
                     engine::CommandLine::Usage("mergesquad").c_str());
        return 2;
    }
    const engine::LaunchOptions& opt = parsed.options;
    if (opt.help) {
        std::fputs(engine::CommandLine::Usage("mergesquad").c_str(), stdout);
        return 0;
    }

    std::string error;
    if (!opt.assetsDir.empty()) {
        if (!engine::Resources::SetRoot(opt.assetsDir, &error)) return Fail("--assets: " + error);
    } else {
        auto root = engine::Resources::FindDefaultRoot(argc > 0 ? argv[0] : nullptr);
        if (!root)
            return Fail(
                "no assets folder found next to the executable or in the source tree; pass --assets DIR");
        if (!engine::Resources::SetRoot(*root, &error))
            return Fail("assets folder '" + root->string() + "': " + error);
    }

    std::filesystem::path dataDir =
        opt.dataDir.empty() ? engine::Application::DataDir() : std::filesystem::path(opt.dataDir);
    if (!engine::Application::SetDataDir(dataDir, &error)) return Fail(error);
    if (!GameStartup::OpenStore(engine::Application::DataDir(), &error)) return 1;  // logged, once

    if (opt.seed) engine::Random::Seed(*opt.seed);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::Application app;
    app.AddHook(engine::FramePhase::Input, [] {
        if (gStopRequested.exchange(false)) Context::ExitGame();
    });
    // A headless run whose game time is not real time lives on that time: its
    // wall clock starts at --start-time (default now) and moves with the game.
    const bool headless = !opt.screenshot.empty() || !WantsWindow(opt);
    const bool simulated = headless && opt.speed != 1.0;
    if (simulated)
        engine::SimulatedWallClock::Install(app, opt.startTime.value_or(engine::Clock::Current()->UtcNow()));
    else if (opt.startTime)
        engine::LogWarning(
            "--start-time applies only to headless runs at a speed other than 1; the real clock runs");
    GameScenes::Register();
    if (!engine::SceneManager::LoadScene(0)) return Fail("the first scene (build index 0) cannot be loaded");
    if (!GameStartup::LoadConfiguration(&error)) return Fail(error);
    if (opt.preview()) {
        // The name is a hero's; the tables must also hold its row and template.
        if (!GameStartup::CanPreview(previewHero, &error)) {
            std::fprintf(stderr, "mergesquad: --preview: %s\n", error.c_str());
            return 2;
        }
        GameManager::launchPreview = {previewHero, opt.previewStar};
    }

    KorvaIO::SetServerOverride(opt.server);
    ApplicationStart::RegisterServices();
    // A screenshot shows the game as a headless run of the same flags has it
    // at --at: the same services, the same tap on the splash screen.
    // On simulated time a run is repeatable: its game time starts once the
    // backend has answered (in real time), the same moment every run; offline
    // there is nothing to wait for.
    if (simulated && KorvaIO::Instance().HasTransport() && !SplashAutoTap::WaitUntilTappable(app, 10.0))
        engine::LogWarning("the splash screen took no taps within 10 s; the run goes on regardless");
    ScriptedPlayer* player = nullptr;
    if (opt.player) player = ScriptedPlayer::Install(app, *opt.player);
    if (!opt.screenshot.empty()) {
        SplashAutoTap::Install(app, !player);
        const int code = TakeScreenshot(app, opt);
        KorvaIO::Instance().Disconnect();
        return code;
    }

    engine::RunOptions run;
    run.seconds = opt.seconds;
    run.frames = opt.frames;
    run.speed = opt.speed;
    run.stopRequested = StopRequested;
#if MS_HAS_SDL
    // Screen captures (sharing) draw offscreen whenever no window does.
    engine::sdl::SdlPlatform::InstallCaptureFactory();
    std::unique_ptr<engine::sdl::WindowBackend> window;
    std::string why;
    if (WantsWindow(opt, &why)) {
        window = engine::sdl::WindowBackend::Open(app, "Merge Squad", 1280, 720, &error);
        if (!window)
            engine::LogWarning("no window (" + error + "); running headless");
        else if (run.speed <= 0.0)
            run.speed = 1.0;  // a window shows the game in real time
    } else if (!why.empty()) {
        engine::LogWarning("the display cannot be opened (" + why + "); running headless");
    }
    // Sound plays with the window; headless runs record what would play.
    std::unique_ptr<engine::sdl::MixerBackend> mixer;
    if (window) {
        mixer = engine::sdl::MixerBackend::Open(&error);
        if (!mixer) engine::LogWarning("no sound (" + error + ")");
    }
#endif
#if MS_HAS_SDL
    const bool windowed = window != nullptr;
#else
    const bool windowed = false;
#endif
    // In a window the player taps the splash screen; headless, a tap is
    // injected (the scripted player makes its own).
    if (!windowed) SplashAutoTap::Install(app, !player);
    app.Run(run);
    // Quitting raises the quit notice, which records the logoff and saves.
    if (!engine::Application::isQuitting()) Context::ExitGame();
    if (player) std::fputs(RunSummary::Text(player).c_str(), stdout);
    KorvaIO::Instance().Disconnect();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return RunGame(argc, argv);
    } catch (const std::exception& e) {
        return Fail(std::string("stopped by an unexpected error: ") + e.what());
    } catch (...) {
        return Fail("stopped by an unexpected error");
    }
}
