#pragma once

// Proof that a call comes from the backend client's logged-in connection:
// only KorvaIO and its login can make one, so the paths that overwrite the local store with
// server data cannot be reached from anywhere else.
class KorvaSession {
  public:
    KorvaSession(const KorvaSession&) = delete;
    KorvaSession& operator=(const KorvaSession&) = delete;

  private:
    friend class KorvaIO;
    friend class KorvaLogin;
    KorvaSession() = default;
};
