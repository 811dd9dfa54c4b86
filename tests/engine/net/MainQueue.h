#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The main thread's queue for a socket.io client without an Application:
// the client posts its callbacks here, and they run only while RunUntil
// drains it.
class MainQueue {
  public:
    void Post(std::function<void()> fn) {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(fn));
    }
    // A poster for SocketIoOptions::post.
    std::function<void(std::function<void()>)> Poster() {
        return [this](std::function<void()> fn) { Post(std::move(fn)); };
    }
    // Runs callbacks until done() holds; false when `seconds` of real time passed first.
    bool RunUntil(const std::function<bool()>& done, double seconds = 60.0) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::deque<std::function<void()>> batch;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                batch.swap(queue_);
            }
            for (auto& fn : batch) fn();
            if (batch.empty()) std::this_thread::yield();
        }
        return true;
    }

  private:
    std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};
