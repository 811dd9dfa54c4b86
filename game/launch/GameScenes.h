#pragma once

// The game's four scenes by build index: SPLASH 0, MAIN 1, TRAINING 2,
// ELEMENT 3. Each builder lays out its scene's objects.
class GameScenes {
  public:
    static constexpr int Count = 4;
    // Registers the builders with the running application's scene manager.
    static void Register();

    static void BuildSplash();
    static void BuildMain();
    static void BuildTraining();
    static void BuildElement();
};
