/*
 * Checks that the object storage keeps its promises while many objects are made and destroyed.
 * ObjectList is tested alone first, with made-up pointers: entries stay in creation order, and an
 * iteration ignores what is added after it began. The rest runs a headless app and checks that
 * taking memory again never revives old refs, that passes and searches keep their order, that
 * components stay in order on their object, and that refs can be copied on several threads. Ticker
 * and WideTicker write to one static log, which is cleared before the frame to be compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectList.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/objects/Ref.h"
#include "support/HeadlessApp.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

// Turns the listed pointers into their indexes in `made`, so order can be compared as numbers. It
// compares addresses and never follows them, which is what lets it work on the results of Fake.
std::vector<int> Listed(const ObjectList& list, const std::vector<GameObject*>& made) {
    std::vector<int> out;
    for (GameObject* go : list)
        for (std::size_t i = 0; i < made.size(); ++i)
            if (made[i] == go) out.push_back(static_cast<int>(i));
    return out;
}

// Stand-ins for the entries: the list only keeps and hands back the pointers.
std::vector<GameObject*> Fake(int n) {
    std::vector<GameObject*> out;
    // Gives 16, 32, 48 and so on: distinct, never null, and not to be dereferenced.
    for (int i = 0; i < n; ++i) out.push_back(reinterpret_cast<GameObject*>(std::uintptr_t{16} * (i + 1)));
    return out;
}

TEST(ObjectListTest, KeepsCreationOrderAcrossChunksAsEntriesComeAndGo) {
    ObjectList list;
    std::vector<GameObject*> made = Fake(300);
    std::vector<std::uint64_t> seqs;
    // Remove takes the number that Add returned, not the pointer, so seqs[i] has to stay matched
    // to made[i].
    for (int i = 0; i < 200; ++i) seqs.push_back(list.Add(made[i]));
    // Whole chunks at the front and in the middle go, and some single entries.
    std::vector<int> expected;
    // 130 + 10 + 1 = 141 entries go. Left are 130 to 139 and 150 to 198, 59 in all.
    for (int i = 0; i < 200; ++i) {
        bool gone = i < 130 || (i >= 140 && i < 150) || i == 199;
        if (gone)
            list.Remove(seqs[i]);
        else
            expected.push_back(i);
    }
    EXPECT_EQ(list.size(), expected.size());
    EXPECT_EQ(Listed(list, made), expected);

    // The gaps left by the removals must not be filled: new entries belong after 198.
    for (int i = 200; i < 300; ++i) {
        seqs.push_back(list.Add(made[i]));
        expected.push_back(i);
    }
    EXPECT_EQ(Listed(list, made), expected);

    for (int i : expected) list.Remove(seqs[i]);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(Listed(list, made).empty());
    // Emptied to the last entry, it still takes more in order.
    std::vector<GameObject*> more = Fake(3);
    for (GameObject* go : more) list.Add(go);
    EXPECT_EQ(Listed(list, more), (std::vector<int>{0, 1, 2}));
}

TEST(ObjectListTest, AnIterationSkipsWhatIsListedAfterItBegan) {
    ObjectList list;
    std::vector<GameObject*> made = Fake(140);
    for (int i = 0; i < 70; ++i) list.Add(made[i]);
    int visited = 0;
    for (GameObject* go : list) {
        (void)go;
        // Added during the first visit, so the new entries lie ahead of the iteration for its
        // whole run. It still ends after the 70 that were there when it started.
        if (visited++ == 0)
            for (int i = 70; i < 140; ++i) list.Add(made[i]);  // fills a new chunk too
    }
    EXPECT_EQ(visited, 70);
    EXPECT_EQ(list.size(), 140u);
}

class ObjectChurnTest : public HeadlessTest {};

class Ticker : public Behaviour {
  public:
    static inline std::vector<std::string> log;

  protected:
    void Update() override { log.push_back(name()); }
};

TEST_F(ObjectChurnTest, FreedMemoryTakenAgainGivesANewObjectAndOldRefsStayNull) {
    std::vector<Ref<GameObject>> gone;
    std::vector<Ref<Ticker>> goneTickers;
    std::vector<int> ids;
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("old");
        goneTickers.push_back(go->AddComponent<Ticker>());
        gone.push_back(go);
        ids.push_back(go->GetInstanceID());
        // Only marks the object. It stays until the step below, so all 50 old objects exist side
        // by side.
        Object::Destroy(go);
    }
    app.Step();  // their memory goes back to the pool here

    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("new");
        go->AddComponent<Ticker>();
        // Ids go on rising even when memory is used again, so an old id cannot come to mean a new
        // object.
        EXPECT_GT(go->GetInstanceID(), ids.back());
        EXPECT_GT(go->transform()->GetInstanceID(), ids.back());
    }
    for (std::size_t i = 0; i < gone.size(); ++i) {
        EXPECT_FALSE(gone[i]);
        EXPECT_FALSE(goneTickers[i]);
    }
    EXPECT_EQ(GameObject::Find("old"), nullptr);
    // The search finds the 50 new ones and none of the old, which had the same type.
    EXPECT_EQ(Object::FindObjectsOfType<Ticker>().size(), 50u);
    EXPECT_EQ(app.app().world().objects().size(), 50u);
}

TEST_F(ObjectChurnTest, ObjectsStayInCreationOrderThroughChurn) {
    Ticker::log.clear();
    std::vector<GameObject*> live;
    for (int i = 0; i < 150; ++i) {
        live.push_back(GameObject::Create("u" + std::to_string(i)));
        live.back()->AddComponent<Ticker>();
    }
    app.Step();
    // Most of the first 120 go, whole chunks of the list among them; every seventh stays.
    std::vector<std::string> kept;
    for (int i = 0; i < 150; ++i) {
        // Multiples of 7 below 120 are 0, 7 ... 119, so 18 stay and 102 go. With the 30 from u120
        // on, 48 are kept before ten more are added.
        if (i < 120 && i % 7 != 0)
            Object::Destroy(live[static_cast<std::size_t>(i)]);
        else
            kept.push_back("u" + std::to_string(i));
    }
    app.Step();
    for (int i = 150; i < 160; ++i) {
        GameObject::Create("u" + std::to_string(i))->AddComponent<Ticker>();
        kept.push_back("u" + std::to_string(i));
    }
    Ticker::log.clear();
    app.Step();
    EXPECT_EQ(Ticker::log, kept);  // the update pass keeps enable order

    std::vector<std::string> found;
    for (Ticker* t : Object::FindObjectsOfType<Ticker>()) found.push_back(t->name());
    EXPECT_EQ(found, kept);
    EXPECT_EQ(GameObject::Find("u7"), live[7]);
    EXPECT_EQ(GameObject::Find("u8"), nullptr);
    // Among the roots: u7 ... u119 (17) and u120 ... u125 (6) between u0 and u126.
    EXPECT_EQ(live[126]->transform()->GetSiblingIndex() - live[0]->transform()->GetSiblingIndex(), 24);
}

// The counter is static because it is read after the behaviour is gone.
class OnlyOnDestroy : public Behaviour {
  public:
    static inline int destroyed = 0;

  protected:
    void OnDestroy() override { ++destroyed; }
};
class OnlyStart : public Behaviour {
  public:
    int starts = 0;

  protected:
    void Start() override { ++starts; }
};

// A class gets a bit just for the notices it overrides. Ticker overrides Update alone, which is a
// pass and not a notice, so its mask is 0.
TEST_F(ObjectChurnTest, EmptyNoticesAreSkippedAndOverriddenOnesStillRun) {
    EXPECT_EQ(Behaviour::NoticeMask<Ticker>(), 0);
    EXPECT_EQ(Behaviour::NoticeMask<OnlyOnDestroy>(), Behaviour::kOnDestroy);
    EXPECT_EQ(Behaviour::NoticeMask<OnlyStart>(), Behaviour::kStart);

    OnlyOnDestroy::destroyed = 0;
    GameObject* a = GameObject::Create("A");
    a->AddComponent<OnlyOnDestroy>();
    auto* s = a->AddComponent<OnlyStart>();
    app.Step();
    // A second frame, to show that Start is not run again.
    app.Step();
    EXPECT_EQ(s->starts, 1);
    Object::Destroy(a);
    app.Step();
    EXPECT_EQ(OnlyOnDestroy::destroyed, 1);
}

// Ticker's log, from a behaviour too big for one cache line.
class WideTicker : public Behaviour {
  public:
    char payload[200] = {};

  protected:
    void Update() override { Ticker::log.push_back(name()); }
};

// Every third behaviour is wide, and every fourth object from u1 on is destroyed. The removals hit
// both kinds, u1 being narrow and u9 wide, so the order has to hold across the two sizes.
TEST_F(ObjectChurnTest, OneLineAndWideBehavioursUpdateInEnableOrderThroughChurn) {
    Ticker::log.clear();
    std::vector<GameObject*> made;
    for (int i = 0; i < 40; ++i) {
        made.push_back(GameObject::Create("u" + std::to_string(i)));
        if (i % 3 == 0)
            made.back()->AddComponent<WideTicker>();
        else
            made.back()->AddComponent<Ticker>();
    }
    app.Step();
    std::vector<std::string> kept;
    for (int i = 0; i < 40; ++i) {
        if (i % 4 == 1)
            Object::Destroy(made[static_cast<std::size_t>(i)]);
        else
            kept.push_back("u" + std::to_string(i));
    }
    app.Step();
    GameObject::Create("late")->AddComponent<WideTicker>();
    GameObject::Create("later")->AddComponent<Ticker>();
    kept.push_back("late");
    kept.push_back("later");
    app.Step();  // their Start
    Ticker::log.clear();
    app.Step();
    EXPECT_EQ(Ticker::log, kept);
}

class Numbered : public Behaviour {
  public:
    explicit Numbered(int n) : n(n) {}
    int n;
};
class OwnTransform : public Transform {};

// Reads the numbers in the order GetComponents returns them, so a change of component order shows
// in the result.
std::vector<int> Numbers(const GameObject* go) {
    std::vector<int> out;
    for (Numbered* c : go->GetComponents<Numbered>()) out.push_back(c->n);
    return out;
}

TEST_F(ObjectChurnTest, ComponentsKeepTheirOrderPastTheTwoKeptInTheObject) {
    GameObject* go = GameObject::Create("many");
    Transform* child = GameObject::Create("child", go->transform())->transform();
    for (int n = 1; n <= 6; ++n) go->AddComponent<Numbered>(n);
    EXPECT_EQ(Numbers(go), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    std::vector<Numbered*> all = go->GetComponents<Numbered>();
    // `all` was filled before any removal, so all[3] is still number 4. Number 2 goes at once,
    // number 4 at the end of the next step.
    Object::DestroyImmediate(all[1]);
    Object::Destroy(all[3]);
    app.Step();
    EXPECT_EQ(Numbers(go), (std::vector<int>{1, 3, 5, 6}));

    // A derived transform goes first and keeps the tree.
    auto* own = go->AddComponent<OwnTransform>();
    // The new transform plus the numbers 1, 3, 5 and 6: it replaced the old transform and was not
    // added beside it.
    ASSERT_EQ(go->components().size(), 5u);
    EXPECT_EQ(go->components()[0].get(), own);
    EXPECT_EQ(go->transform(), own);
    EXPECT_EQ(child->parent(), own);
    EXPECT_EQ(Numbers(go), (std::vector<int>{1, 3, 5, 6}));
    go->AddComponent<Numbered>(7);
    EXPECT_EQ(Numbers(go), (std::vector<int>{1, 3, 5, 6, 7}));
    Object::Destroy(go);
    app.Step();
    // The child was destroyed along with its parent, so the world is empty.
    EXPECT_EQ(app.app().world().objects().size(), 0u);
}

TEST_F(ObjectChurnTest, RefsCopiedOnOtherThreadsAllReadNullOnceTheTargetIsDestroyed) {
    GameObject* go = GameObject::Create("shared");
    Ref<GameObject> ref(go);
    std::vector<Ref<GameObject>> kept(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kept.size(); ++t)
        threads.emplace_back([&, t] {
            // The threads only read `ref`, and each writes to its own slot of `kept`, which was
            // sized beforehand so it never moves. What they do share is the target's own ref
            // bookkeeping, under 80000 copies in total.
            for (int i = 0; i < 20000; ++i) {
                Ref<GameObject> copy = ref;
                kept[t] = copy;
            }
        });
    for (std::thread& t : threads) t.join();
    for (const auto& r : kept) EXPECT_EQ(r.get(), go);
    // Called after the joins, so no thread is still copying a ref when the target goes.
    Object::Destroy(go);
    app.Step();
    EXPECT_FALSE(ref);
    for (const auto& r : kept) EXPECT_FALSE(r);
}

}  // namespace
