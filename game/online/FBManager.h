#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "game/online/FacebookWrapper.h"

// The game's side of the social network: initialisation, the login with
// read permissions, log-out, the avatar link, the login/logout stream the
// backend client links on, and the social queries and invitations of the
// service (offered; no screen calls them). Results of queries go to the
// callbacks a user sets; failures are logged and passed on. Main thread only.
class FBManager {
  public:
    static constexpr const char* kNextInvitableKey = "FBNextInvitableFriends";

    FBManager() = default;

    FacebookWrapper& Wrapper() { return _facebookWrapper; }

    bool IsInit() const;
    bool IsLogin() const;
    // The logged-in user's id; empty when nobody is logged in.
    std::string UserId() const;

    void FirstInit();
    // Connects to the end of initialisation.
    engine::Connection InitObservable(std::function<void()> onInit) {
        return OnInitSuccess.Connect(std::move(onInit));
    }
    void FirstLogin();
    // As FirstLogin, the login's events reaching onNext / onError; nothing when logged in.
    void Login(std::function<void(const LoginEvent&)> onNext,
               std::function<void(const FacebookException&)> onError);
    void Logout();
    engine::Connection LoginObservable(std::function<void(const LoginEvent&)> onNext,
                                       std::function<void(const FacebookException&)> onError = {},
                                       bool survivesFailure = false) {
        return _facebookWrapper.EventStream<LoginEvent>(std::move(onNext), std::move(onError),
                                                        survivesFailure);
    }
    engine::Connection LoginFBObservable(std::function<void()> onNext);
    engine::Connection LogoutObservable(std::function<void()> onNext);
    void OnLoginFBObservable();
    void GetAvatarLink();

    void GetAllFriends();
    void GetInvitableFriends();
    void CheckAppLink();
    void GetRequestInvite(const std::string& url);
    void CheckUserLikes();
    void SendInvite(const std::string& dataToSend);
    void SendInvite(const std::string& dataToSend, const std::vector<std::string>& to);
    void Send50InviteWithHandle(const std::string& dataToSend, const std::vector<std::string>& to);
    void ShareFacebook();
    bool CheckPermisssion(const std::string& perm) const;
    // The query of a link: every key=value after '?' or '&', both unescaped.
    static std::map<std::string, std::string> GetParams(const std::string& url);

    // The service's login result (public for the service's callback).
    void HandleLogin(const engine::SocialNetwork::LoginResult& result);

    // Settings of the game's social presence.
    std::string ShareLink = "https://store.example/mergesquad";
    std::string ContentTitle = "Merge Squad";
    std::string PictureLink = "https://store.example/mergesquad/icon.png";
    std::string PageId = "100000000000000";

    engine::Signal<> OnInitSuccess;
    std::function<void()> SendInviteSuccessAction, SendInviteCancelledAction;
    std::function<void(const std::string&)> SendInviteFailAction, AppRequestFailAction,
        GetAvatarLinkFailAction, GetAllFriendsFailAction, GetInvitableFriendsFailAction;
    std::function<void(const std::vector<nlohmann::json>&)> AppRequestSuccessAction,
        GetAllFriendsSuccessAction, GetInvitableFriendsSuccessAction, CheckUserLike;
    std::function<void(const std::string&)> GetAvatarLinkSuccessAction;
    std::function<void(const engine::SocialNetwork::Result&)> GetShareResult;
    std::function<void(int)> GetCurrentNumberFriend;

    // The main screen's social button is hidden after a login (set by the launch).
    static inline std::function<void()> HideLoginButton;
    // A login that is cancelled closes the wait overlay.
    static inline std::function<void()> CloseLoading;

    const std::vector<nlohmann::json>& ListNode() const { return _listNode; }

  private:
    void LoginWith(const std::vector<std::string>& permissions);
    // The reply's "data" array into _listNode; false (logged) when it does not read.
    bool FillList(const engine::SocialNetwork::Result& result, bool onlyWithData = false);
    void SendAppRequest(const std::string& dataToSend, const std::vector<std::string>& to);

    FacebookWrapper _facebookWrapper;
    std::vector<nlohmann::json> _listNode;
};
