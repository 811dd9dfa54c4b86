/*
 * Turns a unit's JSON description into a template, and a template into a complete game object.
 * Load reads the fields and reports malformed ones, Validate checks the rules on the finished
 * values, and Build adds components, child objects and attack sets to a root object. Build reports
 * nothing itself, so the reader's errors need looking at before it is used. Attack controllers and
 * shot patterns come from their catalogs by name.
 */
#include "game/battle/UnitTemplate.h"

#include <algorithm>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/AbsAttackPlayerController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/AbsPlayerMusicController.h"
#include "game/battle/AttackControllerCatalog.h"
#include "game/battle/HealthPlayerBar.h"
#include "game/battle/HeroShootByAnim.h"
#include "game/battle/IShotPattern.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/battle/MovePlayerController.h"
#include "game/battle/ShotPatternCatalog.h"
#include "game/config/ConfigReader.h"

namespace {

engine::Vector2 Pair(ConfigObject& o, std::string_view key, engine::Vector2 fallback = {}) {
    std::vector<float> v = o.GetArray<float>(key, {fallback.x, fallback.y});
    // A wrong count is reported and the fallback used, so a Size of [1, 2, 3] is read as [1, 1].
    if (v.size() != 2) {
        o.Error(std::string(key), "expected two numbers [x, y]");
        return fallback;
    }
    return {v[0], v[1]};
}

UnitTemplate::Box ReadBox(ConfigObject& o) {
    return {Pair(o, "Size", {1, 1}), Pair(o, "Offset")};
}

UnitTemplate::Sprite ReadSprite(ConfigObject& o) {
    UnitTemplate::Sprite s;
    o.Field("Sprite", s.sprite, "");
    s.size = Pair(o, "Size", {1, 1});
    s.offset = Pair(o, "Offset");
    return s;
}

engine::GameObject* Child(engine::GameObject& parent, const char* name, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    return go;
}

engine::SpriteRenderer* Draw(engine::GameObject& go, const std::string& sprite, engine::Vector2 size) {
    auto* r = go.AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSize(size);
    return r;
}

engine::BoxCollider2D* AddBox(engine::GameObject& go, const UnitTemplate::Box& box) {
    auto* c = go.AddComponent<engine::BoxCollider2D>();
    c->SetSize(box.size);
    c->SetOffset(box.offset);
    return c;
}

}  // namespace

// Faults go to the root's reader and not into the result: a template comes back even from a bad
// file, so the caller must check the reader.
std::unique_ptr<UnitTemplate> UnitTemplate::Load(ConfigObject& root) {
    auto t = std::make_unique<UnitTemplate>();
    root.Field("Name", t->Name);
    root.Field("CodeName", t->CodeName);
    t->Body = root.GetObject("Body", ReadSprite);
    t->HitBox = root.GetObject("HitBox", ReadBox);
    // A malformed point is left out and later ones move down: [0, 1], [2], [3, 4] leaves two
    // muzzles, with [3, 4] at index 1.
    for (const std::vector<float>& m : root.GetArray<std::vector<float>>("Muzzles")) {
        if (m.size() == 2)
            t->Muzzles.push_back({m[0], m[1]});
        else
            root.Error("Muzzles", "expected points of two numbers [x, y]");
    }
    t->Glow = root.GetObject("Glow", ReadSprite);
    t->HealthBar = root.GetObject("HealthBar", ReadSprite);
    root.Field("SpawnEffect", t->SpawnEffect, "");
    // Optional: without the key BeamBox stays empty and Build makes no beam collider.
    if (root.Raw("BeamBox")) t->BeamBox = root.GetObject("BeamBox", ReadBox);
    root.Field("HasAttackAnimation", t->HasAttackAnimation, false);
    if (const nlohmann::json* c = root.Raw("AttackController")) {
        // The order of the tests matters, as reading a missing key from a const json with [] is
        // undefined.
        if (c->is_object() && c->contains("Class") && (*c)["Class"].is_string() &&
            !(*c)["Class"].get<std::string>().empty()) {
            t->AttackController = (*c)["Class"].get<std::string>();
            // Copies the whole section, so the controller's own fields can still be read at each
            // Build after the parsed document is gone.
            t->AttackControllerFields = std::make_shared<const nlohmann::json>(*c);
        } else {
            root.Error("AttackController", "expected an object naming its \"Class\"");
        }
    }
    if (const nlohmann::json* sets = root.Raw("Attacks"); sets && sets->is_array()) {
        for (std::size_t k = 0; k < sets->size(); ++k) {
            // Has no JSON behind it; it only carries the set's row name, so errors point at the
            // right entry of Attacks.
            ConfigObject holder(root.Reader(), nullptr, ConfigReader::RowName(root.Row(), "Attacks", k));
            const nlohmann::json& set = (*sets)[k];
            if (!set.is_array()) {
                holder.Error("", "expected an array of attacks, got " + ConfigDescribe(set));
                continue;
            }
            // GetRows finds its rows under a key, so the bare array is wrapped in an object as
            // "Set". The row name passed on is still that of the original entry.
            nlohmann::json wrapped{{"Set", set}};
            ConfigObject wrap(root.Reader(), &wrapped, holder.Row());
            t->Attacks.push_back(wrap.GetRows("Set", [](ConfigObject& a) {
                return Attack{a.Get<std::string>("Pattern"), a.Get<float>("FireRate"),
                              a.Get<float>("DamageRate")};
            }));
        }
    } else {
        root.Error("Attacks", "expected an array of attack sets");
    }
    return t;
}

void UnitTemplate::Validate(ConfigReader& reader) const {
    if (CodeName == HERO::NONE || CodeName == HERO::TOTAL)
        reader.Error("", "CodeName", "must name a hero or novice");
    if (Attacks.empty()) reader.Error("", "Attacks", "must not be empty");
    std::size_t widest = 0;
    for (std::size_t k = 0; k < Attacks.size(); ++k) {
        std::string row = ConfigReader::RowName("", "Attacks", k);
        if (Attacks[k].empty()) reader.Error(row, "", "must not be empty");
        // Sets of 1, 3 and 2 attacks make widest 3, so two muzzles are an error while three or
        // more pass.
        widest = std::max(widest, Attacks[k].size());
        for (const Attack& a : Attacks[k]) {
            if (a.fireRate <= 0) reader.Error(row, "FireRate", "must be above 0");
            if (a.pattern.empty()) reader.Error(row, "Pattern", "must not be empty");
        }
    }
    if (Muzzles.size() < widest) reader.Error("", "Muzzles", "needs one muzzle point per attack of a set");
}

AbsAttackPlayerController* UnitTemplate::MakeAttackController(engine::GameObject& root,
                                                              ConfigReader* reader) const {
    // Without a reader, as when Build calls, faults go to this local one and are dropped with it.
    // With a reader they reach the caller, and unknown keys are checked too.
    ConfigReader quiet(Name);
    ConfigReader& r = reader ? *reader : quiet;
    const nlohmann::json none = nlohmann::json::object();
    // A template without an AttackController section reads its fields from an empty object.
    ConfigObject fields(r, AttackControllerFields ? AttackControllerFields.get() : &none, "AttackController");
    // The value is not needed here; reading it makes "Class" a known key for CheckKnownKeys.
    fields.Get<std::string>("Class", "");
    AbsAttackPlayerController* attack = AttackControllerCatalog::Make(AttackController, root, fields);
    if (reader) fields.CheckKnownKeys();
    // Checked at load: an unknown name fires as the plain controller.
    return attack ? attack : root.AddComponent<AbsAttackPlayerController>();
}

std::vector<std::string> UnitTemplate::PatternIds() const {
    std::vector<std::string> ids;
    // Each id is listed once, in order of first use: sets (a, b) and (b, c) give a, b, c.
    for (const auto& set : Attacks)
        for (const Attack& a : set)
            if (std::find(ids.begin(), ids.end(), a.pattern) == ids.end()) ids.push_back(a.pattern);
    return ids;
}

// The attack controller is made before the body, whose HeroShootByAnim needs a pointer to it. The
// patterns come last, when root already has its controllers, muzzles and colliders.
void UnitTemplate::Build(engine::GameObject& root) const {
    AddBox(root, HitBox);
    auto* view = root.AddComponent<InterfacePlayerController>();
    AbsAttackPlayerController* attack = MakeAttackController(root);
    root.AddComponent<MovePlayerController>();
    root.AddComponent<engine::AudioSource>();
    root.AddComponent<AbsPlayerMusicController>();
    auto* unit = root.AddComponent<AbsPlayerController>();
    unit->codeName = CodeName;

    engine::GameObject* body = Child(root, "Body", Body.offset);
    view->renderPlayer = Draw(*body, Body.sprite, Body.size);
    view->animator = body->AddComponent<engine::Animator>();
    body->AddComponent<HeroShootByAnim>()->attack = attack;
    // Keeps the authored order, so positionAttack[i] is the place of Muzzles[i].
    for (std::size_t i = 0; i < Muzzles.size(); ++i)
        view->positionAttack.push_back(
            Child(root, ("Muzzle" + std::to_string(i)).c_str(), Muzzles[i])->transform());
    engine::GameObject* glow = Child(root, "Glow", Glow.offset);
    view->glowShoot = Draw(*glow, Glow.sprite, Glow.size);
    // Alpha 0: the glow is present but unseen until its colour is changed.
    view->glowShoot->SetColor({1, 1, 1, 0});

    engine::GameObject* bar = Child(root, "HealthBar", HealthBar.offset);
    view->healthBar = bar->AddComponent<HealthPlayerBar>();
    view->healthBar->go_healthBar = bar;
    Draw(*Child(*bar, "Background", {}), "HealthBarBackground", HealthBar.size);
    // The fill scales from its left end.
    engine::GameObject* fill = Child(*bar, "Fill", {-HealthBar.size.x / 2, 0});
    view->healthBar->transhealthFilter = fill->transform();
    // Shifted back by half the width. For a width of 2, Fill sits at x -1 and Bar at +1 inside it,
    // so a full bar is centred on 0; with Fill at x scale 0.5 it covers -1 to 0.
    Draw(*Child(*fill, "Bar", {HealthBar.size.x / 2, 0}), "HealthBarFill", HealthBar.size);

    if (!SpawnEffect.empty()) {
        engine::GameObject* fx = Child(root, "SpawnEffect", {});
        fx->AddComponent<engine::SpriteRenderer>()->SetSprite(SpawnEffect);
        // Starts inactive; the unit holds the reference needed to show it.
        fx->SetActive(false);
        unit->effectSpawnHero = fx;
    }
    if (BeamBox) {
        unit->boxLazer = AddBox(*Child(root, "BeamBox", {}), *BeamBox);
        // The beam's collider starts disabled, so it takes no part in physics until switched on.
        unit->boxLazer->SetEnabled(false);
    }

    attack->hasAttackAnimation = HasAttackAnimation;
    // One component per pattern id on this unit, shared by all the waves that name it.
    std::map<std::string, IShotPattern*, std::less<>> made;
    for (const auto& set : Attacks) {
        std::vector<WaveParameter>& waves = attack->AllWave.emplace_back();
        for (const Attack& a : set) {
            // Make runs only for an id not met before. An unknown id stores nullptr, which is
            // remembered as well, so its waves carry a null pattern and Make is not tried again.
            auto [it, fresh] = made.try_emplace(a.pattern, nullptr);
            if (fresh) it->second = ShotPatternCatalog::Make(a.pattern, root);
            waves.push_back(WaveParameter{a.pattern, it->second, a.fireRate, a.damageRate});
        }
    }
}
