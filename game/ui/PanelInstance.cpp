/*
 * Maps panel ids to template names in a plain list that Register fills and Find searches.
 */
#include "game/ui/PanelInstance.h"

const std::string* PanelInstance::Find(UI_PANEL id) const {
    // Searching from the back lets a later Add override an earlier one.
    for (auto it = Instances.rbegin(); it != Instances.rend(); ++it)
        if (it->id == id) return &it->templateName;
    // A found pointer aims into Instances, so a later Add may invalidate it.
    return nullptr;
}

void PanelInstance::Add(UI_PANEL id, std::string templateName) {
    Instances.push_back(Entry{id, std::move(templateName)});
}

PanelInstance& PanelInstance::Default() {
    static PanelInstance list;
    return list;
}

std::string PanelInstance::TemplateName(UI_PANEL id) {
    return "Panel." + std::string(EnumName(id));
}
