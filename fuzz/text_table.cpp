// The text table loader (header, language columns, rows by key) on
// arbitrary bytes, then a lookup of every key it kept.
#include "FuzzSupport.h"
#include "game/ui/Localization.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Localization::Reset();
    // The first byte: load on its own, or merged over a table already loaded.
    const bool merge = size > 0 && (data[0] & 1);
    if (merge) Localization::LoadCSV("KEY,English\nOk,OK\n", false);
    std::string_view text = fuzz::Text(data, size);
    if (size > 0) text.remove_prefix(1);
    Localization::LoadCSV(text, merge);
    for (const auto& [key, texts] : Localization::dictionary()) (void)Localization::Get(key);
    if (!Localization::knownLanguages().empty())
        Localization::SetLanguage(Localization::knownLanguages().back());
    return 0;
}
