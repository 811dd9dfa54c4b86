#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/PrefsStore.h"
#include "support/TempDir.h"

namespace testing_support {

// A fresh store file in a temporary folder, made the current store for the
// object's lifetime (the previous one comes back afterwards). Layers that
// cache store values see the change of store and start over. Hold it as a
// member beside other fixtures (a headless app) or on the stack.
class PrefsFixture {
  public:
    PrefsFixture();
    ~PrefsFixture();
    PrefsFixture(const PrefsFixture&) = delete;
    PrefsFixture& operator=(const PrefsFixture&) = delete;

    engine::PrefsStore& Store() { return *store_; }
    const std::filesystem::path& File() const { return file_; }
    const TempDir& Dir() const { return dir_; }

    // Closes the store and opens the same file again as a new current store,
    // as a restart of the game would.
    void Reopen();
    // Closes the store without opening it again (the file stays); the next
    // Reopen opens it. The current store is a memory store meanwhile.
    void Close();

  private:
    TempDir dir_;
    std::filesystem::path file_;
    std::shared_ptr<engine::PrefsStore> store_;
    std::shared_ptr<engine::PrefsStore> previous_;
};

}  // namespace testing_support
