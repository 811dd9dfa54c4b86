/*
 * Scrolls background layers without end by pairing each layer's art with a copy one tile away.
 * Update moves the art, sets the copy beside it and sends a tile that has left the screen to the
 * far side of its partner. Game events change the look through tweens: TweenSpeeds writes the
 * speed that Update reads, and TweenTint colours the renderers collected in Start. The listeners
 * are added last, once the layers have their copies and cached speeds.
 */
#include "game/modes/scenery/ParallaxEffect.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventGlobalManager.h"

namespace {
constexpr std::uintptr_t kPass = 1, kRush = 2, kReturn = 3, kSpawn = 4, kEndRush = 5;
// Negative, so the layers run to the left. Every layer starts from this one value, whatever its
// own speed.
constexpr float kRushSpeed = -25.0f;

void CollectRenderers(engine::GameObject* go, std::vector<engine::Renderer*>& out) {
    if (!go) return;
    for (auto* r : go->GetComponentsInChildren<engine::Renderer>()) out.push_back(r);
}
}  // namespace

void ParallaxEffect::Start() {
    if (engine::Camera* cam = engine::Camera::main()) {
        screenMaxEdge = cam->ViewportToWorldPoint({1, 1, 0}).x;
        screenMinEdge = cam->ViewportToWorldPoint({0, 0, 0}).x;
    }
    for (ParallaxElement& layer : parallaxLayers) {
        layer.maxWidth = layer.width * kTileShare;
        // TweenSpeeds overwrites speed, so the configured value is kept here as the base for each
        // factor and for the way back to normal.
        layer.speedCache = layer.speed;
        engine::GameObject* art = layer.objLayer.get();
        if (!art) continue;
        engine::Transform* tr = art->transform();
        // Layers are template-built, so the copy is a fresh build of the same template.
        engine::GameObject* copy = engine::Object::Instantiate(art, tr->parent());
        if (!copy) continue;
        copy->transform()->SetLocalScale(tr->localScale());
        engine::Vector3 p = tr->position();
        // The copy starts one tile to the left of the art; from then on Update decides its side.
        copy->transform()->SetPosition({p.x - layer.maxWidth, p.y, p.z});
        layer.objLayerClone = copy;
        CollectRenderers(art, layer.renderers);
        CollectRenderers(copy, layer.renderers);
    }
    auto* hub = EventGlobalManager::Peek();
    if (!hub) return;
    // Passing a level brings the layers to five times their own speed within a second, and
    // OnSpawnLevel below brings them back to normal just as quickly.
    hub->PassLevel.AddListener(this, kPass, [this] { TweenSpeeds(5.0f, 1.0f, nullptr); });
    // A rush jumps to kRushSpeed at once and then takes 8 seconds to settle back to each layer's
    // own speed, while the sprites darken.
    hub->OnStartRush.AddListener(this, kRush, [this] {
        TweenSpeeds(1.0f, 8.0f, &kRushSpeed);
        TweenTint(true);
    });
    hub->OnStartReturn.AddListener(this, kReturn, [this] { TweenSpeeds(1.0f, 8.0f, &kRushSpeed); });
    hub->OnSpawnLevel.AddListener(this, kSpawn, [this] { TweenSpeeds(1.0f, 1.0f, nullptr); });
    // Only the tint is undone here, because the speeds are already returning through the tween
    // begun at the start of the rush.
    hub->OnEndRush.AddListener(this, kEndRush, [this] { TweenTint(false); });
}

void ParallaxEffect::OnDestroy() {
    auto* hub = EventGlobalManager::Peek();
    if (!hub) return;
    hub->PassLevel.RemoveListener(this, kPass);
    hub->OnStartRush.RemoveListener(this, kRush);
    hub->OnStartReturn.RemoveListener(this, kReturn);
    hub->OnSpawnLevel.RemoveListener(this, kSpawn);
    hub->OnEndRush.RemoveListener(this, kEndRush);
}

void ParallaxEffect::Update() {
    const float dt = engine::Time::deltaTime();
    for (ParallaxElement& layer : parallaxLayers) {
        engine::GameObject* art = layer.objLayer.get();
        engine::GameObject* copy = layer.objLayerClone.get();
        if (!art || !copy) continue;
        engine::Transform* a = art->transform();
        engine::Transform* c = copy->transform();
        engine::Vector3 p = a->position();
        p.x += layer.speed * dt;
        a->SetPosition(p);
        engine::Vector3 q = c->position();
        // The copy is set exactly one tile from the art, on the side where it already is, so no
        // gap or overlap builds up over many frames. With maxWidth 20, art at 3 and the copy at
        // -17.2, the copy goes to -17.
        q.x = q.x > p.x ? p.x + layer.maxWidth : p.x - layer.maxWidth;
        c->SetPosition(q);
        // Half a tile on either side of the position gives the tile's edges, so the position is
        // taken as its centre.
        const float half = layer.maxWidth / 2;
        auto moveX = [](engine::Transform* t, float x) {
            engine::Vector3 v = t->position();
            v.x = x;
            t->SetPosition(v);
        };
        if (layer.speed > 0) {
            // With width 20 and the screen's right edge at 10, art at 20.1 has its left edge at
            // 10.1 and is out of view; the copy is at 0.1, so the art jumps to -19.9.
            if (a->position().x - half > screenMaxEdge) moveX(a, c->position().x - layer.maxWidth);
            if (c->position().x - half > screenMaxEdge) moveX(c, a->position().x - layer.maxWidth);
        } else {
            // The mirror case for leftward movement, which a speed of zero also enters. Positions
            // are read anew in each check, so the second sees what the first has moved.
            if (a->position().x + half < screenMinEdge) moveX(a, c->position().x + layer.maxWidth);
            if (c->position().x + half < screenMinEdge) moveX(c, a->position().x + layer.maxWidth);
        }
    }
}

// A null from starts at the layer's current speed. The target is always taken from speedCache, so
// factors do not pile up: a cached -2 with factor 5 aims at -10 however often it is called.
void ParallaxEffect::TweenSpeeds(float factor, float duration, const float* from) {
    for (std::size_t i = 0; i < parallaxLayers.size(); ++i) {
        ParallaxElement& layer = parallaxLayers[i];
        if (from) layer.speed = *from;
        // A running tween is left to run; the newer one runs beside it.
        engine::Tweens::Float(layer.speed, layer.speedCache * factor, duration,
                              [this, i](float v) {
                                  // The callback keeps an index and checks it, since a reference
                                  // to the element would dangle if the vector were resized during
                                  // the tween.
                                  if (i < parallaxLayers.size()) parallaxLayers[i].speed = v;
                              })
            .SetEase(engine::Ease::Linear)
            .SetLink(gameObject());
    }
}

// Black hides a sprite's own colours and white shows them unchanged. The renderers come from both
// the art and its copy, so the two halves of a layer darken together; those that are not sprites
// are skipped.
void ParallaxEffect::TweenTint(bool dark) {
    const engine::Color to = dark ? engine::Color{0, 0, 0, 1} : engine::Color::white();
    for (ParallaxElement& layer : parallaxLayers)
        for (engine::Renderer* r : layer.renderers)
            if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(r))
                engine::Tweens::ToColor([sprite] { return sprite->color(); },
                                        [sprite](engine::Color c) { sprite->SetColor(c); }, to, 0.5f)
                    .SetEase(engine::Ease::Linear)
                    .SetLink(sprite->gameObject());
}
