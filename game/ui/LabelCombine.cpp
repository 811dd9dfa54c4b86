/*
 * Passes text to a Text component, found on its own object when unset.
 */
#include "game/ui/LabelCombine.h"

#include "engine/ui/Text.h"

void LabelCombine::Awake() {
    if (!txt) txt = GetComponent<engine::ui::Text>();
}

void LabelCombine::Init(const std::string& text) {
    if (txt) txt->SetText(text);
}
