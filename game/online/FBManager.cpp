/*
 * Drives the social login and the queries that follow it. A login result passes through
 * HandleLogin, which turns it into an event on the wrapper's stream, and a success then starts the
 * avatar query. The friend, invitation, request and page queries share _listNode: each reply
 * replaces its content before the success callback gets it, so a list must be used or copied
 * before the next query answers. The service's callbacks capture this, so the manager has to
 * outlive every pending request.
 */
#include "game/online/FBManager.h"

#include <algorithm>
#include <memory>
#include <regex>

#include "engine/platform/Log.h"
#include "engine/storage/Prefs.h"
#include "game/data/DataManager.h"

namespace {

using engine::SocialNetwork;

// "user_friends" is not part of the ordinary login; GetAllFriends asks for it when it is needed.
const std::vector<std::string> kReadPermissions = {"public_profile", "email", "gaming_user_picture"};

// Decodes one key or value of a query: "a+b%2Cc" becomes "a b,c". A '%' without two hex digits
// after it is copied as it stands, so a malformed link does not make std::stoi throw.
std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Steps over the two digits; the loop's own increment steps over the '%'.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Empty pieces are kept: "1,,2" gives "1", "" and "2".
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == by) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last piece has no separator after it, so the loop never stores it.
    parts.push_back(part);
    return parts;
}

// Callbacks are optional, and calling an empty std::function would throw.
void Fail(const std::function<void(const std::string&)>& action, const std::string& error) {
    if (action) action(error);
}

}  // namespace

bool FBManager::IsInit() const {
    return SocialNetwork::IsInitialized();
}

bool FBManager::IsLogin() const {
    return IsInit() && SocialNetwork::IsLoggedIn();
}

// Without a token the result is empty before the login state is even asked.
std::string FBManager::UserId() const {
    auto token = SocialNetwork::CurrentAccessToken();
    return token && IsLogin() ? token->UserId : std::string();
}

// When the service is already initialised only the app activation is repeated; OnInitSuccess stays
// silent, so a subscriber must connect before the call that really initialises.
void FBManager::FirstInit() {
    if (SocialNetwork::IsInitialized()) {
        SocialNetwork::ActivateApp();
        return;
    }
    SocialNetwork::Init([this] {
        SocialNetwork::ActivateApp();
        OnInitSuccess.Emit();
    });
}

void FBManager::LoginWith(const std::vector<std::string>& permissions) {
    SocialNetwork::LogInWithReadPermissions(
        permissions, [this](const SocialNetwork::LoginResult& result) { HandleLogin(result); });
}

void FBManager::FirstLogin() {
    if (IsLogin()) return;
    LoginWith(kReadPermissions);
}

void FBManager::Login(std::function<void(const LoginEvent&)> onNext,
                      std::function<void(const FacebookException&)> onError) {
    if (IsLogin()) return;
    // Subscribed before the login starts, so that even an immediate answer reaches these
    // callbacks.
    LoginObservable(std::move(onNext), std::move(onError));
    LoginWith(kReadPermissions);
}

// The event goes out after the service's log-out call, so listeners run with that call already
// made.
void FBManager::Logout() {
    SocialNetwork::LogOut();
    _facebookWrapper.OnEventStream(LogoutEvent{});
}

// Hears LoginFBEvent, which OnLoginFBObservable sends; HandleLogin sends LoginEvent instead, so a
// login alone does not call onNext.
engine::Connection FBManager::LoginFBObservable(std::function<void()> onNext) {
    return _facebookWrapper.EventStream<LoginFBEvent>([onNext = std::move(onNext)](const LoginFBEvent&) {
        if (onNext) onNext();
    });
}

engine::Connection FBManager::LogoutObservable(std::function<void()> onNext) {
    return _facebookWrapper.EventStream<LogoutEvent>([onNext = std::move(onNext)](const LogoutEvent&) {
        if (onNext) onNext();
    });
}

void FBManager::OnLoginFBObservable() {
    _facebookWrapper.OnEventStream(LoginFBEvent{});
}

// Sorts a login result into three outcomes: an error sends a failed event, a cancelled login sends
// none, and a success sends an event, asks for the avatar and hides the login button. The error is
// tested first, so a result with both an error and the cancelled flag counts as failed.
void FBManager::HandleLogin(const SocialNetwork::LoginResult& result) {
    // The event carries a shared copy, so a listener may keep the result after this callback's
    // reference has ended.
    auto shared = std::make_shared<const SocialNetwork::LoginResult>(result);
    if (!result.Error.empty()) {
        engine::Log("Login Error:" + result.Error);
        LoginEvent failed;
        failed.IsSuccess = false;
        failed.Result = shared;
        _facebookWrapper.OnEventStream(failed);
        return;
    }
    // Subscribers hear nothing of a cancelled login, neither onNext nor onError; the wait overlay
    // must be closed here.
    if (result.Cancelled) {
        if (CloseLoading) CloseLoading();
        return;
    }
    LoginEvent ok;
    ok.Result = shared;
    _facebookWrapper.OnEventStream(ok);
    GetAvatarLink();
    if (HideLoginButton) HideLoginButton();
}

void FBManager::GetAvatarLink() {
    SocialNetwork::Graph("GET", "/me/?fields=picture.width(100).height(100),name",
                         [this](const SocialNetwork::Result& r) {
                             if (!r.Error.empty()) {
                                 engine::Log("AvatarQuery  Error:" + r.Error);
                                 Fail(GetAvatarLinkFailAction, r.Error);
                                 return;
                             }
                             // With exceptions switched off, unreadable text gives a discarded
                             // value, which the is_object test below turns into the failure path.
                             nlohmann::json reply = nlohmann::json::parse(r.RawResult, nullptr, false);
                             const nlohmann::json::json_pointer at("/picture/data/url");
                             // contains() follows the whole pointer, so a reply lacking "picture"
                             // or "data" fails here and the lookup after it cannot throw.
                             if (!reply.is_object() || !reply.contains(at) || !reply[at].is_string()) {
                                 engine::Log("AvatarQuery  Error:the reply holds no picture address");
                                 Fail(GetAvatarLinkFailAction, "no picture address");
                                 return;
                             }
                             // Stored before the callback runs, so code it calls can already read
                             // the new link from DataManager.
                             DataManager::AvatarLink = reply[at].get<std::string>();
                             if (GetAvatarLinkSuccessAction)
                                 GetAvatarLinkSuccessAction(DataManager::AvatarLink);
                         });
}

bool FBManager::FillList(const SocialNetwork::Result& result, bool onlyWithData) {
    nlohmann::json reply = nlohmann::json::parse(result.RawResult, nullptr, false);
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_array()) {
        engine::LogWarning("[Social] a reply without a \"data\" list; nothing listed");
        // Callers ignore the return value and pass _listNode on, so it is emptied here to keep the
        // previous query's entries out of this answer.
        _listNode.clear();
        return false;
    }
    _listNode.clear();
    for (const nlohmann::json& node : reply["data"]) {
        // For app requests: a node is listed only when its "data" is neither missing, null nor an
        // empty string. Every node with a text id is then deleted at the service, listed or not,
        // so it does not come back with the next query. The outcome of the deletion is not looked
        // at.
        if (onlyWithData) {
            const bool hasData = node.is_object() && node.contains("data") && !node["data"].is_null() &&
                                 !(node["data"].is_string() && node["data"].get<std::string>().empty());
            if (hasData) _listNode.push_back(node);
            if (node.is_object() && node.contains("id") && node["id"].is_string())
                SocialNetwork::Graph("DELETE", node["id"].get<std::string>(), {});
        } else {
            _listNode.push_back(node);
        }
    }
    return true;
}

// The query is kept in a lambda because it runs either at once or after an extra login that asks
// for "user_friends". That login bypasses HandleLogin, so it sends no LoginEvent.
void FBManager::GetAllFriends() {
    auto query = [this] {
        SocialNetwork::Graph("GET", "/me/friends?fields=id,name,picture.width(40).height(40)&limit=100",
                             [this](const SocialNetwork::Result& r) {
                                 if (!r.Error.empty()) {
                                     engine::Log("Apprequest Error:" + r.Error);
                                     return Fail(GetAllFriendsFailAction, r.Error);
                                 }
                                 FillList(r);
                                 if (GetAllFriendsSuccessAction) GetAllFriendsSuccessAction(_listNode);
                             });
    };
    if (CheckPermisssion("user_friends")) return query();
    SocialNetwork::LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                            [this, query](const SocialNetwork::LoginResult&) {
                                                // The token is checked again instead of the login
                                                // result, since a user can log in and still decline
                                                // this permission.
                                                if (CheckPermisssion("user_friends")) {
                                                    query();
                                                } else {
                                                    Fail(GetAllFriendsFailAction, "Dont have permission.");
                                                }
                                            });
}

// Reads the list page by page across calls: the cursor of the following page is kept in the
// preferences, so it survives a restart. A stored "abc" adds "&after=abc" to the path; an empty
// one asks for the first page.
void FBManager::GetInvitableFriends() {
    std::string path = "/me/invitable_friends?fields=id,name,picture.width(40).height(40)&limit=50";
    const std::string cursor = engine::Prefs::Plain().GetString(kNextInvitableKey, "");
    if (!cursor.empty()) path += "&after=" + cursor;
    SocialNetwork::Graph("GET", path, [this](const SocialNetwork::Result& r) {
        engine::Prefs& prefs = engine::Prefs::Plain();
        if (!r.Error.empty()) {
            // The cursor is dropped on an error, so a cursor the service no longer accepts cannot
            // fail every later call; the next one starts at the first page.
            prefs.SetString(kNextInvitableKey, "");
            prefs.Flush();
            return Fail(GetInvitableFriendsFailAction, r.Error);
        }
        FillList(r);
        nlohmann::json reply = nlohmann::json::parse(r.RawResult, nullptr, false);
        std::string next;
        // The "after" cursor counts only when the reply also has a non-empty "next" link. On the
        // last page next stays empty, and the following call begins again from the start.
        const nlohmann::json::json_pointer nextAt("/paging/next"), afterAt("/paging/cursors/after");
        if (reply.is_object() && reply.contains(nextAt) && reply[nextAt].is_string() &&
            !reply[nextAt].get<std::string>().empty() && reply.contains(afterAt) &&
            reply[afterAt].is_string())
            next = reply[afterAt].get<std::string>();
        prefs.SetString(kNextInvitableKey, next);
        prefs.Flush();
        if (GetInvitableFriendsSuccessAction) GetInvitableFriendsSuccessAction(_listNode);
    });
}

// An empty answer without an error also counts as a failure, as there is no link to read.
void FBManager::CheckAppLink() {
    SocialNetwork::GetAppLink([this](const SocialNetwork::Result& r) {
        if (!r.Error.empty() || r.RawResult.empty()) return Fail(AppRequestFailAction, "No app request.");
        GetRequestInvite(r.RawResult);
    });
}

// Group 2 is the key and group 3 the value, which ends at '&', '=' or '#'.
// "x?request_ids=1%2C2&ref=a+b" gives request_ids "1,2" and ref "a b". Unescaping comes after the
// match, so an escaped '&' does not split a value.
std::map<std::string, std::string> FBManager::GetParams(const std::string& url) {
    static const std::regex pattern(R"([\?&](([^&=]+)=([^&=#]*)))");
    std::map<std::string, std::string> params;
    for (auto it = std::sregex_iterator(url.begin(), url.end(), pattern); it != std::sregex_iterator(); ++it)
        params[Unescape((*it)[2].str())] = Unescape((*it)[3].str());  // a repeated key keeps its last value
    return params;
}

// The link only decides whether to ask: without "request_ids" the method ends and no callback
// runs. The ids themselves are not sent; the query reads the user's app requests as a whole.
void FBManager::GetRequestInvite(const std::string& url) {
    const auto params = GetParams(url);
    auto ids = params.find("request_ids");
    if (ids == params.end() || Split(ids->second, ',').empty()) return;
    SocialNetwork::Graph("GET", "/me/apprequests?fields=created_time,data,from",
                         [this](const SocialNetwork::Result& r) {
                             if (!r.Error.empty()) {
                                 engine::Log("Apprequest Error:" + r.Error);
                                 return Fail(AppRequestFailAction, r.Error);
                             }
                             // This fill also deletes the requests at the service, so
                             // AppRequestSuccessAction has to handle the entries it is given; they
                             // are not kept for another query.
                             FillList(r, true);
                             if (AppRequestSuccessAction) AppRequestSuccessAction(_listNode);
                         });
}

void FBManager::CheckUserLikes() {
    SocialNetwork::Graph("GET", "me/likes/" + PageId, [this](const SocialNetwork::Result& r) {
        if (!r.Error.empty()) {
            engine::Log("Apprequest Error:" + r.Error);
            return Fail(GetAllFriendsFailAction, r.Error);
        }
        FillList(r);
        if (CheckUserLike) CheckUserLike(_listNode);
    });
}

void FBManager::SendAppRequest(const std::string& dataToSend, const std::vector<std::string>& to) {
    SocialNetwork::AppRequest("Come to play with me.", to, dataToSend, "", 50,
                              [this](const SocialNetwork::Result& r) {
                                  if (!r.Error.empty()) {
                                      engine::Log("SendInvite Error:" + r.Error);
                                      return Fail(SendInviteFailAction, r.Error);
                                  }
                                  // Both a sent and a cancelled invitation empty the list of the
                                  // last query; an error leaves it as it was.
                                  _listNode.clear();
                                  if (r.Cancelled) {
                                      if (SendInviteCancelledAction) SendInviteCancelledAction();
                                  } else if (SendInviteSuccessAction) {
                                      SendInviteSuccessAction();
                                  }
                              });
}

void FBManager::SendInvite(const std::string& dataToSend) {
    SendAppRequest(dataToSend, {});
}

void FBManager::SendInvite(const std::string& dataToSend, const std::vector<std::string>& to) {
    SendAppRequest(dataToSend, to);
}

// The same as SendInvite with recipients; the length of the list is not checked here.
void FBManager::Send50InviteWithHandle(const std::string& dataToSend, const std::vector<std::string>& to) {
    SendAppRequest(dataToSend, to);
}

void FBManager::ShareFacebook() {
    SocialNetwork::ShareLink(ShareLink, ContentTitle, "Lets have a great adventure.", PictureLink,
                             [this](const SocialNetwork::Result& r) {
                                 // Errors and cancellations are not sorted out here, so the
                                 // receiver must inspect the result itself.
                                 if (GetShareResult) GetShareResult(r);
                             });
}

// Looks for an exact name among the current token's permissions; without a token nothing is
// granted.
bool FBManager::CheckPermisssion(const std::string& perm) const {
    auto token = SocialNetwork::CurrentAccessToken();
    if (!token) return false;
    return std::find(token->Permissions.begin(), token->Permissions.end(), perm) != token->Permissions.end();
}
