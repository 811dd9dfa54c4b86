/*
 * Runs a pooled damage number through three timed phases, then hands it back to SimplePool.
 * OnEnable restarts the cycle at each reuse; Update counts timeOut down and changes phase once it
 * is used up. The stored color carries the fade, and each Flyup step writes it to the text again.
 */
#include "game/battle/TextDamage.h"

#include <climits>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/CacheTextDamage.h"
#include "game/core/SimplePool.h"

void TextDamage::Awake() {
    color = engine::Color::white();
    if (canvas) {
        canvas->SetSortingOrder(sortingLayer);
        canvas->SetSortingLayerName(sortingLayerName);
    }
    // Read before any phase scales the object, so OnEnable can undo what the previous use left
    // behind.
    originScale = transform()->localScale();
}

void TextDamage::OnEnable() {
    color.a = 0.8f;
    if (numberText) numberText->SetColor(color);
    timeOut = timeScaleUp;
    currentState = State::ScaleUp;
    transform()->SetLocalScale(originScale);
}

void TextDamage::SetDamage(int damage) {
    if (!numberText) return;
    numberText->SetFontSize(3);
    numberText->SetText(CacheTextDamage::Get(damage));
}

void TextDamage::SetColor(engine::Color c) {
    color = c;
    if (numberText) numberText->SetColor(color);
}

void TextDamage::SetCritical(bool critical) {
    if (numberText) numberText->SetColor(critical ? engine::Color::yellow() : engine::Color::white());
}

void TextDamage::SetText(const std::string& text) {
    if (numberText) numberText->SetText(text);
}

int TextDamage::ToShown(double damage) {
    // NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(damage)) return 0;
    double t = std::trunc(damage);
    // The limits are tested as doubles before the cast: 12.9 gives 12, -3.7 gives -3 and 3e9 gives
    // INT_MAX.
    if (t >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (t <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(t);
}

void TextDamage::Rise(float dy) {
    engine::Vector3 p = transform()->position();
    p.y += dy;
    transform()->SetPosition(p);
}

void TextDamage::Update() {
    const float dt = engine::Time::deltaTime();
    // A phase change takes an update of its own, in which nothing scales, moves or fades.
    if (timeOut <= 0.0f) {
        switch (currentState) {
            case State::ScaleUp:
                currentState = State::ScaleDown;
                timeOut = timeScaleDown;
                break;
            case State::ScaleDown:
                currentState = State::Flyup;
                timeOut = timeFlyup;
                break;
            case State::Flyup:
                SimplePool::Despawn(gameObject());
                return;
        }
        return;
    }
    timeOut -= dt;
    engine::Transform* t = transform();
    switch (currentState) {
        case State::ScaleUp:
            // With the default speed and time this adds about 2.0 x 0.1 = 0.2 to x and y, which
            // ScaleDown takes off again.
            t->SetLocalScale(t->localScale() + CACHE_SALE_NORMAL * (speedScaleUp * dt));
            Rise(speedFlyup * 0.5f * dt);
            break;
        case State::ScaleDown:
            t->SetLocalScale(t->localScale() - CACHE_SALE_NORMAL * (speedScaleDown * dt));
            Rise(speedFlyup * 0.5f * dt);
            break;
        case State::Flyup:
            Rise(speedFlyup * dt);
            // The rate would take a full 1.0 off alpha over timeFlyup, so from 0.8 the text is
            // gone after about 0.4 of the default 0.5 seconds.
            color.a -= dt / timeFlyup;
            if (numberText) numberText->SetColor(color);
            break;
    }
}
