/*
 * Keeps each shared file, subject and text in one process-wide list in call order, logging only
 * the file path; Shared returns that live list, which Reset empties.
 */
#include "engine/platform/ShareSheet.h"

#include "engine/platform/Log.h"

namespace engine {

namespace {

std::vector<ShareSheet::Share>& List() {
    static std::vector<ShareSheet::Share> list;
    return list;
}

}  // namespace

void ShareSheet::Open(const std::filesystem::path& file, const std::string& subject,
                      const std::string& text) {
    List().push_back({file, subject, text});
    Log("share: " + file.string());
}

const std::vector<ShareSheet::Share>& ShareSheet::Shared() {
    return List();
}

void ShareSheet::Reset() {
    List().clear();
}

}  // namespace engine
