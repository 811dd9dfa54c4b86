#pragma once

// Every screen, popup and bar the navigator can open by its id. A new panel
// is its class in its feature's or mode's folder plus one line in
// GamePanels.cpp; a shortcut or tutorial step that opens it by id then finds
// it without the caller ever naming the class.
class GamePanels {
  public:
    GamePanels() = delete;
    // Registers each panel's template under its id in the default panel list
    // (PanelInstance::Register), at start-up before the first panel opens.
    static void Register();
};
