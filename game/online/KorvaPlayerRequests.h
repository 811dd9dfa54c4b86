#pragma once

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
    // Whether mail waits: at once from the local mail, else the last answer of
    // the backend while a new one is asked for. At most one request is in
    // flight, and none sooner than Context::MailRequestInterval after the last.
    static bool GetNoticeMail();
};
