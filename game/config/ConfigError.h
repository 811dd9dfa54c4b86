#pragma once

#include <stdexcept>
#include <string>

// One fault found in an authored table: the file, the row (e.g.
// "ListHeroes[12]" or "ListHeroes[12].MainAttack"; empty for a top-level
// field), the field (e.g. "Rarity" or "UpgradeList[3]"; empty for a
// file-level fault) and the reason. Collected by ConfigReader, and
// throwable where a caller wants to stop at the first fault.
class ConfigError : public std::runtime_error {
  public:
    ConfigError(std::string file, std::string row, std::string field, std::string reason);

    const std::string& File() const { return file_; }
    const std::string& Row() const { return row_; }
    const std::string& Field() const { return field_; }
    const std::string& Reason() const { return reason_; }
    // "File.json: Row.Field: reason" (the empty parts left out).
    std::string Message() const { return what(); }

    static std::string Format(const std::string& file, const std::string& row, const std::string& field,
                              const std::string& reason);

  private:
    std::string file_;
    std::string row_;
    std::string field_;
    std::string reason_;
};
