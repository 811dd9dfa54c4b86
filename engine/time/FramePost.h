#pragma once

#include <functional>

namespace engine {

class Application;

// Posts a call to the running Application's main-thread queue at most once
// per frame, however often Post is asked within that frame: a burst of
// changes in one frame leads to one later pass. Without an Application it
// does nothing. Main thread only.
class FramePost {
  public:
    void Post(std::function<void()> fn);
    // Forgets the last post, so the next Post goes out even this frame.
    void Reset();

  private:
    const Application* app_ = nullptr;
    int frame_ = -1;
};

}  // namespace engine
