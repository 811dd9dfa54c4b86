#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/platform/FakeClock.h"
#include "engine/time/Application.h"

namespace testing_support {

// A fresh engine Application on a virtual clock, with a seeded random source,
// a fake wall clock (2024-01-01 00:00 UTC, moved only by the test) and an
// empty data folder of its own (removed afterwards). Frames move only when
// stepped; the wall clock does not follow them.
class HeadlessApp {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit HeadlessApp(std::uint64_t seed = 12345);
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    engine::Application& app() { return *app_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // The wall clock that engine::Clock::Current() returns meanwhile.
    engine::FakeClock& clock() { return *clock_; }

    // One frame of dt seconds.
    void Step(float dt = kFrame) { app_->Step(dt); }
    // n frames of dt each.
    void StepFrames(int n, float dt = kFrame);
    // Frames of dt until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds, float dt = kFrame);

  private:
    std::filesystem::path dataDir_;
    std::shared_ptr<engine::FakeClock> clock_;
    std::unique_ptr<engine::Application> app_;
};

// A GoogleTest fixture holding a HeadlessApp as `app`.
class HeadlessTest : public ::testing::Test {
  protected:
    HeadlessApp app;
};

}  // namespace testing_support
