/*
 * Exercises a signal with small lambdas that record when they ran, so order and removal show up in
 * a vector or counter. Most tests change the listener list while an emit is under way, by
 * removing, adding or clearing from inside a listener. Removal goes through the id that connecting
 * returns, where 0 means nothing was connected, or through a key made of an object and a method.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Signal.h"

using engine::Connection;
using engine::ListenerKey;
using engine::Signal;

TEST(Signal, CallsListenersInOrderAndDisconnects) {
    Signal<int, const std::string&> s;
    std::vector<std::string> calls;
    Connection a =
        s.Connect([&](int v, const std::string& t) { calls.push_back("a" + std::to_string(v) + t); });
    s.Connect([&](int v, const std::string& t) { calls.push_back("b" + std::to_string(v) + t); });
    EXPECT_NE(a, 0u);
    EXPECT_EQ(s.Count(), 2u);
    s.Emit(1, "x");
    EXPECT_TRUE(s.Disconnect(a));
    EXPECT_FALSE(s.Disconnect(a));
    s.Emit(2, "y");
    s.EmitNewestFirst(3, "z");
    // Listener a is gone before the second emit, so 2 and 3 reach b alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x", "b2y", "b3z"}));
    s.Clear();
    EXPECT_EQ(s.Count(), 0u);
}

TEST(Signal, RemovalDuringEmitNeitherSkipsOthersNorCallsTheRemoved) {
    Signal<> s;
    std::vector<int> calls;
    // Captured by reference because the listeners are built before their ids exist; both are
    // filled in before the first emit.
    Connection second = 0, third = 0;
    s.Connect([&] {
        calls.push_back(1);
        s.Disconnect(third);  // a later one: must not run
    });
    second = s.Connect([&] {
        calls.push_back(2);
        s.Disconnect(second);  // itself: the rest still run
    });
    third = s.Connect([&] { calls.push_back(3); });
    s.Connect([&] { calls.push_back(4); });
    s.Emit();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(s.Count(), 2u);
    calls.clear();
    s.EmitNewestFirst();
    // The first listener disconnects third again here, which finds nothing to remove and must not
    // disturb the reversed pass.
    EXPECT_EQ(calls, (std::vector<int>{4, 1}));
}

TEST(Signal, ListenerAddedDuringEmitWaitsForTheNextEmit) {
    Signal<> s;
    int added = 0, first = 0;
    s.Connect([&] {
        ++first;
        // Enough connections to force the storage to grow under the running listener.
        for (int i = 0; i < 64; ++i) s.Connect([&] { ++added; });
    });
    s.Emit();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0);
    s.Emit();
    // The second emit runs the 64 listeners added by the first one and adds 64 more that wait; 128
    // would mean the new ones ran at once.
    EXPECT_EQ(added, 64);
}

TEST(Signal, ClearFromInsideAListenerStopsTheEmit) {
    Signal<> s;
    int later = 0;
    s.Connect([&] { s.Clear(); });
    s.Connect([&] { ++later; });
    s.Emit();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(s.Count(), 0u);
}

struct Owner {
    int hits = 0;
    void OnEvent() { ++hits; }
    void OnOther() {}
};

TEST(Signal, KeyedListenersConnectOnceAndDisconnectByKey) {
    Signal<> s;
    Owner a, b;
    auto keyA = ListenerKey::Of(&a, &Owner::OnEvent);
    EXPECT_NE(s.ConnectOnce(keyA, [&] { a.OnEvent(); }), 0u);
    EXPECT_EQ(s.ConnectOnce(keyA, [&] { a.OnEvent(); }), 0u);  // same method, same object
    EXPECT_NE(s.ConnectOnce(ListenerKey::Of(&a, &Owner::OnOther), [] {}), 0u);
    EXPECT_NE(s.ConnectOnce(ListenerKey::Of(&b, &Owner::OnEvent), [&] { b.OnEvent(); }), 0u);
    s.Emit();
    // One hit, not two: the refused duplicate was not stored.
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 1);
    EXPECT_TRUE(s.Disconnect(keyA));
    EXPECT_FALSE(s.IsConnected(keyA));
    EXPECT_FALSE(s.Disconnect(keyA));
    s.Emit();
    EXPECT_EQ(a.hits, 1);
    EXPECT_NE(s.ConnectOnce(keyA, [] {}), 0u);  // free again once removed
}

// A callable too big for the slot's own storage still runs and is released.
TEST(Signal, ALargeListenerRunsAndIsReleasedOnDisconnect) {
    Signal<int> s;
    auto held = std::make_shared<int>(0);
    std::array<int, 40> pad{};
    pad[39] = 2;
    Connection id = s.Connect([held, pad](int v) { *held += v * pad[39]; });
    s.Emit(5);
    EXPECT_EQ(*held, 10);
    // One owner is the local pointer, the other the copy captured in the stored listener.
    EXPECT_EQ(held.use_count(), 2);
    EXPECT_TRUE(s.Disconnect(id));
    EXPECT_EQ(held.use_count(), 1);
    s.Connect([held](int v) { *held -= v; });  // the freed slot takes the next listener
    s.Emit(3);
    EXPECT_EQ(*held, 7);
    EXPECT_EQ(s.Count(), 1u);
}
