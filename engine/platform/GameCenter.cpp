/*
 * Plays the sign-in of one player held in a function-local static. Authenticate wraps the outcome
 * in a closure that is posted to ServiceQueue or parked until ReleaseLate posts it, and the
 * signed-in flag changes only when that closure runs. Until it is set, the player id, the alias
 * and the identity come back empty.
 */
#include "engine/platform/GameCenter.h"

#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/ServiceQueue.h"

namespace engine {

namespace {

struct GameCenterState {
    std::string playerId = "G:30001";
    std::string alias = "Center Player";
    bool authenticated = false;
    int serial = 0;
    ServiceMode next = ServiceMode::Answer;
    std::vector<std::function<void()>> late;
};

GameCenterState& State() {
    static GameCenterState s;
    return s;
}

}  // namespace

bool GameCenter::IsAuthenticated() {
    return State().authenticated;
}

// The reference leads into the shared state or to a static empty string, so it stays valid, but a
// later SetPlayer changes the text seen through the former.
const std::string& GameCenter::PlayerId() {
    static const std::string none;
    return State().authenticated ? State().playerId : none;
}

const std::string& GameCenter::Alias() {
    static const std::string none;
    return State().authenticated ? State().alias : none;
}

void GameCenter::Authenticate(std::function<void(bool, const std::string&)> done) {
    // The mode is taken and put back to Answer at the call, not when the answer runs, so it
    // governs exactly one sign-in.
    const ServiceMode mode = State().next;
    State().next = ServiceMode::Answer;
    auto answer = [mode, done = std::move(done)] {
        // A failed or cancelled attempt also ends an earlier successful sign-in.
        if (mode == ServiceMode::Fail || mode == ServiceMode::Cancel) {
            State().authenticated = false;
            if (done) done(false, mode == ServiceMode::Fail ? "authentication failed" : "cancelled");
            return;
        }
        State().authenticated = true;
        Log("game centre: authenticated " + State().playerId);
        if (done) done(true, "");
    };
    // Once released, a Late answer takes the success path.
    if (mode == ServiceMode::Late) {
        State().late.push_back(std::move(answer));
        return;
    }
    ServiceQueue::Post(std::move(answer));
}

std::string GameCenter::SignedMessage(const std::string& playerId, const std::string& bundleId,
                                      std::int64_t timestamp, const std::string& salt) {
    // A checker has to rebuild this text exactly, with the timestamp in decimal: "1500", not
    // "1500.0".
    return playerId + "\n" + bundleId + "\n" + std::to_string(timestamp) + "\n" + salt;
}

GameCenter::Identity GameCenter::GenerateIdentity(const std::string& bundleId) {
    Identity id;
    if (!State().authenticated) return id;
    // The serial makes salts differ ("salt1", "salt2"), so two identities with the same timestamp
    // still sign different texts.
    id.Salt = "salt" + std::to_string(++State().serial);
    // The fraction is cut off: 12.3456 becomes 12345.
    id.Timestamp = static_cast<std::int64_t>(ServiceQueue::Realtime() * 1000.0);
    id.Signature = Issuer().Sign(SignedMessage(State().playerId, bundleId, id.Timestamp, id.Salt));
    return id;
}

const TokenIssuer& GameCenter::Issuer() {
    static const TokenIssuer issuer("gamecenter");
    return issuer;
}

void GameCenter::SetPlayer(const std::string& playerId, const std::string& alias) {
    State().playerId = playerId;
    State().alias = alias;
}

void GameCenter::SetNextMode(ServiceMode mode) {
    State().next = mode;
}

void GameCenter::ReleaseLate() {
    auto late = std::move(State().late);
    State().late.clear();
    for (auto& fn : late) ServiceQueue::Post(std::move(fn));
}

void GameCenter::Reset() {
    // Answers still held are dropped, and their callbacks never run.
    State() = GameCenterState{};
}

}  // namespace engine
