#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A background scene load. progress runs 0..0.9 while loading, stays at 0.9
// while allowSceneActivation is false, and is 1 once the scene switched;
// isDone() then holds and the completion callbacks have run. A failed load
// (unknown scene) is done at once with failed() set; its callbacks never run.
class AsyncOperation {
  public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    // Scene build index this loads.
    int sceneIndex() const { return sceneIndex_; }

    // While false the scene is held loaded but not switched in.
    bool allowSceneActivation = true;

    // Runs fn when the load completes (at once when it already has; never
    // for a failed load).
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

  private:
    friend class SceneManager;
    friend class SceneRegistry;
    void Finish();
    void Fail(std::string error);

    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    int sceneIndex_ = -1;
    int startFrame_ = 0;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace engine
