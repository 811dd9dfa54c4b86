#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/online/KorvaError.h"
#include "game/online/KorvaMessages.h"
#include "game/online/ProfileModel.h"

class KorvaIO;

// The backend client's device login: once on every connect and on demand,
// callers joining the attempt under way; the profile it brings (the player's
// names, the server's data or the full upload it asks for), bans and a
// second device online.
class KorvaLogin {
  public:
    enum class ELoginState { LOGINED = 0, LOGOUT = 1, BANNED = 2 };
    // Outcome of a login: nullopt on success.
    using LoginHandler = std::function<void(const std::optional<KorvaError>&)>;

    // Seconds a login waits for the connection.
    static constexpr double kConnectWait = 10.0;
    // Protected store key.
    static constexpr const char* kDeviceSecretKey = "DEVICE_SECRET";
    // Plain store key.
    static constexpr const char* kFirstConnectKey = "FIRST_TIME_CONNECT_SERVER";

    explicit KorvaLogin(KorvaIO& io) : io_(io) {}

    ELoginState State() const { return state_; }
    void SetState(ELoginState state) { state_ = state; }
    bool Logining() const { return logining_; }
    bool MultiDevice() const { return multiDevice_; }
    const std::optional<KorvaError>& LastBanned() const { return lastBanned_; }

    // Logs in (or joins the login under way, or reports at once when logged
    // in); done receives the outcome once.
    void SendLoginRequest(bool showLoading, LoginHandler done = {});
    // The connection came up: the login that waited for it, else a new one.
    void OnConnect();
    // The connection dropped: logged out, a login under way fails with lost.
    void OnDisconnect(const KorvaError& lost);
    // Logged out; a ban, a second device or a failure shown when asked.
    void OnLoginError(const std::optional<KorvaError>& error, bool showLoading);
    // Another device plays this account: the quit popup is queued.
    void OnMultipleDevice();
    void SetMultiDevice() { multiDevice_ = true; }
    // "FIRST_TIME_CONNECT_SERVER" is absent or 0.
    static bool NerverConnectToServer();
    // The login request of this device.
    MobileLoginRequest LoginRequest();
    // The device secret sent with every login; made once and kept in the
    // protected store.
    static std::string DeviceSecret();
    // Forgets the run's state: logged out, no ban, no second device, no waiters.
    void Reset();

  private:
    void StartLogin(bool showLoading);
    void FinishLogin(const std::optional<KorvaError>& error);
    void OnLogin(const ProfileModel& profile);
    void DoLoginAction(const ProfileModel& profile);

    KorvaIO& io_;
    ELoginState state_ = ELoginState::LOGOUT;
    bool logining_ = false;
    bool showLoading_ = false;
    std::vector<LoginHandler> waiters_;
    std::uint64_t connectWait_ = 0;
    std::optional<KorvaError> lastBanned_;
    bool multiDevice_ = false;
};
