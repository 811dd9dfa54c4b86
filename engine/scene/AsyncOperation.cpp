/*
 * Records how a load ended and hands its completion callbacks over once.
 */
#include "engine/scene/AsyncOperation.h"

#include <exception>

#include "engine/platform/Log.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (!fn || failed_) return;
    if (done_) {
        fn(*this);
        return;
    }
    completed_.push_back(std::move(fn));
}

void AsyncOperation::Finish() {
    progress_ = 1.0f;
    done_ = true;
    // Moved out before the loop: a callback that registers another finds done_ set, so the new one
    // runs at once and this list does not grow under the loop.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& fn : callbacks) {
        try {
            fn(*this);
        } catch (const std::exception& e) {
            Logf(LogLevel::Error, "Exception in a scene-load completion callback: {}", e.what());
        }
    }
}

void AsyncOperation::Fail(std::string error) {
    failed_ = true;
    done_ = true;
    error_ = std::move(error);
    completed_.clear();
}

}  // namespace engine
