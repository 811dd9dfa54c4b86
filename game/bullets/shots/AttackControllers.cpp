/*
 * Enters the two hero attack controllers in the catalog under their names, each with a maker that
 * adds the component to a given unit. The Joy maker also fills the component from the config
 * object, reports bad values through that object and builds the muzzle glows; the Monk maker reads
 * no fields.
 */
#include "game/bullets/shots/AttackControllers.h"

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/AttackControllerCatalog.h"
#include "game/bullets/shots/JoyAttackController.h"
#include "game/bullets/shots/MonkAttackController.h"
#include "game/config/ConfigReader.h"

namespace {

// The fallback doubles as the default array, so a missing key passes the size check. A list of
// another length, such as [1, 2, 3], is reported and the fallback used.
engine::Vector2 Pair(ConfigObject& o, std::string_view key, engine::Vector2 fallback) {
    std::vector<float> v = o.GetArray<float>(key, {fallback.x, fallback.y});
    if (v.size() == 2) return {v[0], v[1]};
    o.Error(std::string(key), "expected two numbers [x, y]");
    return fallback;
}

AbsAttackPlayerController* MakeJoy(engine::GameObject& unit, ConfigObject& o) {
    auto* joy = unit.AddComponent<JoyAttackController>();
    // The component's own initial value is passed as the default, so defaults live in the
    // controller class and not here.
    joy->muzzlesScale = o.Get<float>("muzzlesScale", joy->muzzlesScale);
    joy->muzzlesScale_Time = o.Get<float>("muzzlesScale_Time", joy->muzzlesScale_Time);
    joy->attackCycle = o.Get<float>("AttackCycle", joy->attackCycle);
    if (joy->muzzlesScale_Time < 0.0f) o.Error("muzzlesScale_Time", "expected seconds of 0 or more");
    if (joy->attackCycle <= 0.0f) {
        o.Error("AttackCycle", "expected seconds above 0");
        // After the error is reported, a usable cycle is put in, so the controller does not keep a
        // zero or negative one.
        joy->attackCycle = 0.5f;
    }
    const std::string sprite = o.Get<std::string>("MuzzleSprite", "");
    const engine::Vector2 size = Pair(o, "MuzzleSize", {1.0f, 1.0f});
    const engine::Vector2 at = Pair(o, "MuzzleOffset", {0.0f, 0.0f});
    if (sprite.empty()) o.Error("MuzzleSprite", "must name the muzzle glow's sprite");
    // Two glows at the muzzle; the attack animation scales them in to
    // muzzlesScale, so MuzzleSize is their size before that scale.
    for (int i = 0; i < 2; ++i) {
        // The glow is a child of the unit, so MuzzleOffset is measured from the unit and the glow
        // follows it.
        engine::GameObject* m =
            engine::GameObject::Create(("JoyMuzzle" + std::to_string(i)).c_str(), unit.transform());
        m->transform()->SetLocalPosition({at.x, at.y, 0.0f});
        auto* r = m->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSize(size);
        r->SetSortingOrder(12);
        // Both glows start hidden; the controller gets them in creation order, JoyMuzzle0 first.
        m->SetActive(false);
        joy->muzzles.emplace_back(m);
    }
    return joy;
}

}  // namespace

void AttackControllers::RegisterAll() {
    // The lambda spells out its return type so that it yields the base pointer, as MakeJoy does,
    // and not a MonkAttackController pointer.
    AttackControllerCatalog::Register(
        "MonkAttackController",
        [](engine::GameObject& unit, ConfigObject&) -> AbsAttackPlayerController* {
            return unit.AddComponent<MonkAttackController>();
        },
        "SalvixMonkShot");
    AttackControllerCatalog::Register("JoyAttackController", MakeJoy);
}
