#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>

#include "engine/events/Signal.h"

namespace engine {

// Publish/subscribe by message type: Publish(T) calls every handler
// subscribed to T, in subscription order, with the Signal rules for
// (un)subscribing during a publish. Emptied on every scene unload (see
// ServiceRegistry::ResetAll). Main thread only.
class MessageRouter {
  public:
    struct Subscription {
        std::type_index type = typeid(void);
        Connection id = 0;
        std::uint64_t generation = 0;
        explicit operator bool() const { return id != 0; }
    };

    template <typename T>
    static Subscription Subscribe(std::function<void(const T&)> handler) {
        auto& channel = static_cast<TypedChannel<T>&>(Channel(
            typeid(T), []() -> std::shared_ptr<ChannelBase> { return std::make_shared<TypedChannel<T>>(); }));
        return {typeid(T), channel.signal.Connect(std::move(handler)), Generation()};
    }

    // Removes a subscription; false when it is gone already (or the router
    // was reset since it was made).
    static bool Unsubscribe(const Subscription& subscription);

    template <typename T>
    static void Publish(const T& message) {
        // Held, so a Reset from inside a handler cannot free the channel mid-emit.
        std::shared_ptr<ChannelBase> channel = Find(typeid(T));
        if (channel) static_cast<TypedChannel<T>&>(*channel).signal.Emit(message);
    }

    template <typename T>
    static std::size_t SubscriberCount() {
        auto channel = Find(typeid(T));
        return channel ? channel->Count() : 0;
    }

    // Drops every subscription; handlers still pending in a running publish
    // are not called.
    static void Reset();

  private:
    struct ChannelBase {
        virtual ~ChannelBase() = default;
        virtual bool Disconnect(Connection id) = 0;
        virtual void Clear() = 0;
        virtual std::size_t Count() const = 0;
    };
    template <typename T>
    struct TypedChannel final : ChannelBase {
        Signal<const T&> signal;
        bool Disconnect(Connection id) override { return signal.Disconnect(id); }
        void Clear() override { signal.Clear(); }
        std::size_t Count() const override { return signal.Count(); }
    };

    static ChannelBase& Channel(std::type_index type, std::shared_ptr<ChannelBase> (*make)());
    static std::shared_ptr<ChannelBase> Find(std::type_index type);
    static std::uint64_t Generation();
};

}  // namespace engine
