/*
 * Finds translations that lost a numbered placeholder of the first language's text. Rude walks the
 * table key by key and hands nine placeholders in turn to CheckRude, which compares the columns
 * and logs each mismatch through PrintReason. The counts add up, so one text lacking both "{0}"
 * and "{1}" counts twice.
 */
#include "game/ui/LocalizeRude1.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

int LocalizeRude1::Rude(const Localization::Dictionary& table) {
    // Keys in number order, so reports come out the same on every run.
    std::vector<KEY_LOCALIZATION> keys;
    keys.reserve(table.size());
    for (const auto& entry : table) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    int reports = 0;
    for (KEY_LOCALIZATION key : keys) {
        const Localization::Texts& texts = table.at(key);
        for (int n = 0; n <= 8; ++n) reports += CheckRude("{" + std::to_string(n) + "}", key, texts);
    }
    return reports;
}

int LocalizeRude1::CheckRude(std::string_view placeholder, KEY_LOCALIZATION key,
                             const Localization::Texts& texts) {
    // Column 0 is the reference: when it is absent or lacks the placeholder, there is nothing to
    // compare.
    if (texts.empty() || !texts.front() || texts.front()->find(placeholder) == std::string::npos) return 0;
    int reports = 0;
    for (std::size_t i = 1; i < texts.size(); ++i) {
        const auto& text = texts[i];
        // An absent or empty text is no fault here, since lookups fall back to the first language.
        if (text && !text->empty() && text->find(placeholder) == std::string::npos) {
            PrintReason(key, static_cast<int>(i));
            ++reports;
        }
    }
    return reports;
}

void LocalizeRude1::PrintReason(KEY_LOCALIZATION key, int languageColumn) {
    engine::LogError(fmt::format("====  Rude 1:{}   {}======", EnumName(key), languageColumn));
    engine::LogError("Phải cùng định dạng string.format");
}
