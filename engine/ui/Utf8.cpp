/*
 * Sanitize does the full validation; Count and PrefixBytes only tell continuation bytes (10xxxxxx)
 * from the rest, so they rely on valid text.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui::utf8 {

std::string Sanitize(std::string_view text, int* dropped) {
    std::string out;
    out.reserve(text.size());
    int bad = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = SequenceLength(lead);
        bool ok = !(lead >= 0x80 && n == 1) && i + n <= text.size();
        // The mask keeps the lead byte's payload bits: C3 A9 has n = 2 and mask 0x1F, giving 3,
        // then (3 << 6) | 0x29 = 0xE9.
        char32_t cp = n == 1 ? lead : (lead & (0x7F >> n));
        for (std::size_t k = 1; ok && k < n; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        // No overlong forms, surrogates or values past U+10FFFF.
        if (ok) {
            const char32_t minimum = n == 2 ? 0x80 : n == 3 ? 0x800 : n == 4 ? 0x10000 : 0;
            ok = cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (ok) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            ++bad;
            // Moves on by one byte only, so a good character after a broken lead survives: E2 41
            // loses E2 and keeps 41.
            ++i;
        }
    }
    if (dropped) *dropped = bad;
    return out;
}

int Count(std::string_view text) {
    int n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::size_t PrefixBytes(std::string_view text, int n) {
    std::size_t i = 0;
    int seen = 0;
    while (i < text.size()) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Tested only where a character starts, so the nth character's continuation bytes are
            // included.
            if (seen == n) return i;
            ++seen;
        }
        ++i;
    }
    return text.size();
}

}  // namespace engine::ui::utf8
