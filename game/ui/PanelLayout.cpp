#include "game/ui/PanelLayout.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UIPanel.h"

void PanelLayout::RootCanvas(engine::ui::Builder& b, UIPanel& panel, bool withGroup) {
    engine::ui::Canvas* canvas = nullptr;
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
    engine::Transform* label = b.node().transform()->Find("Label");
    return label ? label->gameObject()->GetComponent<engine::ui::Text>() : b.Get<engine::ui::Text>();
}

void PanelLayout::Caption(engine::ui::Builder& b, std::string_view key, int fontSize) {
    const std::string k(key);
    b.Children([&] {
        b.Text("Label")
            .Stretch()
            .FontSize(fontSize)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .With<UILocalize>([&k](UILocalize& l) { l.SetKey(k); });
    });
}

void PanelLayout::ScreenFrame(engine::ui::Builder& b, UIPanel& panel, std::uint32_t backdrop,
                              std::string_view titleKey, std::uint32_t titleColour,
                              engine::ui::Out<engine::ui::Button> close) {
    RootCanvas(b, panel);
    b.Image("Background").Stretch().Color(backdrop);
    const std::string k(titleKey);
    b.Text("Title")
        .Size(700, 90)
        .Pos(-560, 480)
        .FontSize(60)
        .Bold()
        .Align(engine::ui::Left)
        .TextColor(titleColour)
        .RaycastTarget(false)
        .With<UILocalize>([&k](UILocalize& l) { l.SetKey(k); });
    b.Button("Close", close).Size(100, 100).Pos(880, 470).Color(0xB33A3AFF).Label("X").FontSize(50);
}

void PanelLayout::Rebind(engine::ui::Button* button, std::function<void()> fn) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(fn));
}
