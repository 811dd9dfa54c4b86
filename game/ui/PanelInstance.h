#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Builder.h"
#include "game/config/enums/UI_PANEL.h"

// The panel template list: for each panel id, the registered engine
// template that builds it. The later entry for an id wins.
//
//   PanelInstance::Register<PopupWarning>(UI_PANEL::PopupWarning);
class PanelInstance {
  public:
    struct Entry {
        UI_PANEL id = UI_PANEL::NONE;
        std::string templateName;
    };
    std::vector<Entry> Instances;

    // The template name of the last entry for id; nullptr when none.
    const std::string* Find(UI_PANEL id) const;
    void Add(UI_PANEL id, std::string templateName);

    // The list every new GUIManager starts from.
    static PanelInstance& Default();
    // Registers T's template (a root carrying a T laid out by T::Build) under
    // "Panel.<id>" and adds it to the default list; returns the name.
    template <typename T>
    static std::string Register(UI_PANEL id);
    // The template name used for a panel id.
    static std::string TemplateName(UI_PANEL id);
};

template <typename T>
std::string PanelInstance::Register(UI_PANEL id) {
    std::string name = TemplateName(id);
    engine::ui::Builder::RegisterTemplate(name, [](engine::ui::Builder& b) {
        T* panel = b.node().AddComponent<T>();
        if (panel) panel->Build(b);
    });
    Default().Add(id, name);
    return name;
}
