#pragma once

#include <stdexcept>
#include <string>

// A stored value that cannot be decoded (not JSON of the expected shape, or
// not a date in the exact form). The stored text is left as it was.
class SavedDataError : public std::runtime_error {
  public:
    SavedDataError(std::string key, const std::string& reason)
        : std::runtime_error("Saved value " + key + " cannot be read: " + reason), key_(std::move(key)) {}

    const std::string& Key() const { return key_; }

  private:
    std::string key_;
};
