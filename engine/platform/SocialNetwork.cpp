/*
 * Plays the part of a social network in memory: each request takes the one-shot mode, builds a
 * result and hands a closure to Answer, which posts it through ServiceQueue or holds it until
 * ReleaseLate. All calls share one SocialState, so the account, mode and canned replies must be
 * set before the request that should see them. A login creates its token when the answer is
 * delivered, whereas graph and dialog results are fixed when they are requested. Graph queries
 * need a token, and IsLoggedIn also needs a finished Init.
 */
#include "engine/platform/SocialNetwork.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/ServiceQueue.h"

namespace engine {

namespace {

struct GraphReply {
    std::string json;
    std::string error;
};

struct SocialState {
    bool initialized = false;
    int activations = 0;
    std::optional<SocialNetwork::AccessToken> token;
    std::string userId = "10001";
    std::string name = "Social Player";
    std::string picture = "https://social.example/p/10001.png";
    ServiceMode next = ServiceMode::Answer;
    // In the order they were set; Graph searches from the back, so the newest matching prefix
    // wins.
    std::vector<std::pair<std::string, GraphReply>> replies;
    std::string appLink;
    std::vector<std::string> requests;
    // Finished answers waiting for ReleaseLate, which posts them in this order.
    std::vector<std::function<void()>> late;
    // One counter for login tokens, app requests and shares, so their numbers interleave: a login,
    // then a share, gives 1 and 2.
    int serial = 0;
};

SocialState& State() {
    static SocialState s;
    return s;
}

// Reading the mode also puts it back to Answer, so each request must call this exactly once; a
// second call would see the default instead of what the test asked for.
ServiceMode TakeMode() {
    ServiceMode mode = State().next;
    State().next = ServiceMode::Answer;
    return mode;
}

// Posts the answer, or holds it for ReleaseLate.
void Answer(ServiceMode mode, std::function<void()> fn) {
    if (mode == ServiceMode::Late) {
        State().late.push_back(std::move(fn));
        return;
    }
    ServiceQueue::Post(std::move(fn));
}

// Common path of the app link, app request and share dialogs. The text in raw reaches the caller
// only in the Answer and Late modes; a failed or cancelled dialog leaves RawResult empty.
void Dialog(const SocialNetwork::ResultHandler& done, std::string raw) {
    ServiceMode mode = TakeMode();
    SocialNetwork::Result r;
    if (mode == ServiceMode::Fail) r.Error = "The service is not available.";
    if (mode == ServiceMode::Cancel) r.Cancelled = true;
    if (mode == ServiceMode::Answer || mode == ServiceMode::Late) r.RawResult = std::move(raw);
    Answer(mode, [done, r] {
        if (done) done(r);
    });
}

}  // namespace

bool SocialNetwork::IsInitialized() {
    return State().initialized;
}

void SocialNetwork::Init(std::function<void()> onInitComplete) {
    ServiceMode mode = TakeMode();
    // Neither mode reports back: onInitComplete is not called and the initialized flag stays as it
    // was.
    if (mode == ServiceMode::Fail || mode == ServiceMode::Cancel) {
        Log("social: initialisation failed");
        return;
    }
    // The flag is set on delivery and before the callback, so IsInitialized is already true inside
    // it, but still false right after a first Init whose answer is queued or held.
    Answer(mode, [done = std::move(onInitComplete)] {
        State().initialized = true;
        if (done) done();
    });
}

void SocialNetwork::ActivateApp() {
    ++State().activations;
}

int SocialNetwork::Activations() {
    return State().activations;
}

bool SocialNetwork::IsLoggedIn() {
    return State().initialized && State().token.has_value();
}

std::optional<SocialNetwork::AccessToken> SocialNetwork::CurrentAccessToken() {
    return State().token;
}

void SocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                             std::function<void(const LoginResult&)> done) {
    ServiceMode mode = TakeMode();
    // The mode is captured because TakeMode has already reset it. The account is read on delivery,
    // so a SetAccount made while the answer waits decides who is signed in.
    Answer(mode, [mode, permissions, done = std::move(done)] {
        SocialState& s = State();
        LoginResult r;
        if (mode == ServiceMode::Fail) {
            r.Error = "The login could not reach the service.";
        } else if (mode == ServiceMode::Cancel) {
            r.Cancelled = true;
        } else {
            AccessToken t;
            t.UserId = s.userId;
            t.Permissions = permissions;
            // The serial makes each login's token differ: the first login of user 10001 on a fresh
            // state signs the claims fb:10001:1.
            t.TokenString = Issuer().Issue("fb:" + s.userId + ":" + std::to_string(++s.serial));
            s.token = t;
            r.Token = t;
            Log("social: logged in user " + s.userId);
        }
        if (done) done(r);
    });
}

void SocialNetwork::LogOut() {
    State().token.reset();
}

void SocialNetwork::Graph(const std::string& method, const std::string& path, ResultHandler done) {
    SocialState& s = State();
    // Recorded before the outcome is known, so failed requests are listed too.
    s.requests.push_back(method + " " + path);
    ServiceMode mode = TakeMode();
    Result r;
    // A prefix match from the newest reply back: with replies for /me and then /me/friends, the
    // path /me/friends?limit=5 gets the second. Were they set the other way round, /me would win.
    auto match = std::find_if(s.replies.rbegin(), s.replies.rend(),
                              [&](const auto& reply) { return path.rfind(reply.first, 0) == 0; });
    // Tested before the canned replies, so those cannot answer a request made without a token.
    if (mode == ServiceMode::Fail || !s.token) {
        r.Error = s.token ? "The graph request failed." : "No user is logged in.";
    } else if (match != s.replies.rend()) {
        r.Error = match->second.error;
        r.RawResult = match->second.json;
    } else if (path.rfind("/me/?fields=picture", 0) == 0) {
        r.RawResult =
            nlohmann::json{{"name", s.name}, {"id", s.userId}, {"picture", {{"data", {{"url", s.picture}}}}}}
                .dump();
    } else {
        r.RawResult = R"({"data":[]})";
    }
    Answer(mode, [done, r] {
        if (done) done(r);
    });
}

void SocialNetwork::GetAppLink(ResultHandler done) {
    Dialog(done, State().appLink);
}

void SocialNetwork::AppRequest(const std::string& message, const std::vector<std::string>& to,
                               const std::string& data, const std::string& title, int maxRecipients,
                               ResultHandler done) {
    State().requests.push_back("APPREQUEST " + message + " to " + std::to_string(to.size()) + " max " +
                               std::to_string(maxRecipients) + " data " + data + " title " + title);
    // The serial advances when the request is made, even if the dialog then fails or is cancelled.
    Dialog(done, nlohmann::json{{"request", std::to_string(++State().serial)}, {"to", to}}.dump());
}

void SocialNetwork::ShareLink(const std::string& contentUrl, const std::string& title,
                              const std::string& description, const std::string& pictureUrl,
                              ResultHandler done) {
    State().requests.push_back("SHARE " + contentUrl + " " + title + " " + description + " " + pictureUrl);
    Dialog(done, nlohmann::json{{"postId", std::to_string(++State().serial)}}.dump());
}

const TokenIssuer& SocialNetwork::Issuer() {
    static const TokenIssuer issuer("social");
    return issuer;
}

void SocialNetwork::SetAccount(const std::string& userId, const std::string& name,
                               const std::string& pictureUrl) {
    State().userId = userId;
    State().name = name;
    State().picture = pictureUrl;
}

void SocialNetwork::SetNextMode(ServiceMode mode) {
    State().next = mode;
}

void SocialNetwork::SetGraphReply(const std::string& pathPrefix, const std::string& json,
                                  const std::string& error) {
    State().replies.emplace_back(pathPrefix, GraphReply{json, error});
}

void SocialNetwork::SetAppLink(const std::string& url) {
    State().appLink = url;
}

const std::vector<std::string>& SocialNetwork::Requests() {
    return State().requests;
}

void SocialNetwork::ReleaseLate() {
    // The list is taken out first, because without a queue Post runs each answer at once and its
    // handler may make another Late request. That one lands in the emptied list and waits for the
    // next release.
    auto late = std::move(State().late);
    State().late.clear();
    for (auto& fn : late) ServiceQueue::Post(std::move(fn));
}

void SocialNetwork::Reset() {
    // Held answers are dropped without being called, but answers already posted still run and
    // write to the fresh state. The issuer lives outside this state and keeps its key, so older
    // tokens still verify.
    State() = SocialState{};
}

}  // namespace engine
