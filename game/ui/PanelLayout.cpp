/*
 * Helpers the panels call while building their widgets and wiring their buttons.
 */
#include "game/ui/PanelLayout.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/UIPanel.h"

void PanelLayout::RootCanvas(engine::ui::Builder& b, UIPanel& panel, bool withGroup) {
    engine::ui::Canvas* canvas = nullptr;
    // The builder hands back the component it added, which lets the panel keep it without a
    // search.
    b.AddCanvas(0, &canvas);
    panel.Root = canvas;
    if (withGroup) {
        engine::ui::CanvasGroup* group = nullptr;
        b.AddGroup(&group);
        panel.RootGraphic = group;
    }
}

engine::ui::Text* PanelLayout::LabelOf(engine::ui::Builder& b, const std::string& text) {
    b.Label(text);
    // The search covers the current widget, so call this right after building it; without a
    // "Label" child the widget's own text is returned.
    engine::Transform* label = b.node().transform()->Find("Label");
    return label ? label->gameObject()->GetComponent<engine::ui::Text>() : b.Get<engine::ui::Text>();
}

void PanelLayout::Rebind(engine::ui::Button* button, std::function<void()> fn) {
    if (!button) return;
    // Clearing first keeps repeated calls from stacking actions, so one tap runs only the latest.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(fn));
}
