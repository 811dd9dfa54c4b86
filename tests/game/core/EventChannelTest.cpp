/*
 * Exercises EventChannel, which calls its listeners newest first, by comparing what was called
 * with the order expected. Plain listeners write to one shared journal, so the order across
 * several objects shows up in a single vector. The tests cover what makes two listeners the same,
 * changes made by a listener while a raise is running, scene components destroyed without being
 * removed, and the memory use of reconnecting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "game/config/enums/HERO.h"
#include "game/core/EventChannel.h"
#include "support/HeadlessApp.h"
#include "support/MainThreadAllocations.h"

namespace {

// Records every call into a shared journal under its own name.
struct Listener {
    std::string name;
    std::vector<std::string>* journal;
    EventChannel<>* channel = nullptr;
    // The listener that RemoveVictim and AddVictim act on. Both follow channel without a check, so
    // channel and victim must be set before the raise.
    Listener* victim = nullptr;

    void Hear() { journal->push_back(name); }
    void Other() { journal->push_back(name + ".Other"); }
    void RemoveVictim() {
        journal->push_back(name);
        channel->RemoveListener(victim, &Listener::Hear);
    }
    // Removes the very entry that is being called, so the channel has to cope with losing its
    // current listener in the middle of a raise.
    void RemoveSelf() {
        journal->push_back(name);
        channel->RemoveListener(this, &Listener::RemoveSelf);
    }
    void AddVictim() {
        journal->push_back(name);
        channel->AddListener(victim, &Listener::Hear);
    }
};

// Adds no members. It gives the same object two static pointer types, Derived* and Listener*.
struct Derived : Listener {};

}  // namespace

TEST(EventChannelTest, RefusesTheSameMethodOfTheSameObject) {
    std::vector<std::string> journal;
    Listener a{"A", &journal}, b{"B", &journal};
    EventChannel<> channel;

    EXPECT_TRUE(channel.AddListener(&a, &Listener::Hear));
    EXPECT_FALSE(channel.AddListener(&a, &Listener::Hear));
    // The same method on another object and another method on the same object are new listeners.
    EXPECT_TRUE(channel.AddListener(&b, &Listener::Hear));
    EXPECT_TRUE(channel.AddListener(&a, &Listener::Other));
    EXPECT_EQ(channel.ListenerCount(), 3u);

    channel.Raise();
    // Added in the order A, B, A.Other and called in reverse. The refused duplicate leaves no
    // second "A" at the front.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Other", "B", "A"}));

    // One removal removes it; removing it again (or anything absent) does nothing.
    EXPECT_TRUE(channel.RemoveListener(&a, &Listener::Hear));
    EXPECT_FALSE(channel.RemoveListener(&a, &Listener::Hear));
    EXPECT_FALSE(channel.HasListener(&a, &Listener::Hear));
    EXPECT_TRUE(channel.HasListener(&a, &Listener::Other));
    journal.clear();
    channel.Raise();
    // Taking out A's Hear leaves its Other in place, and the two that remain keep their order.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Other", "B"}));
}

TEST(EventChannelTest, AnInheritedMethodIsNamedTheSameThroughEitherPointer) {
    std::vector<std::string> journal;
    Derived d;
    d.name = "D";
    d.journal = &journal;
    EventChannel<> channel;
    EXPECT_TRUE(channel.AddListener(&d, &Listener::Hear));
    // Same object and method, but now passed as a Listener*. It must count as a duplicate, or one
    // object could be connected twice through different pointer types.
    EXPECT_FALSE(channel.AddListener(static_cast<Listener*>(&d), &Listener::Hear));
    EXPECT_TRUE(channel.RemoveListener(static_cast<Listener*>(&d), &Listener::Hear));
    EXPECT_EQ(channel.ListenerCount(), 0u);
}

TEST(EventChannelTest, RaisesNewestFirstWithThePayload) {
    struct Sink {
        std::string name;
        std::vector<std::string>* journal;
        // Writes both payload values into the entry, so LISA with 5 heard by A becomes "A:LISA/5"
        // and a lost argument would show.
        void On(HERO hero, int star) {
            journal->push_back(name + ":" + EnumToString(hero) + "/" + std::to_string(star));
        }
    };
    std::vector<std::string> journal;
    Sink a{"A", &journal}, b{"B", &journal}, c{"C", &journal};
    EventChannel<HERO, int> channel;
    channel.AddListener(&a, &Sink::On);
    channel.AddListener(&b, &Sink::On);
    channel.AddListener(&c, &Sink::On);

    channel.Raise(HERO::LISA, 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"C:LISA/5", "B:LISA/5", "A:LISA/5"}));
}

TEST(EventChannelTest, ChangesDuringARaiseNeitherSkipNorCrash) {
    struct Case {
        const char* what;
        // What B does when it is called. A and C use plain Hear, so B is the one listener that
        // changes the channel.
        void (Listener::*middle)();
        std::vector<std::string> firstRaise;
        std::vector<std::string> secondRaise;
    };
    // Added A, B, C; raised C, B, A. B acts on A (still to come) or on itself.
    const std::vector<Case> cases = {
        {"removes a listener still to come", &Listener::RemoveVictim, {"C", "B"}, {"C", "B"}},
        {"removes itself", &Listener::RemoveSelf, {"C", "B", "A"}, {"C", "A"}},
        {"adds one: it runs from the next raise",
         &Listener::AddVictim,
         {"C", "B", "A"},
         {"V", "C", "B", "A"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<std::string> journal;
        EventChannel<> channel;
        // Only B gets the channel, since it alone makes changes. V is built here but not
        // connected.
        Listener a{"A", &journal}, b{"B", &journal, &channel}, c{"C", &journal}, v{"V", &journal};
        // The adding case needs a listener that is not connected yet, hence V. The removing case
        // aims at A, the oldest and therefore the last to be called. RemoveSelf does not read
        // victim.
        b.victim = k.middle == &Listener::AddVictim ? &v : &a;
        channel.AddListener(&a, &Listener::Hear);
        channel.AddListener(&b, k.middle);
        channel.AddListener(&c, &Listener::Hear);

        channel.Raise();
        EXPECT_EQ(journal, k.firstRaise);
        journal.clear();
        channel.Raise();
        // Shows the lasting effect of the change. V joined last, so it now runs first. B repeats
        // its action in this raise, but V is then a duplicate, and a removed A is already absent.
        EXPECT_EQ(journal, k.secondRaise);
    }
}

TEST(EventChannelTest, CallablesAreNamedByOwnerAndKey) {
    std::vector<std::string> journal;
    // Only the addresses of these two matter, as owners; their values are never read.
    int owner = 0, otherOwner = 0;
    EventChannel<bool> channel;
    EXPECT_TRUE(channel.AddListener(&owner, 1, [&](bool on) { journal.push_back(on ? "1:on" : "1:off"); }));
    // Lambdas cannot be compared with each other, so owner and key decide. This one is refused
    // although its body differs from the first.
    EXPECT_FALSE(channel.AddListener(&owner, 1, [&](bool) { journal.push_back("dup"); }));
    EXPECT_TRUE(channel.AddListener(&owner, 2, [&](bool) { journal.push_back("2"); }));
    EXPECT_TRUE(channel.AddListener(&otherOwner, 1, [&](bool) { journal.push_back("other"); }));
    // An empty callable is refused even though key 3 is free, so the raise below has nothing empty
    // to call.
    EXPECT_FALSE(channel.AddListener(&owner, 3, nullptr));

    channel.Raise(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"other", "2", "1:on"}));

    // Removes key 1 of this owner alone; key 2, and key 1 of otherOwner, still answer the next
    // raise.
    EXPECT_TRUE(channel.RemoveListener(&owner, 1));
    EXPECT_FALSE(channel.HasListener(&owner, 1));
    journal.clear();
    channel.Raise(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"other", "2"}));
}

namespace {
class CountingBehaviour : public engine::Behaviour {
  public:
    int calls = 0;
    void Hear() { ++calls; }
};
}  // namespace

TEST(EventChannelTest, ASceneObjectDestroyedWhileListeningIsDropped) {
    testing_support::HeadlessApp app;
    auto* gone = engine::GameObject::Create("gone")->AddComponent<CountingBehaviour>();
    auto* kept = engine::GameObject::Create("kept")->AddComponent<CountingBehaviour>();
    EventChannel<> channel;
    channel.AddListener(gone, &CountingBehaviour::Hear);
    channel.AddListener(kept, &CountingBehaviour::Hear);
    channel.Raise();
    EXPECT_EQ(gone->calls, 1);

    // No RemoveListener is called, so the channel itself has to notice that the component is gone.
    // The pointer gone must not be read after this.
    engine::Object::DestroyImmediate(gone->gameObject());
    channel.Raise();
    // kept heard both raises, so the dead entry before it did not stop the second one.
    EXPECT_EQ(kept->calls, 2);
    EXPECT_EQ(channel.ListenerCount(), 1u);
}

// A reused unit reconnects its listeners on every spawn: a removed listener's
// slot takes the next one, and the scene-object callback lives inside it.
TEST(EventChannelTest, ReconnectingASceneObjectAllocatesNothingOnceWarm) {
    if (!testing_support::MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    testing_support::HeadlessApp app;
    auto* unit = engine::GameObject::Create("unit")->AddComponent<CountingBehaviour>();
    auto* other = engine::GameObject::Create("other")->AddComponent<CountingBehaviour>();
    EventChannel<> channel;
    EventChannel<HERO> perHero;
    // Stays connected throughout, so unit's slot is freed and filled again beside a live listener
    // and not in an empty channel.
    channel.AddListener(other, &CountingBehaviour::Hear);
    // One spawn and despawn: connect to both channels, raise each once, disconnect. Each run calls
    // unit twice and other once.
    const auto cycle = [&] {
        channel.AddListener(unit, &CountingBehaviour::Hear);
        perHero.AddListener(unit, 7, [unit](HERO) { ++unit->calls; });
        channel.Raise();
        perHero.Raise(HERO::TOTAL);
        channel.RemoveListener(unit, &CountingBehaviour::Hear);
        perHero.RemoveListener(unit, 7);
    };
    // Must come before Arm, because the first connection may still allocate storage that later
    // cycles reuse.
    cycle();  // warm
    testing_support::MainThreadAllocations::Arm();
    cycle();
    cycle();
    // Disarmed before the expectations, so the count covers the two warm cycles alone.
    const long made = testing_support::MainThreadAllocations::Disarm();
    // Three cycles with two calls each make 6. other hears only the first channel, so it gets 3.
    EXPECT_EQ(unit->calls, 6);
    EXPECT_EQ(other->calls, 3);
    EXPECT_EQ(channel.ListenerCount(), 1u);
    EXPECT_EQ(made, 0);
}
