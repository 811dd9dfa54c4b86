#include "game/data/BaseUserData.h"

#include "engine/platform/Log.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/data/SavedFields.h"

BaseUserData::BaseUserData(DATA_KEY dataKey, std::string_view typeName)
    : DataKey(dataKey), prefix_(std::string(typeName) + "_") {}

BaseUserData::~BaseUserData() = default;

std::string BaseUserData::GetDataKey(std::string_view keyname) const {
    std::string key;
    key.reserve(prefix_.size() + keyname.size());
    key.append(prefix_).append(keyname);
    return key;
}

std::string_view BaseUserData::TypeName() const {
    return std::string_view(prefix_).substr(0, prefix_.size() - 1);
}

void BaseUserData::Fields(SavedFields&) {}

void BaseUserData::Load() {
    SavedFields fields(*this, SavedFields::Mode::Load, false);
    Fields(fields);
}

void BaseUserData::Save(bool pushToServer) {
    // One transaction per part: a part is never left half written, and its
    // many small writes cost one commit.
    written_.clear();
    engine::PrefsTransaction tx;
    SavedFields fields(*this, SavedFields::Mode::Save, pushToServer);
    Fields(fields);
    if (written_.empty()) {
        tx.Rollback();
        return;
    }
    if (!tx.Commit()) {
        // Nothing reached the store: without their shadows the fields are
        // written again at the next save.
        for (const std::string& key : written_) shadows_.erase(key);
        engine::LogError("[" + std::string(TypeName()) + "] saving failed; " +
                         std::to_string(written_.size()) + " values are kept for the next save");
    }
    written_.clear();
}

void BaseUserData::ForgetShadow(std::string_view name) {
    shadows_.erase(GetDataKey(name));
}
