/*
 * Loads small registered scenes and checks the order of notices, which objects survive, and what a
 * load resets. Recorders on the scene objects and the loaded and unloaded handlers write into one
 * static log, so a single list shows how object notices and scene notices interleave. Tests clear
 * that log between phases to look at one load at a time. Direct loads finish inside the call,
 * while background loads need the app to be stepped.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/events/MessageRouter.h"
#include "engine/events/ServiceRegistry.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"

using namespace engine;
using testing_support::HeadlessTest;
using Strings = std::vector<std::string>;

namespace {

class SceneTest : public HeadlessTest {
  protected:
    void SetUp() override {
        // The log is static and outlives each test, so entries of an earlier test would otherwise
        // show up here.
        Recorder::Reset();
        // Scene 0: a kept manager and a plain object; scene 1: one object.
        SceneManager::RegisterScene(0, "SPLASH", [] {
            GameObject* keep = GameObject::Create("Keep");
            keep->AddComponent<Recorder>();
            DontDestroyOnLoad(keep);
            GameObject* a = GameObject::Create("A");
            a->AddComponent<Recorder>();
            GameObject::Create("A1", a->transform())->AddComponent<Recorder>();
        });
        SceneManager::RegisterScene(1, "MAIN", [] { GameObject::Create("B")->AddComponent<Recorder>(); });
        // Connected before any load, so the first scene is announced in the log too.
        SceneManager::sceneLoaded().Connect([](Scene s) { Recorder::Log().push_back("loaded " + s.name); });
        SceneManager::sceneUnloaded().Connect(
            [](Scene s) { Recorder::Log().push_back("unloaded " + s.name); });
    }
};

TEST_F(SceneTest, LoadKeepsPersistentObjectsAndDestroysTheRestInOrder) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    // Built first, then woken, then announced.
    EXPECT_EQ(Recorder::Log(), (Strings{"Keep.Awake", "Keep.OnEnable", "A.Awake", "A.OnEnable", "A1.Awake",
                                        "A1.OnEnable", "loaded SPLASH"}));
    // Lets the first-frame Start notices happen now; otherwise Keep.Start would come before the
    // Keep.Update expected at the end.
    app.Step();
    // Refs rather than plain pointers, because A is destroyed by the next load and must then test
    // as false instead of dangling.
    Ref<GameObject> keep = GameObject::Find("Keep");
    Ref<GameObject> a = GameObject::Find("A");
    EXPECT_EQ(keep->scene().name, "DontDestroyOnLoad");
    EXPECT_EQ(a->scene().buildIndex, 0);
    Recorder::Log().clear();

    ASSERT_TRUE(SceneManager::LoadScene(1));
    // The old scene is taken down in two passes, all OnDisable calls before the first OnDestroy,
    // with parent before child in each. Keep gives no entry: moving to another scene neither
    // disables nor wakes it again.
    EXPECT_EQ(Recorder::Log(), (Strings{"A.OnDisable", "A1.OnDisable", "A.OnDestroy", "A1.OnDestroy",
                                        "unloaded SPLASH", "B.Awake", "B.OnEnable", "loaded MAIN"}));
    EXPECT_TRUE(keep);
    EXPECT_FALSE(a);
    EXPECT_EQ(SceneManager::currentIndex(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MAIN");

    Recorder::Log().clear();
    app.Step();
    EXPECT_EQ(Recorder::Only("B."), (Strings{"B.Start", "B.Update", "B.LateUpdate"}));
    // A kept object is not started a second time, so its first notice in the new scene is an
    // ordinary Update.
    EXPECT_EQ(Recorder::Only("Keep.").front(), "Keep.Update");
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadScene(0);
    app.Step();
    auto op = SceneManager::LoadSceneAsync(1);
    // Must be set before the app is stepped, or the load could activate the scene on its own.
    op->allowSceneActivation = false;
    bool completed = false;
    op->OnCompleted([&](AsyncOperation& o) { completed = o.isDone(); });
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);

    app.StepFrames(5);
    // However many frames pass, the load waits at 0.9 with the old scene still current and its
    // objects alive.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(completed);
    EXPECT_EQ(SceneManager::currentIndex(), 0);
    EXPECT_NE(GameObject::Find("A"), nullptr);

    op->allowSceneActivation = true;
    app.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::currentIndex(), 1);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    app.StepFrames(30);
    // 30 frames of 1/60 s give 0.5. The frame that activated the scene is not counted; with it the
    // result would be about 0.517, well outside the tolerance.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5, 1e-4);
    // A callback added after completion runs at once.
    int late = 0;
    op->OnCompleted([&](AsyncOperation&) { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(SceneTest, UnknownSceneIndexIsAnErrorAndChangesNothing) {
    SceneManager::LoadScene(0);
    testing_support::LogCapture logs;
    EXPECT_FALSE(SceneManager::LoadScene(7));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no scene has build index 7"));
    auto op = SceneManager::LoadSceneAsync(-1);
    // A failed background load still returns an operation, already done and marked failed, so a
    // routine waiting on it would not hang.
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    // Gives a wrongly queued load the chance to happen before the scene is checked again.
    app.StepFrames(2);
    EXPECT_EQ(SceneManager::currentIndex(), 0);
    EXPECT_NE(GameObject::Find("A"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

// Loads another scene from its Awake, as a guard against opening a scene alone.
class Guard : public Behaviour {
  protected:
    void Awake() override { SceneManager::LoadScene(0); }
};

// The request made in Awake is held back until scene 2 is built and announced, then carried out
// before the outer LoadScene returns. The caller therefore gets true for scene 2 but ends up in
// scene 0, with G already destroyed.
TEST_F(SceneTest, ALoadAskedForDuringABuildRunsAfterIt) {
    SceneManager::RegisterScene(2, "GUARDED", [] { GameObject::Create("G")->AddComponent<Guard>(); });
    EXPECT_TRUE(SceneManager::LoadScene(2));
    EXPECT_EQ(SceneManager::currentIndex(), 0);
    EXPECT_EQ(GameObject::Find("G"), nullptr);
    auto loaded = Recorder::Only("loaded");
    EXPECT_EQ(loaded, (Strings{"loaded GUARDED", "loaded SPLASH"}));
}

TEST_F(SceneTest, BeforeFirstSceneHookRunsOnceBeforeTheFirstLoad) {
    int runs = 0;
    SceneManager::AddBeforeFirstSceneLoad([&] {
        ++runs;
        Recorder::Log().push_back("hook");
    });
    SceneManager::LoadScene(0);
    SceneManager::LoadScene(1);
    EXPECT_EQ(runs, 1);
    // The hook comes even before the Awake notices of the first scene's objects.
    EXPECT_EQ(Recorder::Log().front(), "hook");
    // Leaving the objects made before any scene gives no unloaded notice.
    EXPECT_EQ(Recorder::Only("unloaded"), (Strings{"unloaded SPLASH"}));
}

TEST_F(SceneTest, FindObjectOfTypeSearchesActiveObjectsOfEveryLoadedScene) {
    SceneManager::LoadScene(0);
    SceneManager::LoadScene(1);
    auto all = Object::FindObjectsOfType<Recorder>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "Keep");  // creation order, kept scene included
    EXPECT_EQ(all[1]->name(), "B");

    GameObject::Find("Keep")->SetActive(false);
    // With Keep inactive the search passes over it, though it was created first; passing true
    // includes inactive objects and finds it again.
    EXPECT_EQ(Object::FindObjectOfType<Recorder>()->name(), "B");
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(true)->name(), "Keep");
    // The filter is asked only about active objects, so it cannot bring back the inactive Keep.
    EXPECT_EQ(Object::FindObjectOfType<Recorder>([](Recorder* r) { return r->name() == "Keep"; }), nullptr);

    // An object waiting for its destruction is no longer found.
    Destroy(GameObject::Find("B"));
    // Nothing is left to find: Keep is inactive and B is marked for destruction, although no frame
    // has been stepped to carry that out.
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr);
}

}  // namespace

namespace {
// Services and messages are looked up by type, so these local types cannot meet those of other
// tests.
struct SceneService {
    int value = 0;
};
struct SceneMessage {
    int value = 0;
};
}  // namespace

TEST_F(SceneTest, ServicesAndRoutedMessagesAreResetWhenASceneIsUnloaded) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    ServiceRegistry::Register(std::make_shared<SceneService>());
    int received = 0;
    MessageRouter::Subscribe<SceneMessage>([&](const SceneMessage& m) { received += m.value; });
    MessageRouter::Publish(SceneMessage{1});
    ASSERT_TRUE(ServiceRegistry::Has<SceneService>());

    // Leaving scene 0 drops both the service and the subscription. A surviving handler would add
    // the 10 published below and make the sum 11 instead of 1.
    ASSERT_TRUE(SceneManager::LoadScene(1));
    EXPECT_FALSE(ServiceRegistry::Has<SceneService>());
    MessageRouter::Publish(SceneMessage{10});
    EXPECT_EQ(received, 1);
}
