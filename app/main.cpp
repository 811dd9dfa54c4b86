// The game executable: parses the flags, sets up the engine and runs the game.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "engine/time/CommandLine.h"
#include "game/core/GameScenes.h"

namespace {

std::atomic<bool> gStopRequested{false};

void OnSignal(int) {
    gStopRequested = true;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "mergesquad: %s\n", message.c_str());
    return 1;
}

int RunGame(int argc, char** argv) {
    engine::CommandLine::Result parsed = engine::CommandLine::Parse(argc, argv);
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

    if (opt.seed) engine::Random::Seed(*opt.seed);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::Application app;
    app.AddHook(engine::FramePhase::Input, [] {
        if (gStopRequested.exchange(false)) engine::Application::Quit();
    });
    GameScenes::Register();
    if (!engine::SceneManager::LoadScene(0)) return Fail("the first scene (build index 0) cannot be loaded");

    engine::RunOptions run;
    run.seconds = opt.seconds;
    run.frames = opt.frames;
    run.speed = opt.speed;
    app.Run(run);
    if (!engine::Application::isQuitting()) engine::Application::Quit();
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
