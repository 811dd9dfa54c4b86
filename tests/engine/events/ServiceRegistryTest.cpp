/*
 * Checks the two static, type-keyed hubs: one holds a single service per type, the other passes a
 * message to the subscribers of its type. One ResetAll call empties both, and the tests also call
 * it at awkward moments, such as from inside a message handler. Because both hubs outlive a test,
 * the shared fixture resets them before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/MessageRouter.h"
#include "engine/events/ServiceRegistry.h"

using engine::MessageRouter;
using engine::ServiceRegistry;

namespace {

struct Audio {
    int volume = 0;
};
struct Other {};
struct Ping {
    int n;
};
struct Pong {
    std::string text;
};

class EventsFixture : public ::testing::Test {
  protected:
    void SetUp() override { ServiceRegistry::ResetAll(); }
    // Handlers capture locals of the test body by reference, so they must be dropped before a
    // later publish could call them.
    void TearDown() override { ServiceRegistry::ResetAll(); }
};

}  // namespace

using ServiceRegistryTest = EventsFixture;
using MessageRouterTest = EventsFixture;

TEST_F(ServiceRegistryTest, RegistersReplacesAndResets) {
    EXPECT_EQ(ServiceRegistry::Get<Audio>(), nullptr);
    auto first = std::make_shared<Audio>();
    ServiceRegistry::Register(first);
    EXPECT_EQ(ServiceRegistry::Get<Audio>(), first.get());
    EXPECT_FALSE(ServiceRegistry::Has<Other>());

    auto second = std::make_shared<Audio>();
    ServiceRegistry::Register(second);
    // A second service of the same type takes the place of the first; they are not kept side by
    // side.
    EXPECT_EQ(ServiceRegistry::Get<Audio>(), second.get());

    ServiceRegistry::Register(std::make_shared<Other>());
    ServiceRegistry::ResetAll();
    EXPECT_FALSE(ServiceRegistry::Has<Audio>());
    EXPECT_FALSE(ServiceRegistry::Has<Other>());
    EXPECT_EQ(second.use_count(), 1);  // the registry let go
}

// A service whose destructor uses the registry must not deadlock a reset.
struct Reentrant {
    ~Reentrant() { stillThere = ServiceRegistry::Has<Audio>(); }
    // Starts as true, so only a destructor that ran and found no Audio can make it false.
    static inline bool stillThere = true;
};

TEST_F(ServiceRegistryTest, ResetRunsDestructorsOutsideTheLock) {
    ServiceRegistry::Register(std::make_shared<Audio>());
    ServiceRegistry::Register(std::make_shared<Reentrant>());
    // Audio is registered beforehand on purpose: the destructor must find it already gone, which
    // shows that the registry is emptied before the services are destroyed. If they were destroyed
    // under a non-recursive lock, the lookup in the destructor would hang.
    ServiceRegistry::Reset();
    EXPECT_FALSE(Reentrant::stillThere);
}

TEST_F(MessageRouterTest, PublishesByTypeAndUnsubscribes) {
    std::vector<int> pings;
    std::vector<std::string> pongs;
    auto s1 = MessageRouter::Subscribe<Ping>([&](const Ping& p) { pings.push_back(p.n); });
    MessageRouter::Subscribe<Ping>([&](const Ping& p) { pings.push_back(p.n * 10); });
    MessageRouter::Subscribe<Pong>([&](const Pong& p) { pongs.push_back(p.text); });

    MessageRouter::Publish(Ping{1});
    MessageRouter::Publish(Pong{"hi"});
    EXPECT_TRUE(MessageRouter::Unsubscribe(s1));
    // A handle works once; a second attempt reports false and leaves the other Ping subscriber in
    // place.
    EXPECT_FALSE(MessageRouter::Unsubscribe(s1));
    MessageRouter::Publish(Ping{2});
    MessageRouter::Publish(Other{});  // nobody listens: nothing happens

    // The first Ping reaches both handlers in order of subscription, giving 1 and 10; after s1 is
    // gone the second gives only 2 * 10 = 20.
    EXPECT_EQ(pings, (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(pongs, (std::vector<std::string>{"hi"}));
}

TEST_F(MessageRouterTest, ResetDropsSubscriptionsEvenDuringAPublish) {
    int after = 0;
    auto stale = MessageRouter::Subscribe<Ping>([&](const Ping&) { ServiceRegistry::ResetAll(); });
    MessageRouter::Subscribe<Ping>([&](const Ping&) { ++after; });
    // The first handler resets the router while this message is being delivered. The second must
    // then be skipped, so a publish has to notice a reset between two handlers and must not go on
    // with the old list.
    MessageRouter::Publish(Ping{1});
    EXPECT_EQ(after, 0);
    EXPECT_EQ(MessageRouter::SubscriberCount<Ping>(), 0u);

    // A subscription from before the reset cannot remove a newer one that got its id.
    int fresh = 0;
    MessageRouter::Subscribe<Ping>([&](const Ping&) { ++fresh; });
    // The old handle must be told apart by more than its id, or it would silently remove the fresh
    // handler and the Ping below would not be counted.
    EXPECT_FALSE(MessageRouter::Unsubscribe(stale));
    MessageRouter::Publish(Ping{2});
    EXPECT_EQ(fresh, 1);
}
