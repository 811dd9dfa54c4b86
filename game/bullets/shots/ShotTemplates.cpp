#include "game/bullets/shots/ShotTemplates.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/battle/ShotPatternCatalog.h"
#include "game/bullets/pipeline/BulletHideController.h"
#include "game/bullets/pipeline/SalvixBulletEnemy.h"
#include "game/bullets/pipeline/SalvixBulletPlayer.h"
#include "game/bullets/pipeline/ShotEffects.h"
#include "game/bullets/shots/BulletColorNovice.h"
#include "game/bullets/shots/SalvixAgentKShot.h"
#include "game/bullets/shots/SalvixBladeDancerShoot.h"
#include "game/bullets/shots/SalvixHommingPlayerShot.h"
#include "game/bullets/shots/SalvixJeenShot.h"
#include "game/bullets/shots/SalvixLockOnPlayerShot.h"
#include "game/bullets/shots/SalvixNwayEnemyShot.h"
#include "game/bullets/shots/SalvixNwayPlayerShot.h"
#include "game/bullets/shots/SalvixRandomAnglePlayerShot.h"
#include "game/bullets/shots/SalvixRazeShot.h"
#include "game/bullets/shots/SalvixSinWavePlayerShot.h"
#include "game/config/ConfigReader.h"

namespace {

template <typename T>
void F(ConfigObject& o, std::string_view key, T& field) {
    field = o.Get<T>(key, field);
}

void ReadBase(ConfigObject& o, SalvixBaseShot& s) {
    F(o, "m_bulletNum", s.m_bulletNum);
    F(o, "m_angle", s.m_angle);
    F(o, "m_bulletSpeed", s.m_bulletSpeed);
    F(o, "m_canBackBullet", s.m_canBackBullet);
    F(o, "m_accelerationSpeed", s.m_accelerationSpeed);
    F(o, "m_accelerationTurn", s.m_accelerationTurn);
    F(o, "m_accelerationTurnTime", s.m_accelerationTurnTime);
    F(o, "m_usePauseAndResume", s.m_usePauseAndResume);
    F(o, "m_pauseTime", s.m_pauseTime);
    F(o, "m_resumeTime", s.m_resumeTime);
    F(o, "m_speedBulletWhenStop", s.m_speedBulletWhenStop);
    F(o, "m_useAutoRelease", s.m_useAutoRelease);
    F(o, "m_autoReleaseTime", s.m_autoReleaseTime);
    F(o, "m_timeDelayHomming", s.m_timeDelayHomming);
    F(o, "m_canReflect", s.m_canReflect);
    F(o, "m_canChangeAngle", s.m_canChangeAngle);
    F(o, "m_timeStartChangeAngle", s.m_timeStartChangeAngle);
    F(o, "m_angleChange", s.m_angleChange);
    F(o, "m_timeBetweenChange", s.m_timeBetweenChange);
    F(o, "m_canChangeAngleOnWave", s.m_canChangeAngleOnWave);
    F(o, "isUseSound", s.isUseSound);
    F(o, "isPlaySoundOneShot", s.isPlaySoundOneShot);
}

// The fan fields that the player fan, the sine wave and the hero volleys share.
template <typename S>
void ReadFan(ConfigObject& o, S& s) {
    F(o, "m_wayNum", s.m_wayNum);
    F(o, "m_centerAngle", s.m_centerAngle);
    F(o, "m_betweenAngle", s.m_betweenAngle);
}

template <typename S>
void ReadHoming(ConfigObject& o, S& s) {
    F(o, "m_timeHomming", s.m_timeHomming);
    F(o, "speedHomming", s.speedHomming);
}

template <typename S>
void ReadLines(ConfigObject& o, S& s) {
    F(o, "m_nextLineDelay", s.m_nextLineDelay);
    F(o, "m_isUseArrayDelay", s.m_isUseArrayDelay);
    F(o, "m_arrayDelay", s.m_arrayDelay);
    F(o, "m_delayFirstWave", s.m_delayFirstWave);
}

void Read(ConfigObject& o, SalvixNwayPlayerShot& s) {
    ReadFan(o, s);
    ReadLines(o, s);
    ReadHoming(o, s);
    F(o, "isHomming", s.isHomming);
    F(o, "typeFindEnemy", s.typeFindEnemy);
}

// An effect of shots/Effects.json; a name that is none is an error.
void Effect(ConfigObject& o, std::string_view key, engine::Template& field) {
    const std::string name = o.Get<std::string>(key, field.name());
    if (!name.empty() && !ShotEffects::Has(name))
        o.Error(std::string(key), "\"" + name + "\" is no effect of " + ShotEffects::kFile);
    else
        field = engine::Template(name);
}

void Read(ConfigObject& o, SalvixLinearPlayerShot& s) {
    F(o, "m_betweenDelay", s.m_betweenDelay);
    F(o, "m_delayFirstWave", s.m_delayFirstWave);
    F(o, "isUseEffectShoot", s.isUseEffectShoot);
    Effect(o, "objEffectShoot", s.objEffectShoot);
    F(o, "isEffectShootFollowPosAttack", s.isEffectShootFollowPosAttack);
    F(o, "isEffectShootDelayFirstWave", s.isEffectShootDelayFirstWave);
    if (s.isUseEffectShoot && s.objEffectShoot.name().empty())
        o.Error("objEffectShoot", "must name the muzzle effect when isUseEffectShoot is set");
}

void Read(ConfigObject& o, SalvixBladeDancerShoot& s) {
    Read(o, static_cast<SalvixLinearPlayerShot&>(s));
    Effect(o, "sliceFxTemplate", s.sliceFxTemplate);
    if (s.sliceFxTemplate.name().empty()) o.Error("sliceFxTemplate", "must name the slice effect");
}

void Read(ConfigObject& o, SalvixLockOnPlayerShot& s) {
    Read(o, static_cast<SalvixLinearPlayerShot&>(s));
    F(o, "typeFindEnemy", s.typeFindEnemy);
    F(o, "m_isUseArrayDelay", s.m_isUseArrayDelay);
    F(o, "m_arrayDelay", s.m_arrayDelay);
}

void Read(ConfigObject& o, SalvixHommingPlayerShot& s) {
    ReadHoming(o, s);
    F(o, "isLockOnShot", s.isLockOnShot);
    F(o, "typeFindEnemy", s.typeFindEnemy);
    F(o, "m_delayFirstWave", s.m_delayFirstWave);
    F(o, "isChangeTargetOnShot", s.isChangeTargetOnShot);
}

void Read(ConfigObject& o, SalvixRazeShot& s) {
    Read(o, static_cast<SalvixHommingPlayerShot&>(s));
    Effect(o, "objEffect", s.objEffect);
}

void Read(ConfigObject& o, SalvixRandomAnglePlayerShot& s) {
    std::vector<float> range = o.GetArray<float>("angleRangle", {s.angleRangle.x, s.angleRangle.y});
    if (range.size() == 2 && range[0] <= range[1])
        s.angleRangle = {range[0], range[1]};
    else
        o.Error("angleRangle", "expected [minimum, maximum]");
    ReadHoming(o, s);
    F(o, "m_betweenDelay", s.m_betweenDelay);
    F(o, "m_delayFirstWave", s.m_delayFirstWave);
    F(o, "isHomming", s.isHomming);
    F(o, "typeFindEnemy", s.typeFindEnemy);
    F(o, "selfRoot", s.selfRoot);
}

void Read(ConfigObject& o, SalvixSinWavePlayerShot& s) {
    ReadFan(o, s);
    ReadLines(o, s);
    F(o, "typeFindEnemy", s.typeFindEnemy);
    F(o, "m_waveRangeSize", s.m_waveRangeSize);
    F(o, "m_waveSpeed", s.m_waveSpeed);
    F(o, "m_aiming", s.m_aiming);
    F(o, "isUseParentAngle", s.isUseParentAngle);
    F(o, "angleAnim", s.angleAnim);
}

template <typename S>
void ReadVolley(ConfigObject& o, S& s) {
    ReadFan(o, s);
    ReadHoming(o, s);
    F(o, "isHomming", s.isHomming);
    F(o, "typeFindEnemy", s.typeFindEnemy);
}
void Read(ConfigObject& o, SalvixAgentKShot& s) {
    ReadVolley(o, s);
}
void Read(ConfigObject& o, SalvixJeenShot& s) {
    ReadVolley(o, s);
}

void Read(ConfigObject& o, SalvixNwayEnemyShot& s) {
    F(o, "isUseParentRotate", s.isUseParentRotate);
    F(o, "isEnemyShootUseBulletByZone", s.isEnemyShootUseBulletByZone);
    std::vector<std::string> byElement = o.GetArray<std::string>("bullet_Enemy", {});
    if (!byElement.empty() && byElement.size() != s.bullet_Enemy.size())
        o.Error("bullet_Enemy", "expected one bullet per element: THUNDER, WOOD, FIRE, WATER");
    for (std::size_t e = 0; e < byElement.size() && e < s.bullet_Enemy.size(); ++e)
        s.bullet_Enemy[e] = engine::Template(byElement[e]);
    // Room for the longest of them (the pattern's bullet is copied in after):
    // taking the zone's bullet on a spawn allocates nothing.
    for (const engine::Template& b : s.bullet_Enemy)
        if (b.name().size() > s.m_bulletTemplate.name().size()) s.m_bulletTemplate = b;
    ReadFan(o, s);
    ReadLines(o, s);
    ReadHoming(o, s);
    F(o, "typeFindPlayer", s.typeFindPlayer);
    F(o, "isHomming", s.isHomming);
    F(o, "isUseParentAngle", s.isUseParentAngle);
}

using Applier = std::function<SalvixBaseShot*(engine::GameObject&, ConfigObject&)>;

template <typename S>
Applier MakeApplier() {
    return [](engine::GameObject& go, ConfigObject& o) -> SalvixBaseShot* {
        S* s = go.AddComponent<S>();
        ReadBase(o, *s);
        Read(o, *s);
        return s;
    };
}

const std::map<std::string, Applier, std::less<>>& Appliers() {
    static const std::map<std::string, Applier, std::less<>> appliers{
        {"SalvixNwayPlayerShot", MakeApplier<SalvixNwayPlayerShot>()},
        {"SalvixLinearPlayerShot", MakeApplier<SalvixLinearPlayerShot>()},
        {"SalvixLockOnPlayerShot", MakeApplier<SalvixLockOnPlayerShot>()},
        {"SalvixHommingPlayerShot", MakeApplier<SalvixHommingPlayerShot>()},
        {"SalvixRandomAnglePlayerShot", MakeApplier<SalvixRandomAnglePlayerShot>()},
        {"SalvixSinWavePlayerShot", MakeApplier<SalvixSinWavePlayerShot>()},
        {"SalvixAgentKShot", MakeApplier<SalvixAgentKShot>()},
        {"SalvixJeenShot", MakeApplier<SalvixJeenShot>()},
        {"SalvixBladeDancerShoot", MakeApplier<SalvixBladeDancerShoot>()},
        {"SalvixRazeShot", MakeApplier<SalvixRazeShot>()},
        {"SalvixNwayEnemyShot", MakeApplier<SalvixNwayEnemyShot>()},
    };
    return appliers;
}

struct BulletSpec {
    std::string name;
    bool player = true;
    std::string sprite;
    engine::Vector2 size{0.3f, 0.3f};
    engine::Vector2 hitBox{0.2f, 0.2f};
    bool piercing = false;
    bool novice = false;
    int pool = 0;  // made ahead when the field is set up
};

// The most bullets of one template the field makes ahead.
constexpr int kMaxPool = 4096;

struct PatternSpec {
    std::string id;
    const Applier* applier = nullptr;
    std::shared_ptr<const nlohmann::json> fields;  // the pattern's own row
    std::string bullet;
    std::shared_ptr<const engine::AudioClip> sound;
};

struct Registry {
    bool loaded = false;
    bool clean = true;
    std::vector<std::string> bullets;
    std::vector<std::string> patterns;
    std::vector<InitializePool> pools;
};
Registry& State() {
    static Registry r;
    return r;
}

engine::Vector2 Pair(ConfigObject& o, std::string_view key, engine::Vector2 fallback) {
    std::vector<float> v = o.GetArray<float>(key, {fallback.x, fallback.y});
    if (v.size() == 2 && v[0] > 0 && v[1] > 0) return {v[0], v[1]};
    o.Error(std::string(key), "expected two sizes above 0 [x, y]");
    return fallback;
}

void BuildBullet(const BulletSpec& b, engine::GameObject& root) {
    SalvixBullet* bullet = nullptr;
    if (b.player)
        bullet = root.AddComponent<SalvixBulletPlayer>();
    else
        bullet = root.AddComponent<SalvixBulletEnemy>();
    bullet->typeBullet = b.player ? TYPE_BULLET::PLAYER : TYPE_BULLET::ENEMY;
    bullet->boundObject.size = b.hitBox;
    bullet->isPiercing = b.piercing;
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(b.sprite);
    sprite->SetSize(b.size);
    sprite->SetSortingOrder(b.player ? 10 : 11);
    if (b.novice) root.AddComponent<BulletColorNovice>()->sprBullet = sprite;
    if (b.player) root.AddComponent<BulletHideController>()->srBullet = sprite;
}

std::optional<nlohmann::json> Open(ConfigReader& reader) {
    std::optional<std::string> text = engine::Resources::LoadText(reader.File());
    if (!text) {
        reader.Error("", "", "file is missing");
        return std::nullopt;
    }
    return reader.ParseText(*text);
}

bool Report(ConfigReader& reader) {
    for (const ConfigError& e : reader.Warnings()) engine::LogWarning(e.Message());
    for (const ConfigError& e : reader.Errors()) engine::LogError(e.Message());
    return reader.Errors().empty();
}

void LoadBullets(Registry& r) {
    ConfigReader reader("shots/Bullets.json");
    if (std::optional<nlohmann::json> doc = Open(reader)) {
        ConfigObject root(reader, &*doc, "");
        std::vector<BulletSpec> specs = root.GetRows("Bullets", [](ConfigObject& o) {
            BulletSpec b;
            b.name = o.Get<std::string>("Name");
            const std::string kind = o.Get<std::string>("Side", "PLAYER");
            if (kind != "PLAYER" && kind != "ENEMY")
                o.Error("Side", "\"" + kind + "\" is not PLAYER or ENEMY");
            b.player = kind != "ENEMY";
            b.sprite = o.Get<std::string>("Sprite", b.name);
            b.size = Pair(o, "Size", b.size);
            b.hitBox = Pair(o, "HitBox", b.hitBox);
            b.piercing = o.Get<bool>("Piercing", false);
            b.novice = o.Get<bool>("Novice", false);
            b.pool = o.Get<int>("Pool", 0);
            if (b.pool < 0 || b.pool > kMaxPool) {
                o.Warning("Pool", "expected 0 to " + std::to_string(kMaxPool) + "; none are made ahead");
                b.pool = 0;
            }
            if (b.name.empty()) o.Error("Name", "must not be empty");
            return b;
        });
        root.CheckKnownKeys();
        for (BulletSpec& b : specs) {
            if (b.name.empty()) continue;
            r.bullets.push_back(b.name);
            engine::Template::Register(b.name, [b](engine::GameObject& go) { BuildBullet(b, go); });
            if (b.pool > 0) r.pools.push_back({engine::Template(b.name), b.pool});
        }
    }
    r.clean = Report(reader) && r.clean;
}

void LoadPatterns(Registry& r, const char* file, engine::GameObject& probe) {
    ConfigReader reader(file);
    if (std::optional<nlohmann::json> doc = Open(reader)) {
        ConfigObject root(reader, &*doc, "");
        std::vector<PatternSpec> specs = root.GetRows("Patterns", [&](ConfigObject& o) {
            PatternSpec p;
            p.id = o.Get<std::string>("Id");
            const std::string cls = o.Get<std::string>("Class");
            auto it = Appliers().find(cls);
            if (it == Appliers().end()) {
                o.Error("Class", "\"" + cls + "\" is no shot pattern class");
            } else {
                p.applier = &it->second;
                const nlohmann::json* raw = o.Raw("Fields");
                p.fields = std::make_shared<const nlohmann::json>(raw ? *raw : nlohmann::json::object());
                ConfigObject f(o.Reader(), p.fields.get(), ConfigReader::ChildName(o.Row(), "Fields"));
                if (SalvixBaseShot* s = (*p.applier)(probe, f)) engine::Object::DestroyImmediate(s);
                f.CheckKnownKeys();
            }
            p.bullet = o.Get<std::string>("Bullet", "");
            if (p.bullet.empty())
                o.Warning("Bullet", "is empty: the pattern fires nothing");
            else if (!engine::Template::Has(p.bullet))
                o.Error("Bullet", "\"" + p.bullet + "\" is no bullet of shots/Bullets.json");
            const std::string sound = o.Get<std::string>("Sound", "");
            if (!sound.empty()) {
                p.sound = engine::AudioClip::Load(sound);
                if (!p.sound) o.Warning("Sound", "\"" + sound + "\" could not be loaded");
            }
            if (p.id.empty()) o.Error("Id", "must not be empty");
            return p;
        });
        root.CheckKnownKeys();
        for (PatternSpec& p : specs) {
            if (p.id.empty() || !p.applier) continue;
            if (ShotPatternCatalog::Has(p.id)) {
                reader.Error(p.id, "Id", "is named twice");
                continue;
            }
            r.patterns.push_back(p.id);
            auto pattern = std::make_shared<const PatternSpec>(std::move(p));
            ShotPatternCatalog::Register(pattern->id, [pattern](engine::GameObject& unit) -> SalvixBaseShot* {
                ConfigReader quiet(pattern->id);
                ConfigObject f(quiet, pattern->fields.get(), "");
                SalvixBaseShot* s = (*pattern->applier)(unit, f);
                const engine::Template bullet(pattern->bullet);
                s->m_bulletTemplate = bullet;  // a copy keeps the room the reader made
                s->audioShoot = pattern->sound;
                return s;
            });
        }
    }
    r.clean = Report(reader) && r.clean;
}

}  // namespace

bool ShotTemplates::RegisterAll() {
    Registry& r = State();
    // A catalog cleared since (tests) is filled again.
    if (r.loaded && (r.patterns.empty() || ShotPatternCatalog::Has(r.patterns.front()))) return r.clean;
    ShotTemplates::Clear();
    r.loaded = true;
    r.clean = ShotEffects::Ensure();
    LoadBullets(r);
    engine::GameObject* probe = engine::GameObject::Create("ShotProbe");
    probe->SetActive(false);
    LoadPatterns(r, "shots/PlayerShots.json", *probe);
    LoadPatterns(r, "shots/EnemyShots.json", *probe);
    engine::Object::DestroyImmediate(probe);
    return r.clean;
}

bool ShotTemplates::CheckPatternName(ConfigReader& reader, const std::string& row, const std::string& field,
                                     const std::string& id) {
    RegisterAll();
    if (id.empty() || ShotPatternCatalog::Has(id)) return true;
    reader.Error(row, field,
                 "\"" + id + "\" is not a shot pattern of shots/PlayerShots.json or shots/EnemyShots.json");
    return false;
}

const std::vector<std::string>& ShotTemplates::ClassNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, _] : Appliers()) n.push_back(name);
        return n;
    }();
    return names;
}

const std::vector<InitializePool>& ShotTemplates::InitialPools() {
    RegisterAll();
    return State().pools;
}

void ShotTemplates::Clear() {
    Registry& r = State();
    for (const std::string& b : r.bullets) engine::Template::Unregister(b);
    ShotPatternCatalog::Clear();
    ShotEffects::Clear();
    r = Registry{};
}
