#pragma once

#include <string>

namespace engine {

// The crash-report service as a local stand-in: it keeps the user id that
// reports would carry. Main thread only.
class CrashReports {
  public:
    static void SetUserId(const std::string& id);
    static const std::string& UserId();
    static void Reset();
};

}  // namespace engine
