/*
 * Keeps one type-erased channel per message type in a process-wide map behind the header's
 * templates. Subscribing creates a channel on demand; lookup never does. A generation number ties
 * each subscription to the map contents it was made in.
 */
#include "engine/events/MessageRouter.h"

#include <unordered_map>

namespace engine {
namespace {

struct Router {
    std::unordered_map<std::type_index, std::shared_ptr<void>> channels;
    std::uint64_t generation = 1;
};

Router& State() {
    static Router r;
    return r;
}

}  // namespace

MessageRouter::ChannelBase& MessageRouter::Channel(std::type_index type,
                                                   std::shared_ptr<ChannelBase> (*make)()) {
    auto& slot = State().channels[type];
    if (!slot) slot = make();
    return *static_cast<ChannelBase*>(slot.get());
}

std::shared_ptr<MessageRouter::ChannelBase> MessageRouter::Find(std::type_index type) {
    auto& channels = State().channels;
    auto it = channels.find(type);
    return it == channels.end() ? nullptr : std::static_pointer_cast<ChannelBase>(it->second);
}

std::uint64_t MessageRouter::Generation() {
    return State().generation;
}

bool MessageRouter::Unsubscribe(const Subscription& subscription) {
    // A new channel numbers its connections from 1 again, so without the generation check id 1
    // from before a Reset could remove the first new subscriber.
    if (!subscription || subscription.generation != State().generation) return false;
    auto channel = Find(subscription.type);
    return channel && channel->Disconnect(subscription.id);
}

void MessageRouter::Reset() {
    auto& r = State();
    // Detached before clearing, so a handler's destructor that subscribes cannot change the map
    // being walked.
    auto old = std::move(r.channels);
    r.channels.clear();
    ++r.generation;
    // Clear first so a publish still running skips its remaining handlers.
    for (auto& [type, channel] : old) std::static_pointer_cast<ChannelBase>(channel)->Clear();
}

}  // namespace engine
