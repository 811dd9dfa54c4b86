#pragma once

#include <functional>
#include <string>

#include "engine/platform/ServiceMode.h"
#include "engine/platform/TokenIssuer.h"

namespace engine {

// The platform's Google sign-in as a local stand-in. A sign-in answers later
// on the main thread with the account and, when asked for, an id token
// signed by Issuer() whose claims name the account ("google:<id>"), so a
// backend can check that the id it is sent is the one signed in. Tokens are
// never logged. Main thread only.
class GoogleSignIn {
  public:
    struct Account {
        std::string UserId;
        std::string DisplayName;
        std::string PhotoUrl;
        std::string IdToken;  // empty unless requested
    };
    struct Result {
        bool Success = false;
        bool Cancelled = false;
        std::string Error;
        Account User;
    };

    static void SignIn(bool requestIdToken, bool gameSignIn, std::function<void(const Result&)> done);
    static void SignOut();
    static bool IsSignedIn();
    static const TokenIssuer& Issuer();

    // Tests: the account a sign-in brings, the next answer's mode, held answers.
    static void SetAccount(const std::string& userId, const std::string& name, const std::string& photoUrl);
    static void SetNextMode(ServiceMode mode);
    static void ReleaseLate();
    static int SignOuts();
    static void Reset();
};

}  // namespace engine
