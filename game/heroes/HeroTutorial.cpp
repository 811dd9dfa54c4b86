/*
 * Compares the running tutorial with the one a screen asks about, and moves it on only when
 * tutorial and step both match.
 */
#include "game/heroes/HeroTutorial.h"

#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"

bool HeroTutorial::Showing(Tutorial tut) {
    return TutorialHelper::IsShowingTut() && TutorialHelper::ShowingTut() == tut;
}

bool HeroTutorial::At(Tutorial tut, std::initializer_list<int> steps) {
    if (!Showing(tut)) return false;
    const int step = TutorialHelper::ShowingStep();
    for (int s : steps)
        if (s == step) return true;
    return false;
}

bool HeroTutorial::Advance(Tutorial tut, std::initializer_list<int> steps) {
    if (!At(tut, steps)) return false;
    PopupTutorial::NextStep();
    return true;
}

void HeroTutorial::Target(TutObj id, engine::GameObject* go) {
    // Peek may return null; the target is then dropped, not kept for later.
    if (TutorialHelper* helper = TutorialHelper::Peek()) helper->Register(id, go);
}
