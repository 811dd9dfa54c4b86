#pragma once

#include <functional>

// The question before a side mode's running fight is left: game time stands
// still while it is open; the answer's action sets the time scale again.
class ModeQuit {
  public:
    ModeQuit() = delete;
    static void Ask(std::function<void()> onQuit, std::function<void()> onStay);
};
