#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Opens web pages in the system browser. Only http and https addresses are
// passed on; anything else is refused with a warning. Without a platform
// opener (headless runs) the address is recorded and logged instead.
class Browser {
  public:
    // True when the address was handed over (or recorded).
    static bool OpenURL(const std::string& url);
    // The platform's opener (the SDL backend sets one); nullptr: record only.
    static void SetOpener(std::function<bool(const std::string&)> opener);
    // The addresses handed over so far, oldest first.
    static const std::vector<std::string>& Opened();
    static void ClearOpened();
};

}  // namespace engine
