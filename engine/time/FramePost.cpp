/*
 * Forwards a call to Application::Post unless one already went out for the same Application and
 * frame; the extra calls are dropped, not queued.
 */
#include "engine/time/FramePost.h"

#include "engine/time/Application.h"
#include "engine/time/Time.h"

namespace engine {

void FramePost::Post(std::function<void()> fn) {
    Application* app = Application::Current();
    if (!app) return;
    int frame = Time::frameCount();
    if (app_ == app && frame_ == frame) return;
    app_ = app;
    frame_ = frame;
    Application::Post(std::move(fn));
}

void FramePost::Reset() {
    app_ = nullptr;
    frame_ = -1;
}

}  // namespace engine
