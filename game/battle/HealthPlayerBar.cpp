/*
 * Draws a player unit's health bar from two child sprites and moves it in front of or behind the
 * units. InitFirst has to run before Init, since it finds the sprites and settles the novice flag
 * that Init reads. Each hit sets a one-second timer that Update counts down.
 */
#include "game/battle/HealthPlayerBar.h"

#include "engine/objects/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/InterfacePlayerController.h"

void HealthPlayerBar::InitFirst(engine::Behaviour* owner) {
    AbsHealthBar::InitFirst(owner);
    auto* view = dynamic_cast<InterfacePlayerController*>(owner);
    // A missing view or controller leaves the flag false, so the unit is handled as a hero.
    _isNovice = view && view->playerController && view->playerController->ID() <= 11;
    engine::Transform* t = transform();
    if (t->childCount() > 0)
        imgHealthBg = t->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
    if (t->childCount() > 1)
        imgHealthProgess = t->GetChild(1)->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (imgHealthBg) imgHealthBg->SetColor(engine::Color::white());
    if (imgHealthProgess) imgHealthProgess->SetColor(engine::Color::green());
}

void HealthPlayerBar::Init() {
    AbsHealthBar::Init();
    // A novice's bar keeps the sorting orders it already has.
    if (!_isNovice) DeactiveHero();
}

void HealthPlayerBar::TakeDamage(double currentHp, double maxHp) {
    AbsHealthBar::TakeDamage(currentHp, maxHp);
    timeShowHpBar = 1.0f;
}

void HealthPlayerBar::ActiveHero() {
    if (imgHealthBg) imgHealthBg->SetSortingOrder(1);
    if (imgHealthProgess) imgHealthProgess->SetSortingOrder(2);
}

void HealthPlayerBar::DeactiveHero() {
    if (imgHealthBg) imgHealthBg->SetSortingOrder(-2);
    if (imgHealthProgess) imgHealthProgess->SetSortingOrder(-1);
}

void HealthPlayerBar::Update() {
    CountDownShown(timeShowHpBar);
}
