#include "game/data/SavedFields.h"

#include "engine/platform/Log.h"

std::string SavedFields::KeyOf(std::string_view name) const {
    std::string key;
    KeyInto(key, name);
    return key;
}

void SavedFields::KeyInto(std::string& out, std::string_view name) const {
    // GetDataKey(Join(scope_, name)) in one text.
    out.clear();
    out.reserve(owner_.prefix_.size() + scope_.size() + 1 + name.size());
    out.append(owner_.prefix_).append(scope_);
    if (!scope_.empty() && !name.empty()) out += '_';
    out.append(name);
}

std::string SavedFields::Join(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string out;
    out.reserve(a.size() + 1 + b.size());
    out.append(a).append(1, '_').append(b);
    return out;
}

void SavedFields::Damaged(const std::string& key, const std::string& reason) const {
    engine::LogWarning("[" + std::string(owner_.TypeName()) + "] saved value " + key + " cannot be read (" +
                       reason + "); the default is used and the stored text is kept");
}

void SavedFields::Written(const std::string& key) {
    owner_.written_.push_back(key);
}
