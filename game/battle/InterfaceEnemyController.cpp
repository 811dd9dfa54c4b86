/*
 * Prepares an enemy's looks in two steps: InitFirst ties the view to its unit, and Init restores
 * tint, visibility, sprite and bar for a new life. A mini-boss may swap its bar for one that a
 * screen offers over the event hub, so healthBar can change between lives. TakeDamage forwards to
 * the bar and starts a flash that Update ends.
 */
#include "game/battle/InterfaceEnemyController.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/AbsHealthBar.h"
#include "game/battle/EnemyParameter.h"
#include "game/battle/HealthBossBar.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"

void InterfaceEnemyController::InitFirst(AbsEnemyController* unit) {
    enemycontroller = unit;
    // A mini-boss's bar is left unbound here, because Init chooses between the screen's bar and
    // its own and binds the choice.
    if (healthBar && unit && !unit->isMiniBoss) healthBar->InitFirst(unit);
    isInitFirst = true;
}

void InterfaceEnemyController::Init() {
    ChangeColorEnemy(engine::Color::white());
    SetStateVisable(true);
    SetBlink(0.0f);
    _curDmgFxTime = 0.0f;
    if (enemycontroller && enemycontroller->isMiniBoss) {
        if (indexTextureUse >= 0 && indexTextureUse < static_cast<int>(texture.size()) && renderEnemy)
            renderEnemy->SetSprite(texture[static_cast<std::size_t>(indexTextureUse)]);
        // The boss bar of the current screen, else the template's own.
        if (!ownHealthBar) ownHealthBar = healthBar;
        // By now ownHealthBar holds the template's bar; healthBar alone would lose it once a
        // screen's bar is put there.
        AbsHealthBar* screenBar = ScreenBossBar();
        if (screenBar && ownHealthBar) ownHealthBar->SetStateHpBar(false);
        healthBar = screenBar ? screenBar : ownHealthBar;
        if (healthBar) {
            // A bar that has no mGameObj yet is bound to the unit before its reset.
            if (!healthBar->mGameObj) healthBar->InitFirst(enemycontroller);
            healthBar->ResetHP();
        }
    } else {
        if (healthBar) healthBar->Init();
        // One sprite per element; an element past the list keeps the first.
        int e = enemycontroller ? static_cast<int>(enemycontroller->enemyParameter->Element()) - 1 : 0;
        // Element code 3 gives e = 2, the third sprite; code 0 gives -1 and falls back to the
        // first.
        if (renderEnemy && !texture.empty())
            renderEnemy->SetSprite(texture[e >= 0 && e < static_cast<int>(texture.size()) ? e : 0]);
    }
    isInit = true;
}

AbsHealthBar* InterfaceEnemyController::ScreenBossBar() {
    // The element screen's bar comes with that screen; until then its modes keep the template's.
    if (Context::modePlay != MODE_PLAY::NORMAL_MODE) return nullptr;
    EventGlobalManager* hub = EventGlobalManager::Peek();
    if (!hub) return nullptr;
    BossBarSlot slot;
    // The slot is filled while the event is raised; an empty group afterwards means no screen
    // offered a bar.
    hub->OnAskBossBar.Raise(slot);
    return slot.group ? HealthBossBar::On(*slot.group, slot.fill) : nullptr;
}

void InterfaceEnemyController::TakeDamage(float currentHp, float maxHp) {
    if (!isInit || !isInitFirst) return;
    if (healthBar) healthBar->TakeDamage(currentHp, maxHp);
    // A hit during a flash restarts the full time rather than adding to it.
    _curDmgFxTime = _timeFxDmg;
    SetBlink(1.0f);
}

void InterfaceEnemyController::Update() {
    if (_curDmgFxTime <= 0.0f) return;
    _curDmgFxTime -= engine::Time::deltaTime();
    if (_curDmgFxTime <= 0.0f) SetBlink(0.0f);
}

void InterfaceEnemyController::ChangeColorEnemy(engine::Color c) {
    if (renderEnemy) renderEnemy->SetColor(c);
}

void InterfaceEnemyController::SetStateVisable(bool visible) {
    if (renderEnemy) renderEnemy->SetEnabled(visible);
}

float InterfaceEnemyController::BlinkStrength() const {
    return renderEnemy && renderEnemy->sharedMaterial()
               ? renderEnemy->sharedMaterial()->GetFloat("_BlinkStrength")
               : 0.0f;
}

void InterfaceEnemyController::SetBlink(float strength) {
    if (renderEnemy) renderEnemy->material()->SetFloat("_BlinkStrength", strength);
}
