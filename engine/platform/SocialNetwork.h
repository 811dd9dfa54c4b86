#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/ServiceMode.h"
#include "engine/platform/TokenIssuer.h"

namespace engine {

// The social network's client as a local stand-in: initialisation, a login
// with read permissions handing out a signed access token, log-out, graph
// queries, the app link, app requests and link shares. Every answer comes
// later on the main thread (ServiceQueue). The player's account and the
// graph's replies are set by tests; the token text is never logged. Main
// thread only.
class SocialNetwork {
  public:
    struct AccessToken {
        std::string TokenString;
        std::string UserId;
        std::vector<std::string> Permissions;
    };
    struct LoginResult {
        std::string Error;  // empty: no error
        bool Cancelled = false;
        std::optional<AccessToken> Token;
    };
    // A graph reply, a dialog's outcome: the service's JSON text or an error.
    struct Result {
        std::string Error;
        bool Cancelled = false;
        std::string RawResult;
    };
    using ResultHandler = std::function<void(const Result&)>;

    static bool IsInitialized();
    static void Init(std::function<void()> onInitComplete);
    static void ActivateApp();
    static int Activations();

    static bool IsLoggedIn();
    static std::optional<AccessToken> CurrentAccessToken();
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(const LoginResult&)> done);
    static void LogOut();

    // method "GET" or "DELETE"; path as the graph API takes it.
    static void Graph(const std::string& method, const std::string& path, ResultHandler done);
    // The link the app was opened with (RawResult; empty when none).
    static void GetAppLink(ResultHandler done);
    static void AppRequest(const std::string& message, const std::vector<std::string>& to,
                           const std::string& data, const std::string& title, int maxRecipients,
                           ResultHandler done);
    static void ShareLink(const std::string& contentUrl, const std::string& title,
                          const std::string& description, const std::string& pictureUrl, ResultHandler done);

    // Signs the access tokens (its key goes to a test backend).
    static const TokenIssuer& Issuer();

    // Tests: the account a login signs in (id, name, picture address).
    static void SetAccount(const std::string& userId, const std::string& name, const std::string& pictureUrl);
    // How the next request of any kind answers (Answer after it).
    static void SetNextMode(ServiceMode mode);
    // The JSON reply of graph requests whose path starts with prefix (error: fails them).
    static void SetGraphReply(const std::string& pathPrefix, const std::string& json,
                              const std::string& error = "");
    static void SetAppLink(const std::string& url);
    // The graph requests, app requests and shares asked for ("GET /me/...").
    static const std::vector<std::string>& Requests();
    // Delivers the answers held by ServiceMode::Late, oldest first.
    static void ReleaseLate();
    static void Reset();
};

}  // namespace engine
