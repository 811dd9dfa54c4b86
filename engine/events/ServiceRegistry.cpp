/*
 * Maps each type to one shared service behind a mutex. Lookups copy the shared pointer under the
 * lock, and removals move it out so that a destructor runs unlocked. ResetAll empties this map,
 * then the message router.
 */
#include "engine/events/ServiceRegistry.h"

#include <mutex>
#include <unordered_map>

#include "engine/events/MessageRouter.h"

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
};

Registry& State() {
    static Registry r;
    return r;
}

}  // namespace

void ServiceRegistry::Put(std::type_index type, std::shared_ptr<void> service) {
    auto& r = State();
    std::shared_ptr<void> old;  // released after the lock
    std::lock_guard lock(r.mutex);
    auto& slot = r.services[type];
    old = std::exchange(slot, std::move(service));
    // Putting null removes the entry.
    if (!slot) r.services.erase(type);
}

std::shared_ptr<void> ServiceRegistry::Find(std::type_index type) {
    auto& r = State();
    std::lock_guard lock(r.mutex);
    auto it = r.services.find(type);
    return it == r.services.end() ? nullptr : it->second;
}

bool ServiceRegistry::Erase(std::type_index type) {
    auto& r = State();
    // Declared before the lock, so it is destroyed after the unlock; a destructor calling back
    // here would otherwise deadlock.
    std::shared_ptr<void> old;
    std::lock_guard lock(r.mutex);
    auto it = r.services.find(type);
    if (it == r.services.end()) return false;
    old = std::move(it->second);
    r.services.erase(it);
    return true;
}

void ServiceRegistry::Reset() {
    auto& r = State();
    std::unordered_map<std::type_index, std::shared_ptr<void>> old;
    {
        std::lock_guard lock(r.mutex);
        old.swap(r.services);
    }
}

void ServiceRegistry::ResetAll() {
    // Services go first, so those destroyed here can still unsubscribe with a current generation.
    Reset();
    MessageRouter::Reset();
}

}  // namespace engine
