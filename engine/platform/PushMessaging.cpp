/*
 * Holds the two handlers and hands them tokens and messages through ServiceQueue, so a handler
 * runs from the queue and not inside the call that caused it.
 */
#include "engine/platform/PushMessaging.h"

#include "engine/platform/ServiceQueue.h"

namespace engine {

namespace {

struct PushState {
    bool autoInit = false;
    std::function<void(const std::string&)> onToken;
    std::function<void(const PushMessaging::Message&)> onMessage;
    int serial = 0;
};

PushState& State() {
    static PushState s;
    return s;
}

// Called from both setters, so enabling and setting the handler work in either order. Each report
// that passes the check makes a new token: push-token-1, then push-token-2.
void ReportToken() {
    PushState& s = State();
    if (!s.autoInit || !s.onToken) return;
    const std::string token = "push-token-" + std::to_string(++s.serial);
    ServiceQueue::Post([token] {
        // The handler is looked up again here because it may have been replaced or cleared since
        // the post.
        if (State().onToken) State().onToken(token);
    });
}

}  // namespace

void PushMessaging::SetAutoInitEnabled(bool enabled) {
    State().autoInit = enabled;
    ReportToken();
}

bool PushMessaging::AutoInitEnabled() {
    return State().autoInit;
}

void PushMessaging::OnTokenReceived(std::function<void(const std::string&)> handler) {
    State().onToken = std::move(handler);
    ReportToken();
}

void PushMessaging::OnMessageReceived(std::function<void(const Message&)> handler) {
    State().onMessage = std::move(handler);
}

void PushMessaging::Deliver(const Message& message) {
    ServiceQueue::Post([message] {
        if (State().onMessage) State().onMessage(message);
    });
}

// Callbacks already queued are not withdrawn; they find no handler unless a new one is set.
void PushMessaging::Reset() {
    State() = PushState{};
}

}  // namespace engine
