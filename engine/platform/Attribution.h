#pragma once

#include <string>

namespace engine {

// The install-attribution service as a local stand-in: started with a
// developer key (never logged), it reports an install id derived from the
// device id. Main thread only.
class Attribution {
  public:
    static void SetDebugLog(bool on);
    static void Init(const std::string& devKey, const std::string& appId);
    static void Start();
    static bool Started();
    // Empty until started.
    static std::string InstallId();
    static void Reset();
};

}  // namespace engine
