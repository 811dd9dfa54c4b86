#pragma once

#include <string>

namespace engine {

// The system clipboard as a local stand-in: the text put there is logged and
// kept for this run (tests read it). Main thread only.
class Clipboard {
  public:
    static void SetText(const std::string& text);
    static const std::string& Text();
    static void Reset();
};

}  // namespace engine
