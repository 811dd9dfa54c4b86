#pragma once

#include <functional>
#include <string>

// The run state's requests to the backend about the player (Context
// forwards to them through ContextLinks, set by Register when the backend
// client is made).
class KorvaPlayerRequests {
  public:
    KorvaPlayerRequests() = delete;

    static void Register();

    // Sends the nickname to the backend; after a good reply, while a ranking
    // season runs, the best ranking stage again so the ranking shows the name.
    static void ChangeName();
    // Sends a nickname (cleaned by RemoteText::CleanName; one that does not
    // pass is not sent); done hears whether the backend took it.
    static void SendName(const std::string& name, std::function<void(bool sent)> done);
    static constexpr float kNameTimeout = 10.0f;
    // Whether mail waits: at once from the local mail, else the last answer of
    // the backend while a new one is asked for. At most one request is in
    // flight, and none sooner than Context::MailRequestInterval after the last.
    static bool GetNoticeMail();
};
