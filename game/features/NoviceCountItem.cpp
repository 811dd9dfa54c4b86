/*
 * Switches a pip between three looks; Active and Deactive both turn the object on first, so either
 * can follow Disable.
 */
#include "game/features/NoviceCountItem.h"

#include "engine/objects/GameObject.h"

void NoviceCountItem::Active() {
    gameObject()->SetActive(true);
    if (objActive) objActive->SetActive(true);
}

void NoviceCountItem::Deactive() {
    gameObject()->SetActive(true);
    if (objActive) objActive->SetActive(false);
}

void NoviceCountItem::Disable() {
    gameObject()->SetActive(false);
}
