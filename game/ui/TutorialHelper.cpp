#include "game/ui/TutorialHelper.h"

#include "game/ui/GUIManager.h"
#include "game/ui/UIPanel.h"

std::function<bool(Tutorial)> TutorialHelper::doneQuery;

bool TutorialHelper::IsShowingTut() {
    GUIManager* gui = GUIManager::Peek();
    UIPanel* popup = gui ? gui->GetPanel(UI_PANEL::PopupTutorial) : nullptr;
    return popup && popup->gameObject()->activeInHierarchy();
}

bool TutorialHelper::IsDone(Tutorial tut) {
    return doneQuery ? doneQuery(tut) : true;
}

void TutorialHelper::DismissTutorial() {
    if (!IsShowingTut()) return;
    if (GUIManager* gui = GUIManager::Peek()) gui->DismissPanelByID(UI_PANEL::PopupTutorial);
}
