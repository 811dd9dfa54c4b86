#pragma once

// The game's five scenes by build index: SPLASH 0, MAIN 1, TRAINING 2,
// ELEMENT 3, PREVIEW 4 (a hero's attack pattern against dummies). Each
// builder lays out its scene's objects.
class GameScenes {
  public:
    static constexpr int Count = 5;
    // Registers the builders with the running application's scene manager.
    static void Register();

    static void BuildSplash();
    static void BuildMain();
    static void BuildTraining();
    static void BuildElement();
    static void BuildPreview();
};
