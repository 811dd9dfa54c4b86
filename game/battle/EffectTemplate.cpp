/*
 * Turns an effect's config entry into a template, and a template into components on a game object.
 * Read takes the fields through the Soft helpers, which replace a bad value with its default and
 * log a warning, so one mistake does not cost the whole effect. Build then adds what the kind
 * needs, a sprite, a damage number, a label or a beam, and finishes with the scale and the
 * optional lifetime shared by the kinds. Build does not check the values again; it relies on the
 * ranges Read has enforced.
 */
#include "game/battle/EffectTemplate.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/TextDamage.h"
#include "game/battle/fx/AutoDestroy.h"
#include "game/config/ConfigReader.h"
#include "game/ui/LabelCombine.h"

namespace {

// An optional field: the fallback, with a warning, when it has the wrong type.
template <typename T>
T Soft(ConfigObject& o, std::string_view key, T fallback) {
    const nlohmann::json* j = o.Raw(key);
    // A missing field is normal and gives the fallback silently; only a present field of the wrong
    // type warns.
    if (!j) return fallback;
    T out = fallback;
    if (ConfigValue<T>::Read(*j, out)) return out;
    o.Warning(std::string(key), "expected " + ConfigValue<T>::Expected() + ", got " + ConfigDescribe(*j) +
                                    "; the default is used");
    return fallback;
}

// A number that must be at least `least` (above it when `strict`).
float SoftAtLeast(ConfigObject& o, std::string_view key, float fallback, float least, bool strict) {
    float v = Soft<float>(o, key, fallback);
    // With least 0, a value of 0 passes when not strict and is refused when strict.
    if (strict ? v > least : v >= least) return v;
    o.Warning(std::string(key),
              fmt::format("must be {} {}; the default is used", strict ? "above" : "at least", least));
    return fallback;
}

// A whole count of least..most; out of range (or not a number) warns and
// gives the fallback.
int SoftCount(ConfigObject& o, std::string_view key, int fallback, int least, int most,
              const char* otherwise) {
    float v = Soft<float>(o, key, static_cast<float>(fallback));
    // The range is tested on the float, before the cast, so a huge number cannot overflow the int.
    // Fractions within the range are cut off: 2.7 becomes 2.
    if (v >= static_cast<float>(least) && v <= static_cast<float>(most)) return static_cast<int>(v);
    o.Warning(std::string(key), fmt::format("expected {} to {}; {}", least, most, otherwise));
    return fallback;
}

engine::Vector2 SoftSize(ConfigObject& o, std::string_view key, engine::Vector2 fallback) {
    std::vector<float> v = Soft<std::vector<float>>(o, key, {fallback.x, fallback.y});
    // A list such as [3] or [3, 0] is refused as a whole; the good number is not kept.
    if (v.size() == 2 && v[0] > 0 && v[1] > 0) return {v[0], v[1]};
    o.Warning(std::string(key), "expected two numbers above 0 [w, h]; the default is used");
    return fallback;
}

engine::ui::Text* WorldText(engine::GameObject& root, const EffectTemplate& t) {
    // The rectangle, canvas and text all sit on root itself, so a caller can fetch the canvas from
    // root afterwards.
    auto* rect = root.AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta(t.size);
    auto* canvas = root.AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
    canvas->SetSortingOrder(t.sortingOrder);
    canvas->SetSortingLayerName(t.sortingLayer);
    auto* text = root.AddComponent<engine::ui::Text>();
    text->SetAlignment(engine::ui::Align::Center);
    text->SetOverflow(engine::ui::Text::Overflow::Overflow);
    text->SetFontSize(t.fontSize);
    text->SetBold(true);
    text->SetColor({t.color.r, t.color.g, t.color.b, t.color.a});
    text->SetText(t.text);
    return text;
}

}  // namespace

EffectTemplate EffectTemplate::Read(ConfigObject& o, std::string name) {
    EffectTemplate t;
    t.Name = std::move(name);
    // Read first, because the check for a missing sprite depends on the kind.
    const std::string kind = Soft<std::string>(o, "Kind", "Sprite");
    if (kind == "DamageNumber")
        t.kind = Kind::DamageNumber;
    else if (kind == "Label")
        t.kind = Kind::Label;
    else if (kind == "Beam")
        t.kind = Kind::Beam;
    else if (kind != "Sprite")
        o.Warning("Kind", "\"" + kind + "\" is not Sprite, DamageNumber, Label or Beam; Sprite is used");
    t.sprite = Soft<std::string>(o, "Sprite", "");
    // Build uses the sprite name only for this kind, so the others may leave it out without a
    // warning.
    if (t.kind == Kind::Sprite && t.sprite.empty())
        o.Warning("Sprite", "is missing: the effect draws nothing");
    t.size = SoftSize(o, "Size", t.size);
    t.color = Soft<ConfigColor>(o, "Color", t.color);
    t.scale = SoftAtLeast(o, "Scale", t.scale, 0.0f, true);
    t.sortingOrder = Soft<int>(o, "SortingOrder", t.sortingOrder);
    t.sortingLayer = Soft<std::string>(o, "SortingLayer", t.sortingLayer);
    // Zero is allowed here and means that Build adds no timed end.
    t.lifetime = SoftAtLeast(o, "Lifetime", t.lifetime, 0.0f, false);
    t.prewarm = SoftCount(o, "Prewarm", 0, 0, kMaxPrewarm, "none are made ahead");
    t.text = Soft<std::string>(o, "Text", "");
    t.fontSize = SoftCount(o, "FontSize", t.fontSize, 1, kMaxFontSize, "the default is used");
    t.timeScaleUp = SoftAtLeast(o, "TimeScaleUp", t.timeScaleUp, 0.0f, false);
    t.timeScaleDown = SoftAtLeast(o, "TimeScaleDown", t.timeScaleDown, 0.0f, false);
    // The fade divides by it.
    t.timeFlyup = SoftAtLeast(o, "TimeFlyup", t.timeFlyup, 0.0f, true);
    // The speeds have no range check, so negative values pass through.
    t.speedScaleUp = Soft<float>(o, "SpeedScaleUp", t.speedScaleUp);
    t.speedScaleDown = Soft<float>(o, "SpeedScaleDown", t.speedScaleDown);
    t.speedFlyup = Soft<float>(o, "SpeedFlyup", t.speedFlyup);
    return t;
}

// Each call adds components, so root should be a fresh object; a second call on it would add them
// again.
void EffectTemplate::Build(engine::GameObject& root) const {
    switch (kind) {
        case Kind::Sprite: {
            auto* r = root.AddComponent<engine::SpriteRenderer>();
            r->SetSprite(sprite);
            r->SetSize(size);
            r->SetColor({color.r, color.g, color.b, color.a});
            r->SetSortingOrder(sortingOrder);
            r->SetSortingLayerName(sortingLayer);
            break;
        }
        case Kind::DamageNumber: {
            // Must come before the canvas is fetched below, since this call is what adds it.
            engine::ui::Text* t = WorldText(root, *this);
            auto* number = root.AddComponent<TextDamage>();
            number->numberText = t;
            number->canvas = root.GetComponent<engine::ui::Canvas>();
            // In TextDamage, sortingLayer takes the order number, while the layer itself goes by
            // name into the next field.
            number->sortingLayer = sortingOrder;
            number->sortingLayerName = sortingLayer;
            number->timeScaleUp = timeScaleUp;
            number->timeScaleDown = timeScaleDown;
            number->timeFlyup = timeFlyup;
            number->speedScaleUp = speedScaleUp;
            number->speedScaleDown = speedScaleDown;
            number->speedFlyup = speedFlyup;
            break;
        }
        case Kind::Label:
            // The right side of an assignment is evaluated first since C++17, so the text exists
            // before LabelCombine is added.
            root.AddComponent<LabelCombine>()->txt = WorldText(root, *this);
            break;
        case Kind::Beam: {
            auto* line = root.AddComponent<engine::LineRenderer>();
            // The points are relative to root, so the beam moves and turns with it. A size of 8 by
            // 0.5 gives a line from the origin to x = 8 with a width of 0.5, before the root's
            // scale.
            line->SetUseWorldSpace(false);
            line->SetPositions({{0, 0, 0}, {size.x, 0, 0}});
            line->SetWidthMultiplier(size.y);
            const engine::Color c{color.r, color.g, color.b, color.a};
            // Runs from white at the origin to the template's colour at the far end, with the same
            // alpha at both ends.
            line->SetColorGradient(engine::Gradient::TwoColors({1, 1, 1, c.a}, c));
            line->SetSortingOrder(sortingOrder);
            line->SetSortingLayerName(sortingLayer);
            break;
        }
    }
    // Applied on top of size, so a sprite 2 wide with scale 1.5 covers 3 units; z stays 1.
    root.transform()->SetLocalScale({scale, scale, 1});
    // Without a lifetime no AutoDestroy is added here, and the effect stays until something else
    // ends it.
    if (lifetime > 0) {
        auto* end = root.AddComponent<AutoDestroy>();
        end->timeOut = lifetime;
        end->typeDestroy = TYPE_DESTROY::DESPAWN;
    }
}
