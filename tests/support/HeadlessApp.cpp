/*
 * Sets up and tears down the engine state that a test runs on. The random seed, clock and data
 * folder are in place before the application is created, and the application is destroyed before
 * they are taken away.
 */
#include "support/HeadlessApp.h"

#include <unistd.h>

#include <atomic>
#include <system_error>

#include "engine/platform/Random.h"

namespace testing_support {

namespace {
std::filesystem::path FreshTempDir() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    for (;;) {
        auto dir = base / ("mergesquad-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // False without an error means the folder already exists, so the loop tries the next
        // number. The process id keeps parallel test programs apart.
        if (std::filesystem::create_directories(dir, ec)) return dir;
        if (ec) return dir;  // SetDataDir reports it
    }
}
}  // namespace

HeadlessApp::HeadlessApp(std::uint64_t seed) {
    engine::Random::Seed(seed);
    clock_ = std::make_shared<engine::FakeClock>();
    engine::Clock::SetCurrent(clock_);
    dataDir_ = FreshTempDir();
    std::string error;
    if (!engine::Application::SetDataDir(dataDir_, &error)) ADD_FAILURE() << "HeadlessApp: " << error;
    app_ = std::make_unique<engine::Application>();
}

HeadlessApp::~HeadlessApp() {
    app_.reset();
    engine::Clock::SetCurrent(nullptr);
    engine::Application::ClearDataDir();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void HeadlessApp::StepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) app_->Step(dt);
}

void HeadlessApp::StepSeconds(double seconds, float dt) {
    // The small margin keeps rounding in the summed frame times from costing an extra frame.
    const double end = engine::Time::unscaledTime() + seconds - 1e-9;
    while (engine::Time::unscaledTime() < end) app_->Step(dt);
}

}  // namespace testing_support
