/*
 * Records whether attribution was given a key and started, and derives an install id from the
 * device identifier once Start has run. Start does not depend on Init having seen a key.
 */
#include "engine/platform/Attribution.h"

#include <functional>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

struct AttributionState {
    bool debug = false;
    bool configured = false;
    bool started = false;
};

AttributionState& State() {
    static AttributionState s;
    return s;
}

}  // namespace

void Attribution::SetDebugLog(bool on) {
    State().debug = on;
}

void Attribution::Init(const std::string& devKey, const std::string& /*appId*/) {
    State().configured = !devKey.empty();
    if (!State().configured) Log("attribution: no developer key in this build; installs are not attributed");
}

void Attribution::Start() {
    State().started = true;
}

bool Attribution::Started() {
    return State().started;
}

std::string Attribution::InstallId() {
    if (!State().started) return {};
    // The remainder keeps the number below 1000000007, so two devices can share an id, and
    // std::hash may give other values under another standard library.
    return "install-" +
           std::to_string(std::hash<std::string>{}(DeviceInfo::UniqueIdentifier()) % 1000000007ULL);
}

void Attribution::Reset() {
    State() = AttributionState{};
}

}  // namespace engine
