#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The system share sheet as a local stand-in: a share is logged and kept in
// this run's list (tests read it). Main thread only.
class ShareSheet {
  public:
    struct Share {
        std::filesystem::path file;
        std::string subject;
        std::string text;
    };
    static void Open(const std::filesystem::path& file, const std::string& subject, const std::string& text);
    static const std::vector<Share>& Shared();
    static void Reset();
};

}  // namespace engine
