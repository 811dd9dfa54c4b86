#pragma once

#include <cstdint>
#include <string>

// Booleans and 64-bit integers over the protected 32-bit integers.
class PrefsExtensions {
  public:
    PrefsExtensions() = delete;

    // Stored as 1 or 0.
    static void SetBool(const std::string& name, bool booleanValue, bool isPush);
    // True only for a stored 1 (a stored 2 reads false).
    static bool GetBool(const std::string& name, bool defaultValue);

    // The low and the high 32 bits as two signed 32-bit integers.
    static void SplitLong(std::int64_t input, int& lowBits, int& highBits);
    // key + "_lowBits" and key + "_highBits", written in one store transaction.
    static void SetLong(const std::string& key, std::int64_t value, bool isPush);
    // high << 32 | low taken as unsigned; each half defaults to that half of defaultValue.
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
};
