/*
 * Checks how the singleton bases find, create, keep and give up their instance across scene loads
 * and an application quit. Instance uses what is registered, then searches the scene, then creates
 * an object, while Peek only reports what is registered. The fixture sets up three scenes that a
 * test can fill through builders, and Load moves between them so that objects which are not kept
 * are destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "game/core/Singleton.h"
#include "game/core/SingletonDestroy.h"
#include "game/core/SingletonDontDestroy.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"

using engine::GameObject;
using engine::Object;
using engine::SceneManager;
using testing_support::LogCapture;

namespace {

// Each test uses its own manager types: the quit flag is per type and per process.
class CreatedManager : public Singleton<CreatedManager> {};
class SelfRegisteringManager : public Singleton<SelfRegisteringManager> {};

// Like the managers that are found by the first lookup rather than at creation.
class QuietManager : public Singleton<QuietManager> {
  protected:
    // Leaves out the base call that registers the component, so Peek stays null until Instance has
    // searched the scene.
    void OnCreated() override {}
};

class QuittingManager : public Singleton<QuittingManager> {};

// Keeps its first copy: a copy made when one exists destroys its own object.
class FirstCopyManager : public Singleton<FirstCopyManager> {
  public:
    // Set once and never cleared, so in a second test of the same process even the first copy of
    // this type would destroy itself.
    static inline bool started = false;

  protected:
    // The base call is what registers the instance, so a duplicate has to return before reaching
    // it.
    void OnCreated() override {
        if (started) {
            Destroy(gameObject());
            return;
        }
        started = true;
        Singleton<FirstCopyManager>::OnCreated();
    }
};

// Does not register at creation, so every lookup after a scene change searches.
class ScenePool : public SingletonDestroy<ScenePool> {
  protected:
    void OnCreated() override {}
};
class KeptTimer : public SingletonDontDestroy<KeptTimer> {};

// OnCreated has run by the time this returns, so a type that registers itself is already visible
// to Peek.
template <typename T>
T* Place(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
}

class SingletonTest : public testing_support::HeadlessTest {
  protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i)
            SceneManager::RegisterScene(i, "Scene" + std::to_string(i), [this, i] {
                // Read when the scene loads, not when it is registered, so a test can set its
                // builder later. An empty builder leaves the scene bare.
                if (builders[i]) builders[i]();
            });
        // No builder is set yet, so each test starts in an empty scene 0.
        SceneManager::LoadScene(0);
    }
    void TearDown() override { ResetSingletonQuitFlags(); }

    // The extra step completes work that waits for the next frame, such as the Destroy a duplicate
    // FirstCopyManager asks for, before the test looks at the result.
    void Load(int index) {
        SceneManager::LoadScene(index);
        app.Step();
    }

    // One per scene index, run again on every load of that scene. Whatever a builder captures by
    // reference must live until the last load.
    std::function<void()> builders[3];
};

}  // namespace

TEST(TypeNameTest, IsThePlainClassName) {
    EXPECT_EQ(TypeName<CreatedManager>(), "CreatedManager");
    EXPECT_EQ(TypeName<engine::GameObject>(), "GameObject");
    // Template arguments are dropped along with the namespace.
    EXPECT_EQ(TypeName<Singleton<CreatedManager>>(), "Singleton");
    EXPECT_EQ(TypeName<int>(), "int");
}

TEST_F(SingletonTest, CreatesANamedKeptObjectOnceWhenNoneExists) {
    CreatedManager* first = CreatedManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "(singleton) CreatedManager");
    EXPECT_EQ(CreatedManager::Instance(), first);
    EXPECT_EQ(Object::FindObjectsOfType<CreatedManager>().size(), 1u);

    // A Ref turns false when its object is destroyed, which the raw pointer first cannot show.
    engine::Ref<CreatedManager> kept(first);
    Load(1);
    EXPECT_TRUE(kept);
    EXPECT_EQ(CreatedManager::Instance(), first);
    EXPECT_EQ(Object::FindObjectsOfType<CreatedManager>().size(), 1u);
}

TEST_F(SingletonTest, AComponentRegistersItselfWhenCreatedAndIsKept) {
    auto* placed = Place<SelfRegisteringManager>("placed");
    EXPECT_EQ(SelfRegisteringManager::Peek(), placed);
    Load(1);
    EXPECT_EQ(SelfRegisteringManager::Instance(), placed);
    // A newly created instance would carry the "(singleton)" prefix, so the unchanged name shows
    // that the placed object itself was kept.
    EXPECT_EQ(placed->gameObject()->name(), "placed");
}

TEST_F(SingletonTest, AnObjectFoundInTheSceneIsTakenAndKept) {
    auto* placed = Place<QuietManager>("placed");
    EXPECT_EQ(QuietManager::Peek(), nullptr);
    EXPECT_EQ(QuietManager::Instance(), placed);
    engine::Ref<QuietManager> kept(placed);
    Load(1);
    EXPECT_TRUE(kept);
    EXPECT_EQ(QuietManager::Instance(), placed);
}

TEST_F(SingletonTest, TwoObjectsFoundLogAnErrorAndCreateNothing) {
    auto* a = Place<QuietManager>("a");
    auto* b = Place<QuietManager>("b");
    LogCapture log;
    QuietManager* got = QuietManager::Instance();
    // Either of the two will do; the test does not fix which one is returned.
    EXPECT_TRUE(got == a || got == b);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[Singleton] Something went really wrong  - there should never be more than 1 "
                             "singleton! Reopening the scene might fix it."));
    EXPECT_EQ(Object::FindObjectsOfType<QuietManager>().size(), 2u);
    EXPECT_EQ(GameObject::Find("(singleton) QuietManager"), nullptr);
}

TEST_F(SingletonTest, NothingIsHandedOutAfterTheQuitNotice) {
    QuittingManager* live = QuittingManager::Instance();
    ASSERT_NE(live, nullptr);
    engine::Application::Quit();

    LogCapture log;
    EXPECT_EQ(QuittingManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[Singleton] Instance 'QuittingManager' already destroyed on application quit. "
                             "Won't create again - returning null."));
    // The object itself is still there, and no new one was made.
    EXPECT_TRUE(engine::Ref<QuittingManager>(live));
    EXPECT_EQ(Object::FindObjectsOfType<QuittingManager>().size(), 1u);

    // With the flags cleared the same object comes back, so the quit flag alone had withheld it.
    ResetSingletonQuitFlags();
    EXPECT_EQ(QuittingManager::Instance(), live);
}

TEST_F(SingletonTest, AReloadedSceneKeepsTheFirstCopyOfAManager) {
    // Scene 0 builds a manager on every load, so the second load below makes a copy beside the one
    // that was kept.
    builders[0] = [] { Place<FirstCopyManager>("manager"); };
    Load(0);
    FirstCopyManager* first = FirstCopyManager::Instance();
    ASSERT_NE(first, nullptr);

    Load(0);
    EXPECT_EQ(Object::FindObjectsOfType<FirstCopyManager>().size(), 1u);
    EXPECT_EQ(FirstCopyManager::Instance(), first);
}

TEST_F(SingletonTest, ASceneSingletonIsLookedUpAgainAfterASceneChange) {
    // Nothing is placed in scene 0, so the lookup creates this one, and it has to go away with the
    // scene.
    ScenePool* first = ScenePool::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ScenePool::Instance(), first);
    engine::Ref<ScenePool> old(first);

    // The next scene has its own: that one is found.
    ScenePool* placed = nullptr;
    // placed is filled in while Load(1) runs, so it may be compared only after that.
    builders[1] = [&placed] { placed = Place<ScenePool>("pool"); };
    Load(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(ScenePool::Instance(), placed);

    // A scene without one gets a new one, which belongs to that scene.
    Load(2);
    ScenePool* created = ScenePool::Instance();
    ASSERT_NE(created, nullptr);
    // Belonging to scene 2 is what lets the next load destroy it; a kept object would survive.
    EXPECT_EQ(created->gameObject()->scene().buildIndex, 2);
    engine::Ref<ScenePool> third(created);
    Load(0);
    EXPECT_FALSE(third);
}

TEST_F(SingletonTest, ADontDestroySingletonKeepsOnlyWhatItCreated) {
    // Placed by hand and merely found by Instance, so it gets no protection from the next load.
    KeptTimer* placed = Place<KeptTimer>("timer");
    EXPECT_EQ(KeptTimer::Instance(), placed);
    engine::Ref<KeptTimer> found(placed);

    Load(1);
    EXPECT_FALSE(found);
    // The load left no timer behind, so this call creates one, and a created one outlives scene
    // changes.
    KeptTimer* created = KeptTimer::Instance();
    ASSERT_NE(created, nullptr);
    engine::Ref<KeptTimer> kept(created);
    Load(2);
    EXPECT_TRUE(kept);
    EXPECT_EQ(KeptTimer::Instance(), created);
}
