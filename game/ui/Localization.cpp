/*
 * Keeps one table of texts, a row per key and a column per language, and returns the text for the
 * selected language. The first Get loads the table, unless LoadCSV or LoadResource was called
 * before; LoadCSV reads the header and picks the language, ReadRows fills the rows, and
 * RaiseChange tells the listeners. All of it works on a single shared State. A missing text falls
 * back to the first language and an unknown key to its own name, so callers get a string even when
 * loading failed.
 */
#include "game/ui/Localization.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Utf8.h"
#include "game/ui/CsvRecordReader.h"

namespace {

constexpr std::string_view kPrefKey = "Language";
constexpr std::string_view kResource = "Localization";

struct State {
    std::vector<std::string> languages;
    Localization::Dictionary dictionary;
    std::string language;
    // -1 means not resolved yet; the next Get looks the column up from language.
    int languageIndex = -1;
    // Also set after a failed lazy load, so that Get does not read the resource again on each
    // call.
    bool hasBeenSet = false;
    // True while onLocalize listeners run. It stops a nested announcement and turns a load made by
    // a listener into a merge.
    bool merging = false;
    bool reportedNoData = false;
    engine::Signal<> onLocalize;

    State() { dictionary.reserve(650); }
};

// Built on first use, so it is ready even for code that runs during static initialization.
State& S() {
    static State state;
    return state;
}

// Accepts an optional sign and then digits only: "12" and "-5" are numbers, "-" and "" are not.
// Used to keep numeric cells from being taken as text keys.
bool IsNumber(std::string_view s) {
    if (s.empty()) return false;
    std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return false;
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i), s.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

int ColumnOf(const std::vector<std::string>& languages, std::string_view name) {
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == name) return static_cast<int>(i);
    return -1;
}

// A quoted cell longer than this many lines is likely a stray double quote.
constexpr int kRunawayQuoteLines = 5;

// The warnings of one load: the first few of each kind are logged, the rest
// only counted and summed up at the end, so a table of a million bad rows
// does not print a million lines.
class LoadWarnings {
  public:
    static constexpr int kFirst = 5;

    // Counts per kind. With 7 duplicate keys, 5 are logged here and the destructor reports 2 more,
    // 7 in all.
    void Add(const char* kind, std::string message) {
        int& n = counts_[kind];
        if (++n <= kFirst) engine::LogWarning(message);
    }
    ~LoadWarnings() {
        for (const auto& [kind, n] : counts_)
            if (n > kFirst)
                engine::LogWarning(
                    fmt::format("Localization: {} more {} not listed ({} in all)", n - kFirst, kind, n));
    }

  private:
    std::map<std::string, int> counts_;
};

// A stray double quote makes the record rules read on to the next quote,
// maybe to the end of the table: say where it opened.
void WarnOfRunawayQuote(const CsvRecordReader& reader, LoadWarnings& warnings) {
    if (reader.quoteOpenAtEnd())
        warnings.Add(
            "runaway quoted cells",
            fmt::format("Localization: line {}: a quoted cell opened here is still open at the end of the "
                        "table ({} lines); the rows after it are lost (a stray double quote?)",
                        reader.quoteLine(), reader.quoteLines()));
    else if (reader.quoteLines() > kRunawayQuoteLines)
        warnings.Add(
            "runaway quoted cells",
            fmt::format("Localization: line {}: a quoted cell opened here takes {} lines, to line {} "
                        "(a stray double quote?)",
                        reader.quoteLine(), reader.quoteLines(),
                        reader.quoteLine() + reader.quoteLines() - 1));
}

// The text as UTF-8: a text that is not (a table saved as Latin-1, say) is
// read as Latin-1, which any byte is, with a warning naming its line.
std::string AsUtf8(const std::string& text, int line, std::string_view key, LoadWarnings& warnings) {
    int dropped = 0;
    // Run only for the count of dropped bytes; the cleaned text it returns is not used.
    engine::ui::utf8::Sanitize(text, &dropped);
    if (dropped == 0) return text;
    warnings.Add(
        "texts that are not UTF-8",
        fmt::format("Localization: line {}: a text of '{}' is not valid UTF-8 (is the table saved as "
                    "Latin-1?); read as Latin-1",
                    line, key));
    std::string out;
    // Twice the size is the worst case, as each byte from 0x80 up becomes two.
    out.reserve(text.size() * 2);
    for (unsigned char c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            // The top two bits go into the first byte and the low six into the second: 0xE9
            // becomes 0xC3 0xA9, which is é in UTF-8.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// A listener that changes the language or loads a table comes back here while the flag is set and
// returns, which prevents endless recursion.
void RaiseChange() {
    State& s = S();
    if (s.merging) return;
    s.merging = true;
    s.onLocalize.Emit();
    s.merging = false;
}

}  // namespace

Localization::LoadFunction Localization::loadFunction;

// An empty input or a header without a language returns false before the state is touched, so the
// texts loaded earlier stay in use.
bool Localization::LoadCSV(std::string_view bytes, bool merge) {
    State& s = S();
    if (bytes.empty()) {
        engine::LogError("Localization: the text table is empty; texts show their keys");
        return false;
    }
    CsvRecordReader reader(bytes);
    const std::vector<std::string>* headerCells = reader.ReadRecord();
    if (!headerCells || headerCells->size() < 2) {
        if (reader.quoteOpenAtEnd()) {
            LoadWarnings warnings;
            WarnOfRunawayQuote(reader, warnings);
        }
        engine::LogError("Localization: the text table's header names no language; texts show their keys");
        return false;
    }
    // The first header cell stands over the keys, so the languages start at the second.
    std::vector<std::string> header(headerCells->begin() + 1, headerCells->end());

    if (s.language.empty()) s.hasBeenSet = false;
    bool merging = true;
    // Starts over on a first load, when there are no languages to merge into, or when no merge was
    // asked for outside a listener. Otherwise the rows are added to the present table.
    if (!s.hasBeenSet || (!merge && !s.merging) || s.languages.empty()) {
        merging = false;
        s.dictionary.clear();
        s.languages = header;
        if (!s.hasBeenSet) {
            s.language = engine::Prefs::Plain().GetString(kPrefKey, s.languages.front());
            s.hasBeenSet = true;
        }
        int col = ColumnOf(s.languages, s.language);
        if (col >= 0) s.languageIndex = col;
    } else {
        // New languages go at the end; existing rows start them with their
        // first language's text.
        for (const std::string& name : header) {
            if (ColumnOf(s.languages, name) >= 0) continue;
            s.languages.push_back(name);
            for (auto& [key, texts] : s.dictionary) {
                std::optional<std::string> first = texts.empty() ? std::nullopt : texts.front();
                texts.push_back(first);
            }
        }
    }

    // Maps each cell of a row to its language column, since a merged table may order its languages
    // differently: a header of French, English over English, French gives {1, 0}.
    std::vector<int> columnOfCell;
    columnOfCell.reserve(header.size());
    for (const std::string& name : header) columnOfCell.push_back(ColumnOf(s.languages, name));
    // Taken now, because ReadRows moves the reader on.
    const int headerLine = reader.recordLine();
    if (ReadRows(reader, columnOfCell, merging) == 0)
        engine::LogWarning(fmt::format(
            "Localization: the text table has a header (line {}) and no rows; texts show their keys",
            headerLine));
    s.reportedNoData = false;
    RaiseChange();
    return true;
}

// Returns the number of records read, skipped ones included, so 0 means that nothing followed the
// header.
int Localization::ReadRows(CsvRecordReader& reader, const std::vector<int>& columnOfCell, bool merging) {
    State& s = S();
    LoadWarnings warnings;
    int rows = 0;
    while (const std::vector<std::string>* cells = reader.ReadRecord()) {
        WarnOfRunawayQuote(reader, warnings);
        if (cells->empty()) break;
        ++rows;
        const std::string& name = cells->front();
        if (name.empty()) continue;
        if (cells->size() < 2) {
            warnings.Add("rows without a text",
                         fmt::format("Localization: line {}: key '{}' has no text; row skipped",
                                     reader.recordLine(), name));
            continue;
        }
        KEY_LOCALIZATION key = KEY_LOCALIZATION::NONE;
        if (IsNumber(name) || !EnumTryParse(name, key) || key == KEY_LOCALIZATION::NONE) {
            warnings.Add("rows of unknown keys",
                         fmt::format("Localization: line {}: '{}' is not a text key; row skipped",
                                     reader.recordLine(), name));
            continue;
        }
        auto found = s.dictionary.find(key);
        Texts texts;
        // A merge starts from the present row, so languages absent from this table keep their
        // texts. Otherwise the row starts blank.
        if (merging && found != s.dictionary.end()) texts = found->second;
        // Keeps each row as wide as the language list. Columns the row does not fill stay without
        // a value, and Get then uses the first language.
        texts.resize(s.languages.size());
        // Cells beyond the header's languages are ignored, and a short row fills only what it has.
        std::size_t n = std::min(cells->size() - 1, columnOfCell.size());
        for (std::size_t i = 0; i < n; ++i) {
            int col = columnOfCell[i];
            if (col >= 0)
                texts[static_cast<std::size_t>(col)] =
                    AsUtf8((*cells)[i + 1], reader.recordLine(), name, warnings);
        }
        if (found == s.dictionary.end()) {
            s.dictionary.emplace(key, std::move(texts));
        } else {
            // The last row of a key wins. In a merge that is the purpose, so only a plain load
            // warns of it.
            found->second = std::move(texts);
            if (!merging)
                warnings.Add("duplicate keys",
                             fmt::format("Localization key '{}' is already present (line {})", EnumName(key),
                                         reader.recordLine()));
        }
    }
    if (reader.quoteOpenAtEnd()) WarnOfRunawayQuote(reader, warnings);
    return rows;
}

// A loadFunction, when set, takes the place of the engine's resources here and in LoadLazily.
bool Localization::LoadResource(std::string_view name, bool merge) {
    std::optional<std::string> bytes = loadFunction ? loadFunction(name) : engine::Resources::LoadText(name);
    if (!bytes) {
        engine::LogError(
            fmt::format("Localization: the text table '{}' could not be read; texts show their keys", name));
        return false;
    }
    return LoadCSV(*bytes, merge);
}

void Localization::LoadLazily() {
    State& s = S();
    // Set before reading, so a loadFunction that itself calls Get does not start another load.
    s.hasBeenSet = true;
    std::optional<std::string> bytes =
        loadFunction ? loadFunction(kResource) : engine::Resources::LoadText(kResource);
    if (!bytes) {
        engine::LogError(
            "Localization: the text table 'Localization' could not be read; texts show their keys");
        return;
    }
    // The first load: nothing is selected yet, so the preference decides.
    s.hasBeenSet = false;
    if (!LoadCSV(*bytes, false)) s.hasBeenSet = true;
}

std::string Localization::Get(KEY_LOCALIZATION key) {
    State& s = S();
    if (!s.hasBeenSet) LoadLazily();
    if (s.languages.empty()) {
        // Logged once; the next successful load allows it again.
        if (!s.reportedNoData) {
            engine::LogError("No localization data present");
            s.reportedNoData = true;
        }
        return std::string(EnumName(key));
    }
    if (s.languageIndex < 0) {
        // language() may itself select the saved language, so it is called before the fallback. If
        // the name has no column, the first language is used from now on, but the saved preference
        // is left alone.
        s.languageIndex = ColumnOf(s.languages, language());
        if (s.languageIndex < 0) {
            s.languageIndex = 0;
            std::string wanted = s.language;
            s.language = s.languages.front();
            engine::LogWarning("Language not found: " + wanted);
        }
    }
    auto found = s.dictionary.find(key);
    if (found == s.dictionary.end()) return std::string(EnumName(key));
    const Texts& texts = found->second;
    auto column = static_cast<std::size_t>(s.languageIndex);
    // An empty text counts as missing: with texts {"Play", ""} and column 1 selected, the result
    // is "Play".
    if (column < texts.size() && texts[column] && !texts[column]->empty()) return *texts[column];
    return (!texts.empty() && texts.front()) ? *texts.front() : std::string();
}

// A string that is not a known key comes back unchanged.
std::string Localization::Get(std::string_view key) {
    KEY_LOCALIZATION k = KEY_LOCALIZATION::NONE;
    if (IsNumber(key) || !EnumTryParse(key, k) || k == KEY_LOCALIZATION::NONE) return std::string(key);
    return Get(k);
}

std::string Localization::language() {
    State& s = S();
    // The getter can load the table and raise the change event, because it selects the saved
    // language when none is set.
    if (s.language.empty()) SetLanguage(engine::Prefs::Plain().GetString(kPrefKey, "English"));
    return s.language;
}

bool Localization::SetLanguage(std::string_view requested) {
    State& s = S();
    // A copy: the name may be one of knownLanguages(), which a lazy load replaces.
    const std::string name(requested);
    // Choosing the current language again saves and raises nothing; the result tells whether it is
    // matched to a column.
    if (s.language == name) return s.languageIndex >= 0 && ColumnOf(s.languages, name) == s.languageIndex;
    s.language = std::string(name);
    if (name.empty()) {
        engine::Prefs::Plain().DeleteKey(kPrefKey);
        return false;
    }
    if (s.dictionary.empty()) {
        LoadLazily();
        if (s.languages.empty()) return false;
        // The lazy load may have chosen the preference's language; the caller asked for this one.
        s.language = std::string(name);
    }
    // Cleared before the lookup, so an unknown name leaves the column open and the next Get falls
    // back to the first language.
    s.languageIndex = -1;
    if (s.dictionary.empty()) return false;
    int col = ColumnOf(s.languages, name);
    if (col < 0) return false;
    s.languageIndex = col;
    // Saved only once the column is found, so an unknown name never reaches the preferences.
    engine::Prefs::Plain().SetString(kPrefKey, name);
    RaiseChange();
    return true;
}

// Refers to the live list, which a later load may change; copy it to keep it.
const std::vector<std::string>& Localization::knownLanguages() {
    return S().languages;
}

const Localization::Dictionary& Localization::dictionary() {
    return S().dictionary;
}

bool Localization::localizationHasBeenSet() {
    return S().hasBeenSet;
}

engine::Signal<>& Localization::onLocalize() {
    return S().onLocalize;
}

// Also drops the listeners and loadFunction, so both must be set again before the next load if
// they are still wanted.
void Localization::Reset() {
    State& s = S();
    s.languages.clear();
    s.dictionary.clear();
    s.language.clear();
    s.languageIndex = -1;
    s.hasBeenSet = false;
    s.merging = false;
    s.reportedNoData = false;
    s.onLocalize.Clear();
    loadFunction = nullptr;
}
