/*
 * Turns an enemy's JSON file into a template and builds game objects from it. Get is the way in:
 * it returns a kept template, or reads the file, has LoadConfigTable make the template and checks
 * its shot pattern names before keeping it. Create then assembles a new object on each call and
 * wires its view, health bar, attacks, state controller and unit. The animator controller is
 * shared by a template's objects and made by the first Create that needs it. Attacks and muzzles
 * are paired by position, so their order in the file matters.
 */
#include "game/battle/EnemyTemplate.h"

#include <map>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/battle/AbsAttackEnemyController.h"
#include "game/battle/AbsAttackMiniBossController.h"
#include "game/battle/AbsEnemyAniController.h"
#include "game/battle/AbsEnemyMusicController.h"
#include "game/battle/HealthEnemyBar.h"
#include "game/battle/InterfaceEnemyController.h"
#include "game/battle/MiniBossShoot.h"
#include "game/battle/NormalEnemyController.h"
#include "game/battle/ShotPatternCatalog.h"
#include "game/battle/fsm/enemy/MiniBossStateController.h"
#include "game/battle/fsm/enemy/NormalEnemyStateController.h"
#include "game/config/ConfigReader.h"

namespace {

// Anything but two numbers is recorded as an error and gives (0, 0), so reading carries on and
// later faults are found too.
engine::Vector2 ReadVec2(ConfigObject& o, const char* key) {
    std::vector<float> v = o.GetArray<float>(key);
    if (v.size() == 2) return {v[0], v[1]};
    o.Error(key, "expected [x, y]");
    return {};
}

// The position is in the parent's space: the child is attached without keeping its world place,
// then put at its local one with z at 0.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent.transform(), false);
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    return go;
}

EnemyTemplate::Attack ReadAttack(ConfigObject& a) {
    EnemyTemplate::Attack out;
    a.Field("pattern", out.pattern);
    a.Field("fireRate", out.fireRate);
    a.Field("damageRate", out.damageRate, 1.0f);
    return out;
}

// Attack i needs muzzle i, so with 2 muzzles a third attack, at index 2, is an error. Faults are
// collected; none ends the check.
void ValidateAttacks(ConfigReader& reader, const std::string& table,
                     const std::vector<EnemyTemplate::Attack>& attacks, std::size_t muzzles) {
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        std::string row = ConfigReader::RowName("", table, i);
        // Written as a negated test so that NaN fails as well.
        if (!(attacks[i].fireRate > 0)) reader.Error(row, "fireRate", "must be above 0");
        if (attacks[i].pattern.empty()) reader.Error(row, "pattern", "must not be empty");
        if (i >= muzzles) reader.Error(row, "", "has no muzzle (Muzzles[" + std::to_string(i) + "])");
    }
}

// Keeps the order of the attacks, so wave i still belongs to muzzle i. Called for each new object,
// since a pattern is made for a given root.
std::vector<WaveEnemyParameter> MakeWaves(const std::vector<EnemyTemplate::Attack>& attacks,
                                          engine::GameObject& root) {
    std::vector<WaveEnemyParameter> out;
    for (const EnemyTemplate::Attack& a : attacks)
        out.push_back({a.pattern, ShotPatternCatalog::Make(a.pattern, root), a.fireRate, a.damageRate});
    return out;
}

}  // namespace

std::unique_ptr<EnemyTemplate> EnemyTemplate::Load(ConfigObject& root) {
    auto t = std::make_unique<EnemyTemplate>();
    root.Field("Name", t->Name);
    root.Field("isMiniBoss", t->isMiniBoss, false);
    t->Size = ReadVec2(root, "Size");
    t->HitBox = ReadVec2(root, "HitBox");
    t->HealthBar = ReadVec2(root, "HealthBar");
    // A row without exactly two numbers still takes its place as (0, 0); dropping it would shift
    // the later muzzles away from their attacks.
    for (const std::vector<float>& m : root.GetArray<std::vector<float>>("Muzzles"))
        t->Muzzles.push_back(m.size() == 2 ? engine::Vector2{m[0], m[1]} : engine::Vector2{});
    t->Attacks = root.GetRowsOptional("Attacks", ReadAttack);
    // Each set is an object with an Attacks list of its own, whose rows are read like those of
    // ordinary attacks.
    t->AttackSets = root.GetRowsOptional(
        "AttackSets", [](ConfigObject& set) { return set.GetRows("Attacks", ReadAttack); });
    t->Animations = root.GetRowsOptional("Animations", [](ConfigObject& c) {
        Clip out;
        c.Field("name", out.name);
        c.Field("length", out.length);
        c.Field("loop", out.loop, false);
        c.Field("next", out.next, std::string());
        out.events = c.GetRowsOptional("events", [](ConfigObject& e) {
            return std::pair<float, std::string>(e.Get<float>("time"), e.Get<std::string>("function"));
        });
        return out;
    });
    return t;
}

// Collects faults in the reader instead of stopping at the first. Pattern names only have to be
// non-empty here; Get checks that they are known.
void EnemyTemplate::Validate(ConfigReader& reader) const {
    if (!(HitBox.x > 0 && HitBox.y > 0)) reader.Error("", "HitBox", "both sides must be above 0");
    if (!(Size.x > 0 && Size.y > 0)) reader.Error("", "Size", "both sides must be above 0");
    ValidateAttacks(reader, "Attacks", Attacks, Muzzles.size());
    for (std::size_t k = 0; k < AttackSets.size(); ++k)
        ValidateAttacks(reader, ConfigReader::RowName("", "AttackSets", k) + ".Attacks", AttackSets[k],
                        Muzzles.size());
    // The stage picks one of three sets; fewer would leave some stages without fire.
    if (isMiniBoss && AttackSets.size() != 3)
        reader.Error("", "AttackSets", "a mini-boss needs 3 attack sets");
    for (std::size_t i = 0; i < Animations.size(); ++i) {
        const Clip& c = Animations[i];
        std::string row = ConfigReader::RowName("", "Animations", i);
        if (!(c.length >= 0)) reader.Error(row, "length", "must be 0 or more");
        // An empty next is allowed and leads nowhere. Otherwise it must name a clip anywhere in
        // the list, the clip itself included.
        bool found = c.next.empty();
        for (const Clip& other : Animations) found = found || other.name == c.next;
        if (!found) reader.Error(row, "next", "names no state: " + c.next);
        // Both ends count: in a clip of length 0.5, events at 0 and 0.5 pass and one at 0.6 does
        // not.
        for (const auto& [time, function] : c.events)
            if (!(time >= 0 && time <= c.length))
                reader.Error(row, "events", "time outside the clip: " + function);
    }
}

engine::GameObject* EnemyTemplate::Create() const {
    // The root takes the template's Name, which is also the key EnemyPool files it under on
    // despawn.
    engine::GameObject* root = engine::GameObject::Create(Name);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize(HitBox);
    auto* view = root->AddComponent<InterfaceEnemyController>();
    engine::GameObject* body = Child(*root, "Body", {});
    view->renderEnemy = body->AddComponent<engine::SpriteRenderer>();
    view->renderEnemy->SetSize(Size);
    view->animator = body->AddComponent<engine::Animator>();
    // Its own material for the hit blink, made with the enemy rather than on its first hit.
    view->SetBlink(0.0f);
    // One sprite per element from THUNDER to WATER; the mini-boss has its own.
    for (const char* element : {"THUNDER", "WOOD", "FIRE", "WATER"})
        view->texture.push_back(Name + "_" + element);
    // The extra sprite follows the four element ones, so its index is 5 - 1 = 4.
    if (isMiniBoss) {
        view->texture.push_back(Name);
        view->indexTextureUse = static_cast<int>(view->texture.size()) - 1;
    }
    // The longest name first: setting the element's sprite on a spawn allocates nothing.
    for (const std::string& sprite : view->texture)
        if (sprite.size() > view->renderEnemy->sprite().size()) view->renderEnemy->SetSprite(sprite);
    // Pushed in file order, so that positionAttack[i] is muzzle i.
    for (std::size_t i = 0; i < Muzzles.size(); ++i)
        view->positionAttack.push_back(Child(*root, "Muzzle" + std::to_string(i), Muzzles[i])->transform());
    engine::GameObject* bar = Child(*root, "HealthBar", HealthBar);
    view->healthBar = bar->AddComponent<HealthEnemyBar>();
    view->healthBar->go_healthBar = bar;
    // Fill sits at the left end and Bar half a body width to its right, so scaling Fill in x draws
    // the bar in towards the left. With Size.x 2, Fill is at -1 and Bar at +1 inside it, which
    // centres Bar at 0; at half scale its centre is at -0.5.
    engine::GameObject* fill = Child(*bar, "Fill", {-Size.x / 2, 0});
    view->healthBar->transhealthFilter = fill->transform();
    Child(*fill, "Bar", {Size.x / 2, 0})->AddComponent<engine::SpriteRenderer>()->SetSprite("HealthBarFill");
    if (!Animations.empty()) {
        // Made once and reused by later objects; the field is mutable because Create is const.
        if (!controller_) {
            controller_ = std::make_shared<engine::AnimatorController>(Name);
            for (const Clip& c : Animations) {
                auto clip = std::make_shared<engine::AnimationClip>(c.name, c.length, c.loop);
                for (const auto& [time, function] : c.events) clip->AddEvent({time, function});
                controller_->AddState(c.name, clip);
            }
            // A second pass, because next may name a clip further down the list, whose state would
            // not exist yet during the first. Exit time 1 is the end of the clip.
            for (const Clip& c : Animations)
                if (!c.next.empty()) controller_->AddTransition(c.name, c.next).ExitTime(1.0f);
        }
        view->animator->SetController(controller_);
    }
    // A mini-boss gets all its sets, one AllWave entry each. An ordinary enemy gets a single list,
    // and no attack part at all when Attacks is empty. The catalog is loaded before MakeWaves asks
    // it for patterns.
    if (isMiniBoss) {
        ShotPatternCatalog::Load();
        auto* attack = root->AddComponent<AbsAttackMiniBossController>();
        for (const std::vector<Attack>& set : AttackSets) attack->AllWave.push_back(MakeWaves(set, *root));
    } else if (!Attacks.empty()) {
        ShotPatternCatalog::Load();
        root->AddComponent<AbsAttackEnemyController>()->lsWave = MakeWaves(Attacks, *root);
    }
    root->AddComponent<AbsEnemyAniController>();
    root->AddComponent<AbsEnemyMusicController>();
    if (isMiniBoss)
        root->AddComponent<MiniBossStateController>();
    else
        root->AddComponent<NormalEnemyStateController>();
    auto* unit = root->AddComponent<NormalEnemyController>();
    unit->isMiniBoss = isMiniBoss;
    unit->IdGroup = 1;
    // The mini-boss fires from its animation's "Shoot" events.
    if (isMiniBoss) body->AddComponent<MiniBossShoot>()->controller = unit;
    return root;
}

// Only templates that pass are kept, so a missing or broken one is read and reported again on each
// call.
const EnemyTemplate* EnemyTemplate::Get(std::string_view name) {
    static std::map<std::string, std::unique_ptr<EnemyTemplate>, std::less<>> loaded;
    if (auto it = loaded.find(name); it != loaded.end()) return it->second.get();
    std::string file = "enemies/" + std::string(name) + ".json";
    ConfigReader reader(file);
    std::unique_ptr<EnemyTemplate> t;
    if (std::optional<std::string> text = engine::Resources::LoadText(file))
        if (std::optional<nlohmann::json> doc = reader.ParseText(*text))
            t = LoadConfigTable<EnemyTemplate>(*doc, reader);
    // An enemy whose pattern is unknown would never fire.
    bool named = true;
    // The check stands left of "&& named" so that it runs for every attack; the other way round,
    // the first unknown name would hide the rest.
    auto check = [&](const std::string& table, const std::vector<Attack>& attacks) {
        for (std::size_t i = 0; i < attacks.size(); ++i)
            named = ShotPatternCatalog::CheckPatternName(reader, ConfigReader::RowName("", table, i),
                                                         "pattern", attacks[i].pattern) &&
                    named;
    };
    if (t) {
        check("Attacks", t->Attacks);
        for (std::size_t k = 0; k < t->AttackSets.size(); ++k)
            check(ConfigReader::RowName("", "AttackSets", k) + ".Attacks", t->AttackSets[k]);
        // One unknown pattern rejects the whole template.
        if (!named) t.reset();
    }
    for (const ConfigError& e : reader.Errors()) engine::LogError(e.Message());
    if (!t) {
        // A file that did not load never reached the parser and left no error there, so this
        // message reports it.
        if (reader.Errors().empty()) engine::LogError("enemy template " + file + " could not be read");
        return nullptr;
    }
    return (loaded[std::string(name)] = std::move(t)).get();
}
