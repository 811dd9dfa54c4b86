#pragma once

#include <functional>
#include <string>

namespace engine {

// The push-messaging service as a local stand-in: once registration is
// asked for, a device token is reported on the main thread to the token
// handler; tests deliver messages (a notification title and body) to the
// message handler as the service would while the game runs. Main thread only.
class PushMessaging {
  public:
    struct Message {
        std::string Title;
        std::string Body;
    };
    static void SetAutoInitEnabled(bool enabled);
    static bool AutoInitEnabled();
    static void OnTokenReceived(std::function<void(const std::string&)> handler);
    static void OnMessageReceived(std::function<void(const Message&)> handler);
    // Tests: a message arriving now (dropped when no handler is set).
    static void Deliver(const Message& message);
    static void Reset();
};

}  // namespace engine
