/*
 * Plays a Google sign-in against one shared account. SignIn fixes the mode at the call and builds
 * the Result later, inside a closure that goes to ServiceQueue directly or waits in the late list
 * for ReleaseLate. Success alone sets the signed-in flag; SignOut clears it and counts the call.
 */
#include "engine/platform/GoogleSignIn.h"

#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/ServiceQueue.h"

namespace engine {

namespace {

struct GoogleState {
    GoogleSignIn::Account account{"g-20001", "Google Player", "https://google.example/p/20001.png", ""};
    bool signedIn = false;
    int signOuts = 0;
    ServiceMode next = ServiceMode::Answer;
    std::vector<std::function<void()>> late;
};

GoogleState& State() {
    static GoogleState s;
    return s;
}

}  // namespace

void GoogleSignIn::SignIn(bool requestIdToken, bool /*gameSignIn*/, std::function<void(const Result&)> done) {
    const ServiceMode mode = State().next;
    // Back to Answer at once, so a chosen mode serves one sign-in even if another starts before
    // the first is answered.
    State().next = ServiceMode::Answer;
    auto answer = [mode, requestIdToken, done = std::move(done)] {
        GoogleState& s = State();
        Result r;
        if (mode == ServiceMode::Fail) {
            r.Error = "Sign-in failed.";
        } else if (mode == ServiceMode::Cancel) {
            r.Cancelled = true;
            r.Error = "Sign-in cancelled.";
        } else {
            r.Success = true;
            // The account is read when the answer runs, so a SetAccount made while the answer
            // waits still counts.
            r.User = s.account;
            // The token goes into the result's copy only; the shared account keeps an empty one,
            // and a later sign-in that asks for none gets none. The default account signs
            // "google:g-20001".
            if (requestIdToken) r.User.IdToken = Issuer().Issue("google:" + s.account.UserId);
            s.signedIn = true;
            Log("google: signed in " + s.account.UserId);
        }
        if (done) done(r);
    };
    if (mode == ServiceMode::Late) {
        State().late.push_back(std::move(answer));
        return;
    }
    ServiceQueue::Post(std::move(answer));
}

void GoogleSignIn::SignOut() {
    State().signedIn = false;
    // Counts calls, including those made while nobody is signed in.
    ++State().signOuts;
}

bool GoogleSignIn::IsSignedIn() {
    return State().signedIn;
}

const TokenIssuer& GoogleSignIn::Issuer() {
    static const TokenIssuer issuer("google");
    return issuer;
}

void GoogleSignIn::SetAccount(const std::string& userId, const std::string& name,
                              const std::string& photoUrl) {
    State().account = {userId, name, photoUrl, ""};
}

void GoogleSignIn::SetNextMode(ServiceMode mode) {
    State().next = mode;
}

void GoogleSignIn::ReleaseLate() {
    // Moved out first, so the list is already empty while the answers are posted in the order they
    // were held.
    auto late = std::move(State().late);
    State().late.clear();
    for (auto& fn : late) ServiceQueue::Post(std::move(fn));
}

int GoogleSignIn::SignOuts() {
    return State().signOuts;
}

void GoogleSignIn::Reset() {
    State() = GoogleState{};
}

}  // namespace engine
