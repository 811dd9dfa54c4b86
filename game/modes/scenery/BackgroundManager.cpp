/*
 * Keeps one backdrop that matches the current zone. Start subscribes ChangeBackground to the end
 * of a scene load and of a return, and each call replaces the shown object with one built from the
 * zone's template.
 */
#include "game/modes/scenery/BackgroundManager.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/platform/Log.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CampaignData.h"
#include "game/data/UserProfile.h"

namespace {
// A lambda cannot be compared with another, so these ids, together with the owner, identify the
// subscriptions that OnDestroy removes.
constexpr std::uintptr_t kLoaded = 1, kEndReturn = 2;
}

void BackgroundManager::Start() {
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnFinishLoadScene.AddListener(this, kLoaded, [this] { ChangeBackground(); });
        hub->OnEndReturn.AddListener(this, kEndReturn, [this] { ChangeBackground(); });
    }
}

void BackgroundManager::OnDestroy() {
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnFinishLoadScene.RemoveListener(this, kLoaded);
        hub->OnEndReturn.RemoveListener(this, kEndReturn);
    }
}

void BackgroundManager::ChangeBackground() {
    // The old backdrop goes before any check, so a failure further down leaves the field empty
    // instead of showing the previous zone.
    if (currentBackground) engine::Destroy(currentBackground.get());
    currentBackground = nullptr;
    UserProfile* profile = UserProfile::Peek();
    if (!profile || !profile->Campaign) return;
    // Zone codes start at 1 and the list at 0: code 3 reads entry 2, while code 0 gives -1 and is
    // caught by the range check.
    const int index = EnumToInt(profile->Campaign->CurrentZone) - 1;
    if (backgrounds.empty()) return;  // no backdrop art in this scene
    if (index < 0 || index >= static_cast<int>(backgrounds.size())) {
        engine::LogWarning("[Scenery] no background for zone " + std::to_string(index + 1));
        return;
    }
    const std::string& name = backgrounds[static_cast<std::size_t>(index)];
    if (!engine::Template::Has(name)) {
        engine::LogWarning("[Scenery] background template " + name + " is not registered");
        return;
    }
    currentBackground =
        engine::Object::Instantiate(name, nullptr, {0, 0, 100}, engine::Quaternion::identity());
}
