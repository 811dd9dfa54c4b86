#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/events/Signal.h"
#include "game/config/enums/KEY_LOCALIZATION.h"

class CsvRecordReader;

// The identity hash of a text key: lookups probe by the key's number.
struct KeyLocalizationEnumComparer {
    std::size_t operator()(KEY_LOCALIZATION key) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(key));
    }
};

// The text table: every visible text by KEY_LOCALIZATION and language,
// parsed once from the text resource "Localization" (a header "KEY" plus one
// column per language, then one row per key) and the selected language,
// kept in the plain preference "Language". Static; main thread only.
//
//   Localization::LoadCSV(*engine::Resources::LoadText("Localization"), true);
//   label->SetText(Localization::Get(KEY_LOCALIZATION::ConfirmLb));
//   Localization::SetLanguage("Vietnamese");
class Localization {
  public:
    // Texts of one key, one per language column; absent where the row was short.
    using Texts = std::vector<std::optional<std::string>>;
    using Dictionary = std::unordered_map<KEY_LOCALIZATION, Texts, KeyLocalizationEnumComparer>;
    // Resource name to its bytes; nullopt when there is no such resource.
    using LoadFunction = std::function<std::optional<std::string>(std::string_view name)>;

    Localization() = delete;

    // Parses a table (merge: add its languages and rows to the loaded table).
    // False, with an error logged, when there is no data or the header names
    // no language. Rows whose key is no member are skipped with a warning
    // naming their line; so are the other faults of a row (a text that is
    // not UTF-8 is read as Latin-1, a duplicate key's later row wins), a
    // quoted cell running over many lines or to the end of the data, and a
    // header without rows. Of each kind of warning the first few are logged,
    // then a count.
    static bool LoadCSV(std::string_view bytes, bool merge = false);
    // Reads the named resource (through loadFunction when set) and parses it;
    // false with an error when it cannot be read.
    static bool LoadResource(std::string_view name = "Localization", bool merge = true);

    // The key's text in the selected language; an empty or missing
    // translation gives the first language's text, a key without a row its
    // member name (also when no table could be loaded).
    static std::string Get(KEY_LOCALIZATION key);
    // The same for a member name (any case); a text that names no member,
    // "NONE" included, comes back unchanged.
    static std::string Get(std::string_view key);

    // The selected language name; when none is selected yet, the preference
    // "Language" (default "English") is selected first.
    static std::string language();
    // Selects a language by column name, stores it in the preference and
    // raises onLocalize. An empty name forgets the preference; a name no
    // column has leaves the preference alone (lookups then use the first
    // language). True when a column was selected.
    static bool SetLanguage(std::string_view name);

    // Column names of the loaded table, in column order.
    static const std::vector<std::string>& knownLanguages();
    static const Dictionary& dictionary();
    static bool localizationHasBeenSet();
    // Raised after every load and language selection.
    static engine::Signal<>& onLocalize();

    // An optional loader used instead of engine::Resources.
    static LoadFunction loadFunction;

    // Forgets the table, the language and the loader (tests).
    static void Reset();

  private:
    static void LoadLazily();
    // The records read after the header (rows skipped with a warning count).
    static int ReadRows(CsvRecordReader& reader, const std::vector<int>& columnOfCell, bool merging);
};
