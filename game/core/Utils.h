#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

// Small shared operations: number texts, counters tweened on a label, bit
// sets of claimed rewards, and the list helpers the saved parts use.
class Utils {
  public:
    Utils() = delete;

    // Grouped thousands, no decimals (a double rounded): 1234567 -> "1,234,567".
    static std::string ToFormatString(int value);
    static std::string ToFormatString(std::int64_t value);
    static std::string ToFormatString(double value);
    // The count label of a reward: "x1,200".
    static std::string ToQuantityString(std::int64_t value);
    // Ship tiers 0..3 as "I".."IV"; any other value the empty text.
    static std::string GetRomanNumeralsForShipTier(int tier);

    // Counts from start to end on the label over duration seconds, each step
    // the value rounded toward zero as a plain integer.
    static engine::Tween ChangeText(engine::ui::Text* text, int start, int end, float duration);
    // The same filling "{0}" of format with the value written with one decimal.
    static engine::Tween ChangeText(engine::ui::Text* text, float start, float end, float duration,
                                    const std::string& format);
    // The image's fill from start to end, clamped to 0..1.
    static engine::Tween ChangeImageFill(engine::ui::Image* image, float start, float end, float duration);
    // The rectangle's width to end, its height kept.
    static engine::Tween ChangeImageWidth(engine::ui::RectTransform* rect, float end, float duration);

    // Bit (index mod 32) / (index mod 64) set or tested.
    static int RaiseFlag(int value, int index);
    static bool CheckFlag(int value, int index);
    static std::int64_t RaiseFlagLong(std::int64_t value, int index);
    static bool CheckFlagLong(std::int64_t value, int index);

    // Absent (null) or without entries.
    template <typename C>
    static bool CheckIsNullOrEmpty(const C* collection) {
        return !collection || collection->empty();
    }
    // The same number of elements, equal position by position.
    template <typename T>
    static bool Compare(const std::vector<T>& a, const std::vector<T>& b) {
        return a == b;
    }
    // A shallow copy in the same order.
    template <typename T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }
    // The last element; the default value when absent or empty.
    template <typename T>
    static T GetLast(const std::vector<T>* list) {
        return CheckIsNullOrEmpty(list) ? T{} : list->back();
    }
    // An element at a uniform random index of the seeded source; the default
    // value when absent or empty.
    template <typename T>
    static T GetRandom(const std::vector<T>* list) {
        return CheckIsNullOrEmpty(list) ? T{} : (*list)[engine::Random::Index(list->size())];
    }
    // One element chosen uniformly at random (the default value when empty).
    template <typename T>
    static T PickRandom(std::vector<T> sequence) {
        if (sequence.empty()) return T{};
        engine::Random::Shuffle(sequence);
        return sequence.front();
    }
};
