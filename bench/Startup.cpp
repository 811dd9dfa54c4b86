// The whole process's start, launched as a player would: the game binary
// headless, timed from the spawn to the lines it logs with MS_START_TIMES
// (its first frame, the main screen's first frame), against a bare program
// that opens the store and parses every asset JSON, run in the same
// iteration. Counters: base_ms (the bare program, spawn to exit), ours_ms,
// `ratio` = bare time / ours (larger is better), and the ratio of the goals,
// first_frame_ratio / main_screen_ratio = ours / bare (goals: <= 1.5 and <= 3).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "BenchCompare.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Starts argv with stderr to a pipe (stdout discarded); the pipe's read end in *out.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, int* out) {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envText(extraEnv);
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "MS_START_TIMES=", 15) != 0) envText.emplace_back(*e);
    std::vector<char*> env;
    for (std::string& e : envText) env.push_back(e.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    *out = fds[0];
    return pid;
}

bool Exited0(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One bare start: spawn to exit, in seconds.
double RunBare(const std::string& store) {
    int out = -1;
    const Clock::time_point start = Clock::now();
    pid_t pid = Spawn({MS_BARE_START_EXE, store, MS_ASSETS_DIR}, {}, &out);
    char buffer[4096];
    while (read(out, buffer, sizeof buffer) > 0) {
    }
    const bool ok = Exited0(pid);
    const double seconds = Since(start);
    close(out);
    if (!ok) {
        std::fprintf(stderr, "the bare start failed\n");
        std::abort();
    }
    return seconds;
}

struct GameStart {
    double firstFrame = 0;  // spawn to the first frame's line, seconds
    double mainScreen = 0;  // spawn to the main screen's line
    long long mainScreenFrame = 0;
};

// One headless launch of the game in dataDir, read until it exits.
GameStart RunGame(const std::string& dataDir) {
    int out = -1;
    const Clock::time_point start = Clock::now();
    pid_t pid = Spawn({MS_GAME_EXE, "--headless", "--frames", "60", "--seed", "1", "--data-dir", dataDir,
                       "--assets", MS_ASSETS_DIR},
                      {"MS_START_TIMES=1"}, &out);
    GameStart got;
    std::optional<double> first, main;
    std::string pending;
    char buffer[4096];
    for (ssize_t n; (n = read(out, buffer, sizeof buffer)) > 0;) {
        const double at = Since(start);
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1)) {
            const std::string line = pending.substr(0, eol);
            if (!first && line.find("start: first frame") != std::string::npos) first = at;
            if (!main && line.find("start: main screen") != std::string::npos) {
                main = at;
                if (auto f = line.find("(frame "); f != std::string::npos)
                    got.mainScreenFrame = std::atoll(line.c_str() + f + 7);
            }
        }
    }
    const bool ok = Exited0(pid);
    close(out);
    if (!ok || !first || !main) {
        std::fprintf(stderr, "the game's start failed or logged no start lines\n");
        std::abort();
    }
    got.firstFrame = *first;
    got.mainScreen = *main;
    return got;
}

enum class Milestone { FirstFrame, MainScreen };

void Start(benchmark::State& state, Milestone milestone) {
    bench_compare::TempFolder data;
    const std::string dir = data.Path().string();
    RunGame(dir);  // the first launch makes the profile: the measured ones return to it
    double bare = 0, ours = 0, frame = 0;
    for (auto _ : state) {
        bare += RunBare((data.Path() / "prefs.db").string());
        GameStart game = RunGame(dir);
        ours += milestone == Milestone::FirstFrame ? game.firstFrame : game.mainScreen;
        frame += static_cast<double>(game.mainScreenFrame);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["base_ms"] = bare / n * 1e3;
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["ratio"] = ours > 0 ? bare / ours : 0.0;
    state.counters[milestone == Milestone::FirstFrame ? "first_frame_ratio" : "main_screen_ratio"] =
        bare > 0 ? ours / bare : 0.0;
    if (milestone == Milestone::MainScreen) state.counters["main_screen_frame"] = frame / n;
}

void BM_StartFirstFrame(benchmark::State& state) {
    Start(state, Milestone::FirstFrame);
}
void BM_StartMainScreen(benchmark::State& state) {
    Start(state, Milestone::MainScreen);
}

}  // namespace

BENCHMARK(BM_StartFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartMainScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
