/*
 * Static front for the running application's SceneRegistry, which holds all the scene state. Each
 * call looks the registry up afresh, so nothing carries over from one application to the next.
 * Without an application, queries quietly return empty values, while calls that would change
 * something log an error first.
 */
#include "engine/scene/SceneManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneRegistry.h"

namespace engine {

namespace {
// Logs for the caller, which must still handle null.
SceneRegistry* Reg(const char* what) {
    SceneRegistry* r = SceneRegistry::Current();
    if (!r) Logf(LogLevel::Error, "SceneManager::{}: no running Application", what);
    return r;
}
}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    SceneRegistry* r = Reg("RegisterScene");
    if (!r) return;
    if (buildIndex < 0) {
        Logf(LogLevel::Error, "RegisterScene '{}': build index {} is negative", name, buildIndex);
        return;
    }
    // Replaces an earlier entry at the same index, name and builder together.
    r->builders[buildIndex] = SceneRegistry::Entry{std::move(name), std::move(builder)};
}

int SceneManager::sceneCount() {
    SceneRegistry* r = SceneRegistry::Current();
    // Gaps count too: with only 0 and 5 registered this is 6, so an index below it may still lack
    // a builder; HasScene tells.
    return r && !r->builders.empty() ? r->builders.rbegin()->first + 1 : 0;
}

bool SceneManager::HasScene(int buildIndex) {
    SceneRegistry* r = SceneRegistry::Current();
    return r && r->builders.count(buildIndex) > 0;
}

std::string SceneManager::SceneName(int buildIndex) {
    SceneRegistry* r = SceneRegistry::Current();
    if (!r) return {};
    auto it = r->builders.find(buildIndex);
    return it == r->builders.end() ? std::string() : it->second.name;
}

Scene SceneManager::GetActiveScene() {
    SceneRegistry* r = SceneRegistry::Current();
    return r ? r->Active() : Scene{};
}

int SceneManager::currentIndex() {
    SceneRegistry* r = SceneRegistry::Current();
    return r ? r->activeIndex : -1;
}

Scene SceneManager::PersistentScene() {
    SceneRegistry* r = SceneRegistry::Current();
    return r ? r->ByHandle(SceneRegistry::kPersistentHandle) : Scene{};
}

bool SceneManager::LoadScene(int buildIndex) {
    SceneRegistry* r = Reg("LoadScene");
    return r && r->Load(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    SceneRegistry* r = Reg("LoadSceneAsync");
    if (!r) {
        // Callers get a finished, failed operation rather than null, so they can poll it as usual.
        auto op = std::make_shared<AsyncOperation>();
        op->Fail("no running Application");
        return op;
    }
    return r->LoadAsync(buildIndex);
}

void SceneManager::AddBeforeFirstSceneLoad(std::function<void()> fn) {
    if (SceneRegistry* r = Reg("AddBeforeFirstSceneLoad")) r->AddBeforeFirst(std::move(fn));
}

Signal<Scene>& SceneManager::sceneLoaded() {
    static Signal<Scene> orphan;  // no application: listeners go nowhere
    SceneRegistry* r = SceneRegistry::Current();
    return r ? r->loaded : orphan;
}

Signal<Scene>& SceneManager::sceneUnloaded() {
    // A stand-by signal of its own, so the reference returned is valid without an application.
    static Signal<Scene> orphan;
    SceneRegistry* r = SceneRegistry::Current();
    return r ? r->unloaded : orphan;
}

}  // namespace engine
