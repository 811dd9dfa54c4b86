#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Random.h"
#include "game/config/enums/EnumTraits.h"

// List shuffling on the seeded source and strict enumeration parsing.
class Vexu {
  public:
    Vexu() = delete;
    // In place: for n from the count down to 2, element n - 1 swaps with a
    // uniform random index below n.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        for (std::size_t n = list.size(); n > 1; --n) std::swap(list[n - 1], list[engine::Random::Index(n)]);
    }
    // The member named by the text, ignoring case; none when it names no
    // member (no fallback: the caller decides).
    template <TableEnum T>
    static std::optional<T> ParseEnum(std::string_view text) {
        T out{};
        if (!EnumTryParse(text, out)) return std::nullopt;
        return out;
    }
};
