#pragma once

#include <string>

namespace engine {

// Culture-free number texts.
class NumberFormat {
  public:
    // The "{0:n0}" form: digits grouped in threes with ",", no decimals
    // (1234567 -> "1,234,567", -1200 -> "-1,200").
    static std::string Grouped(int value);
    static std::string Grouped(long value);
    static std::string Grouped(long long value);
    // Rounded to a whole number, halves away from zero (2.5 -> "3");
    // "NaN", "Infinity", "-Infinity" for the special values.
    static std::string Grouped(double value);

    // Shortest text that reads back as the same value, always with '.'
    // ("0.1", "3", "1e+20"); "NaN", "Infinity", "-Infinity" for the special values.
    static std::string FormatInvariant(double value);
    static std::string FormatInvariant(float value);
};

}  // namespace engine
